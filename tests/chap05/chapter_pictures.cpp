// Copies of the pictures the build wrote for chapter 5's tests.
#include "chapter_pictures.h"

namespace chap05test {

namespace {

void copyTree(const char* set, const std::filesystem::path& game)
{
    namespace fs = std::filesystem;
    fs::copy(fs::path(VR_CHAP05_PICTURES) / set, game,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

} // namespace

void copySequencePictures(const std::filesystem::path& game) { copyTree("sequences", game); }

void copyRollPictures(const std::filesystem::path& game) { copyTree("roll", game); }

} // namespace chap05test
