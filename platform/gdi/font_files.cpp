// Which font file stands for a face name.
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#include "font.h"
#include "platform/text.h"

namespace platform::gdi {

namespace {

struct Face {
    const char8_t* name;  // as the engine spells it
    const char* file;     // the IPA font's file name
    const char* alias;    // Debian's alternative link, or null
};

constexpr Face kFaces[] = {
    {u8"ＭＳ ゴシック", "ipag.ttf", "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf"},
    {u8"ＭＳ Ｐゴシック", "ipagp.ttf", nullptr},
    {u8"ＭＳ 明朝", "ipam.ttf", "/usr/share/fonts/truetype/fonts-japanese-mincho.ttf"},
    {u8"ＭＳ Ｐ明朝", "ipamp.ttf", nullptr},
};

constexpr const char* kDebianFolders[] = {
    "/usr/share/fonts/opentype/ipafont-gothic",
    "/usr/share/fonts/opentype/ipafont-mincho",
    "/usr/share/fonts/truetype/ipafont-gothic",
    "/usr/share/fonts/truetype/ipafont-mincho",
    "/usr/share/fonts/truetype/ipafont",
};

bool isFile(const std::string& path)
{
    struct stat st{};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

std::string fontFileFor(const char* faceName)
{
    const std::string utf8 = faceName ? platform::cp932ToUtf8(std::string(faceName, strnlen(faceName, LF_FACESIZE))) : "";
    const Face* chosen = &kFaces[0];  // any other name is the gothic
    for (const Face& f : kFaces)
        if (utf8 == reinterpret_cast<const char*>(f.name))
            chosen = &f;

    // A folder named by the environment replaces the system's (tests use it).
    if (const char* dir = std::getenv("VELMORA_FONT_DIR")) {
        const std::string path = std::string(dir) + "/" + chosen->file;
        return isFile(path) ? path : std::string();
    }
    for (const char* folder : kDebianFolders) {
        const std::string path = std::string(folder) + "/" + chosen->file;
        if (isFile(path))
            return path;
    }
    if (chosen->alias && isFile(chosen->alias))
        return chosen->alias;
    return {};
}

} // namespace platform::gdi
