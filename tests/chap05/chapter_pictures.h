// The placeholder pictures of chapter 5's special sequences and staff roll,
// written once a build (fixtures/write_pictures.cpp) and copied into a
// test's game folder: the same files each test once encoded for itself.
#pragma once

#include <filesystem>

namespace chap05test {

// The special sequences' pictures (the bombardment, the deck, the event
// view's windows) under game / "dat".
void copySequencePictures(const std::filesystem::path& game);
// The staff roll's pictures under game / "DAT" / "ENDROLL", and the two
// full-screen pictures it loads (BLACK.mcg, VR.MCG) under game / "dat".
void copyRollPictures(const std::filesystem::path& game);

} // namespace chap05test
