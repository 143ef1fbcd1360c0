// The process-wide HKEY_CURRENT_USER tree: loaded from the settings file on
// first use, written back after each change, dropped by reloadRegistry().
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "registry_tree.h"

namespace platform::registry {

// Guards the tree, every key in it and the file.
std::mutex& storeLock();
// The root of HKEY_CURRENT_USER. Call with storeLock() held.
std::shared_ptr<Key> currentUserRoot();
// Writes the tree's persistent part to the file (a temporary file renamed
// over it, so a crash leaves the old or the new file, never half of one).
// Call with storeLock() held. A failure is reported on the standard error
// and, once a process, to the player by the SettingsReport of the call
// (the box waits until the lock is let go); the change stays in memory for
// this session.
void saveCurrentUser();

// Declared before a call takes storeLock(): when it goes (after the lock),
// it tells the player, once a process, that the settings could not be saved,
// where and why.
class SettingsReport {
public:
    SettingsReport() = default;
    ~SettingsReport();
    SettingsReport(const SettingsReport&) = delete;
    SettingsReport& operator=(const SettingsReport&) = delete;
};

} // namespace platform::registry
