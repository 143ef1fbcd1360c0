// What the launcher-table tests of every chapter share: a launcher's
// placement and title card as text, and the fixture written from the
// tables, to compare their dumps with.
#pragma once

#include <functional>
#include <string>

#include "frame/launcher.h"

class VrScenario;

namespace vrtest {

// "at a b c x y d", "entry a b c d" or "none".
std::string placementText(const vrkit::Placement& placement);

// The title card a launch shows in scene test, as the launcher writes it
// (code page 932); empty when it shows none.
std::string titleCard(const std::function<int(VrScenario*)>& launch);

// A fixture's lines, blank lines and "#" comments left out, each ending in
// a line feed; empty when the file cannot be read.
std::string fixtureText(const std::string& path);

} // namespace vrtest
