// The placeholder pictures of chapter 5's special sequences: the
// bombardment cut-in ("dat\hougeki"), the aircraft deck ("dat\plane") and
// the deck event view's message windows, each drawn with the transparent
// index its layer or sprite uses, so the layers show through as they will.
#pragma once

#include <filesystem>

namespace vrgame {

// Writes them under game / "dat".
void writeSequenceData(const std::filesystem::path& game);

} // namespace vrgame
