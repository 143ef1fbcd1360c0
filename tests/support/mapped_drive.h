// A scratch folder mapped on a drive letter and made the current directory,
// so engine code sees Windows-form paths ("T:\name") over a real folder.
// The previous current directory and mapping come back when it goes.
#pragma once

#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/paths.h"
#include "test_env.h"

namespace vrtest {

class MappedDrive {
public:
    explicit MappedDrive(char letter = 'T') : letter_(letter), root_{letter, ':', '\\'}
    {
        hostPrevious_ = std::filesystem::current_path();
        char previous[MAX_PATH] = {};
        if (GetCurrentDirectoryA(sizeof previous, previous) < sizeof previous) {
            previous_ = previous;
        }
        platform::mapDrive(letter_, folder.path());
        SetCurrentDirectoryA(root_.c_str());
    }
    ~MappedDrive()
    {
        if (previous_.empty() || !SetCurrentDirectoryA(previous_.c_str())) {
            std::error_code ignored;
            std::filesystem::current_path(hostPrevious_, ignored);
        }
        platform::mapDrive(letter_, "");
    }
    MappedDrive(const MappedDrive&) = delete;
    MappedDrive& operator=(const MappedDrive&) = delete;

    // "T:\" + name (name in Windows form).
    std::string windows(const std::string& name) const { return root_ + name; }
    const std::string& root() const { return root_; }

    TempDir folder;

private:
    char letter_;
    std::string root_;
    std::string previous_;
    std::filesystem::path hostPrevious_;
};

} // namespace vrtest
