// Internal to platform/files (and its fuzz target): the ini file reader and
// editor behind the private profile functions. It keeps every line as read so
// that an edit rewrites only the line it changes.
//
// The reader takes any bytes: lines end at '\n' (a '\r' before it is
// dropped), a name or value ends at an embedded NUL, a '[' line without ']'
// names the section by the rest of the line, and code page 932 text is walked
// by character so that a trail byte that looks like ']' ends nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api.h"

namespace platform::ini {

struct Line {
    enum class Kind { Other, Section, Entry };
    Kind kind = Kind::Other;
    std::string raw;    // the line without its line break
    std::string name;   // section name or key, trimmed
    std::string value;  // entry value, trimmed, one pair of enclosing quotes removed
};

// Sections and keys match without regard to the case of ASCII letters; the
// first section and the first key of a name win.
class VR_API Document {
public:
    static Document parse(std::string_view bytes);
    // The lines joined with "\r\n", ending with a line break.
    std::string text() const;

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    std::vector<std::string> sections() const;
    // Empty when the section is missing.
    std::vector<std::string> keys(std::string_view section) const;

    // Line breaks in `key` or `value` become blanks, so an edit is one line.
    void set(std::string_view section, std::string_view key, std::string_view value);
    void removeKey(std::string_view section, std::string_view key);
    void removeSection(std::string_view section);

    const std::vector<Line>& lines() const { return lines_; }

private:
    std::size_t findSection(std::string_view section) const;  // lines_.size() when missing
    std::size_t sectionEnd(std::size_t header) const;
    std::vector<Line> lines_;
};

} // namespace platform::ini
