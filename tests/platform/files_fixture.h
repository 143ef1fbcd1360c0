// A game folder of the test's own: C: maps to a fresh scratch folder and the
// process works in it; the drive mapping and the current folder are put back
// afterwards, so tests that run in one process do not see each other.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/paths.h"
#include "test_env.h"

namespace vrtest {

class GameFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedCwd_ = std::filesystem::current_path();
        savedC_ = platform::driveFolder('C');
        savedCdrom_ = platform::cdromDrive();
        if (savedCdrom_)
            savedCdromFolder_ = platform::driveFolder(savedCdrom_).value_or("");
        // The drive table keeps resolved folders; compare with the same.
        root_ = std::filesystem::canonical(game_.path()).string();
        platform::mapDrive('C', root_);
        std::filesystem::current_path(root_);
    }
    void TearDown() override
    {
        std::filesystem::current_path(savedCwd_);
        platform::mapDrive('C', savedC_.value_or(""));
        platform::setCdromDrive(savedCdrom_ ? savedCdrom_ : 'Q', savedCdromFolder_);
    }
    // The Linux path of `relative` inside the game folder.
    std::string host(const std::string& relative) const { return relative.empty() ? root_ : root_ + "/" + relative; }
    std::string write(const std::string& relative, const std::string& bytes) const { return game_.write(relative, bytes); }
    void makeFolder(const std::string& relative) const { std::filesystem::create_directories(host(relative)); }

    TempDir game_;
    std::string root_;

private:
    std::filesystem::path savedCwd_;
    std::optional<std::string> savedC_;
    char savedCdrom_ = 0;
    std::string savedCdromFolder_;
};

// The text of a u8 literal as a std::string (the tests' plain literals are
// code page 932).
inline std::string utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

} // namespace vrtest
