// The placeholder pictures of chapter 5's staff roll and special sequences: the
// bombardment cut-in ("dat\hougeki"), the aircraft deck ("dat\plane") and
// the deck event view's message windows, each drawn with the transparent
// index its layer or sprite uses, so the layers show through as they will.
#pragma once

#include <filesystem>

namespace vrgame {

// Writes them under game / "dat".
void writeSequenceData(const std::filesystem::path& game);
// The staff roll's pictures under game / "DAT" / "ENDROLL": the roll, its
// 21 pictures, the endings' pairs and the closing picture.
void writeStaffRollPictures(const std::filesystem::path& game);

} // namespace vrgame
