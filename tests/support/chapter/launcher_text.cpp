// Launcher tables as text (see launcher_text.h).
#include "launcher_text.h"

#include <fstream>

#include "scene_trace.h"
#include "vr/VrRegisterNumbers.h"

namespace vrtest {

// An at placement prints six values and an entry placement four, so an entry with values 1 2 3 4
// reads "entry 1 2 3 4"; values past those counts are never printed.
std::string placementText(const vrkit::Placement& placement)
{
    if (placement.kind == vrkit::PlacementKind::none)
        return "none";
    const bool at = placement.kind == vrkit::PlacementKind::at;
    std::string text = at ? "at" : "entry";
    for (int i = 0; i < (at ? 6 : 4); ++i)
        text += " " + std::to_string(placement.values[i]);
    return text;
}

std::string titleCard(const std::function<int(VrScenario*)>& launch)
{
    SceneRig rig;
    // The rig is put in scene test before the launch runs. Only the first takeEyeCatchOpen call
    // counts, and its title is returned as it was passed.
    rig.reg(REG_SCENE_TEST_MODE) = 1;
    for (const ResidentCall& call : rig.run(launch, TraceForm{}).calls)
        if (call.name == "takeEyeCatchOpen") {
            const auto title = call.strArgs.find(SREG_EYECATCH_TITLE);
            return title != call.strArgs.end() ? title->second : std::string();
        }
    return {};
}

std::string fixtureText(const std::string& path)
{
    std::ifstream in(path);
    std::string text;
    // Only a '#' in the very first column marks a comment, so an indented '#' line is kept as it
    // is.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            text += line + "\n";
    return text;
}

} // namespace vrtest
