// Expected traces name a scene's own speakers (labels not in the cast) by
// a short word; this puts the label in its place. A word counts only where
// it stands alone (not inside another word: "doc" leaves "doctor" alone).
#pragma once

#include <cctype>
#include <initializer_list>
#include <string>
#include <utility>

namespace chap01test {

inline std::string labelled(std::string text, std::initializer_list<std::pair<const char*, const char*>> words)
{
    const auto wordChar = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0 || ch == '_'; };
    for (const auto& [word, label] : words) {
        const std::string w = word;
        for (std::size_t at = text.find(w); at != std::string::npos; at = text.find(w, at)) {
            const bool alone = (at == 0 || !wordChar(text[at - 1])) &&
                               (at + w.size() == text.size() || !wordChar(text[at + w.size()]));
            if (!alone) {
                at += w.size();
                continue;
            }
            text.replace(at, w.size(), label);
            at += std::string(label).size();
        }
    }
    return text;
}

} // namespace chap01test
