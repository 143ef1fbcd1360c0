// vrstartdata: writes the placeholder pictures and the CD track of the
// start scenes (title, menu, opening demo), and those of chapter 5's staff
// roll and special sequences (sequence_data.cpp), into a game folder:
//
//   vrstartdata GAME_FOLDER
//
// Every picture is a tinted ramp with a black frame (index 0, transparent
// where a scene uses a key) and its own file name written large across it,
// so a person can tell them apart on the screen. The CD track is a short
// quiet tone (cd/track02.wav); the title music (bgm/01.mid) a slow
// four-chord loop.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "picture_encode.h"
#include "placeholder_picture.h"
#include "sequence_data.h"
#include "smf_writer.h"

namespace {

using vrgame::picture;

// Four bars of whole-note chords on a piano, 480 ticks a quarter at 80
// beats a minute: the player loops it.
void music(const std::filesystem::path& path)
{
    vrsmf::SmfTrack t;
    t.tempo(0, 750000).program(0, 0, 0);
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    for (const auto& chord : chords) {
        for (int note : chord)
            t.noteOn(0, 0, note, 70);
        t.noteOff(4 * 480, 0, chord[0]).noteOff(0, 0, chord[1]).noteOff(0, 0, chord[2]);
    }
    t.end();
    const std::string bytes = vrsmf::smfFile(480, {t});
    std::filesystem::create_directories(path.parent_path());
    vrpic::writeFile(path.string(), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void wave(const std::filesystem::path& path, int seconds)
{
    const int rate = 22050;
    const int frames = rate * seconds;
    std::vector<std::uint8_t> out;
    auto put32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(std::uint8_t(v >> (8 * i)));
    };
    auto put16 = [&out](std::uint16_t v) {
        out.push_back(std::uint8_t(v));
        out.push_back(std::uint8_t(v >> 8));
    };
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    put32(std::uint32_t(36 + frames * 2));
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(std::uint32_t(frames * 2));
    for (int i = 0; i < frames; ++i) {
        // A quiet square tone at 220 Hz: audible, not loud.
        const int period = rate / 220;
        put16(std::uint16_t(std::int16_t((i % period) < period / 2 ? 1500 : -1500)));
    }
    std::filesystem::create_directories(path.parent_path());
    vrpic::writeFile(path.string(), out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: vrstartdata GAME_FOLDER\n");
        return 2;
    }
    const std::filesystem::path game = argv[1];
    const std::filesystem::path dat = game / "dat";
    try {
        // Title scenes.
        for (const char* name : {"mirrel.MCG", "title.MCG", "VR.MCG", "BLACK.mcg", "mainframe.mcg"})
            picture(dat, name, 640, 480);
        picture(dat, "menu/open00.mcg", 640, 480);
        for (int b = 1; b <= 4; ++b)
            for (const char* state : {"D", "A", "N"}) {
                char name[32];
                std::snprintf(name, sizeof name, "menu/openB%02d_%s.mcg", b, state);
                picture(dat, name, 186, 34);
            }

        // Opening demo: frame, introduction, shared sequences.
        const std::string op = "opening/";
        picture(dat, op + "OP03_01.mcg", 640, 480);
        picture(dat, op + "OP03_02.mcg", 640, 130);
        for (int i = 1; i <= 9; ++i)
            picture(dat, op + "OP00_0" + std::to_string(i) + ".mcg", 220, 110);
        picture(dat, op + "OP00_00.mcg", 1500, 1000);
        picture(dat, op + "WHITE.mcg", 640, 480, 255);
        for (int i = 1; i <= 7; ++i)
            picture(dat, op + "OP12_0" + std::to_string(i) + ".mcg", 260, 200);
        picture(dat, op + "OP13_00.mcg", 800, 480);
        picture(dat, op + "OP13_01.mcg", 420, 480);
        picture(dat, op + "OP13_02.mcg", 420, 480);
        picture(dat, op + "OP28_00.mcg", 640, 720);
        for (int i = 1; i <= 9; ++i)
            picture(dat, op + "OP30_0" + std::to_string(i) + ".mcg", 640, 480);

        // Cards: code, frame size of the sprite strip, special picture size.
        struct Card {
            const char* code;
            int w, h;
            int specialW, specialH;
        };
        const Card cards[] = {{"05", 54, 75, 640, 480},   {"07", 26, 42, 2160, 240},  {"09", 33, 43, 1920, 822},
                              {"08", 66, 60, 1209, 786},  {"19", 54, 73, 878, 900},   {"17", 40, 44, 2160, 240},
                              {"15", 62, 60, 246, 182},   {"18", 50, 52, 2160, 240},  {"25", 28, 46, 0, 0}};
        for (const Card& c : cards) {
            const std::string base = op + "OP" + c.code;
            picture(dat, base + "_00.MCG", c.w * 12, c.h);
            picture(dat, base + "_01.MCG", 960, 480);
            picture(dat, base + "_02.MCG", 640, 480);
            picture(dat, base + "_03.MCG", 320, 420);
            picture(dat, base + "_04.MCG", 640, 480);
            if (c.specialW > 0)
                picture(dat, base + "_05.mcg", c.specialW, c.specialH);
        }
        for (const char* set : {"06", "16", "27", "21", "11", "26"})
            for (int i = 1; i <= 4; ++i)
                picture(dat, op + "OP" + set + "_0" + std::to_string(i) + ".mcg", 640, 480);

        // Collage: backgrounds and fifteen pieces.
        picture(dat, op + "OP10_00.mcg", 640, 640);
        picture(dat, op + "OP20_00.mcg", 960, 480);
        for (int i = 1; i <= 15; ++i) {
            char name[40];
            std::snprintf(name, sizeof name, "OP10_%02d.mcg", i);
            picture(dat, op + name, 150, 110);
        }

        // Chapter 5: the staff roll's pictures and the special sequences'.
        vrgame::writeStaffRollPictures(game);
        vrgame::writeSequenceData(game);
        music(game / "MID" / "VM2J_01.MID");
        wave(game / "cd" / "track03.wav", 20);
        wave(game / "cd" / "track02.wav", 20);
        music(game / "bgm" / "01.mid");
        // The tracks of chapter 5's final scenes and endings that the stand-in
        // resident plays (tracks 1 to 99).
        for (const char* track : {"02", "03", "05", "06", "09", "12", "14", "16", "17"})
            music(game / "bgm" / (std::string(track) + ".mid"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vrstartdata: %s\n", e.what());
        return 1;
    }
    return 0;
}
