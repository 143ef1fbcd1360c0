/*
 * Folds key and value names so lookups ignore ASCII case, finds children and values by that folded
 * form, spreads the deleted mark through a subtree and pads text data with its terminating NULs.
 * The maps in Key are keyed by foldName's result, so every lookup here folds its argument the same
 * way before searching.
 */
#include "registry_tree.h"

#include "platform/registry.h"
#include "platform/text.h"

namespace platform::registry {

std::string foldName(const std::string& name)
{
    std::string folded = name;
    for (std::size_t i = 0; i < folded.size(); ++i) {
        const auto c = static_cast<unsigned char>(folded[i]);
        // A lead byte in the last position has no trail byte to skip, so it is examined like any
        // other byte.
        if (IsDBCSLeadByte(c) && i + 1 < folded.size()) {
            ++i;  // a trail byte is never a letter
            continue;
        }
        if (c >= 'A' && c <= 'Z')
            folded[i] = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

std::shared_ptr<Key> Key::child(const std::string& name) const
{
    auto it = keys.find(foldName(name));
    return it == keys.end() ? nullptr : it->second;
}

const Value* Key::value(const std::string& name) const
{
    auto it = values.find(foldName(name));
    return it == values.end() ? nullptr : &it->second;
}

void Key::markDeleted()
{
    deleted = true;
    for (auto& [name, sub] : keys)
        sub->markDeleted();
}

void terminateText(DWORD type, std::string& data)
{
    if (type == REG_SZ || type == REG_EXPAND_SZ) {
        if (data.empty() || data.back() != '\0')
            data.push_back('\0');
    } else if (type == REG_MULTI_SZ) {
        // Example: empty data gets two NULs, and "a\0" gets one more, giving "a\0\0".
        while (data.size() < 2 || data[data.size() - 1] != '\0' || data[data.size() - 2] != '\0')
            data.push_back('\0');
    }
}

} // namespace platform::registry
