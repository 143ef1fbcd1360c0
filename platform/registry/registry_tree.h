// Keys and values of the registry in memory. Names keep the case they were
// created with and are found without regard to case (ASCII letters outside
// double-byte characters).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/api.h"
#include "platform/win32_types.h"

namespace platform::registry {

// The form names are compared in.
std::string foldName(const std::string& name);

struct Value {
    std::string name;
    DWORD type = 0;
    std::string data;
};

struct Key {
    std::string name;
    bool isVolatile = false;
    // Set when the key is deleted (or the tree is dropped by a reload): open
    // handles to it then fail with ERROR_KEY_DELETED.
    bool deleted = false;
    std::map<std::string, Value> values;               // by folded name
    std::map<std::string, std::shared_ptr<Key>> keys;  // by folded name

    std::shared_ptr<Key> child(const std::string& name) const;
    const Value* value(const std::string& name) const;
    // Marks this key and everything below it deleted.
    void markDeleted();
};

// Text data of REG_SZ / REG_EXPAND_SZ ends in a NUL and REG_MULTI_SZ in two,
// whatever the writer gave, so that every reader gets terminated text.
void terminateText(DWORD type, std::string& data);

} // namespace platform::registry
