// Placeholder pictures of the demo game folder (MCG files): each shows its
// own file name written large, so a person can tell them apart on screen.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace vrgame {

// folder / name: a tinted ramp with a black frame (index 0) and the name
// across it; with `solid` 0-255 every pixel that index, and no name.
void picture(const std::filesystem::path& folder, const std::string& name, int width, int height, int solid = -1);

// The same ramp where `solid`(x, y) holds and the index `key` elsewhere (a
// scene's transparent colour); the ramp never uses the key.
void shapedPicture(const std::filesystem::path& folder, const std::string& name, int width, int height, int key,
                   const std::function<bool(int x, int y)>& solid);

} // namespace vrgame
