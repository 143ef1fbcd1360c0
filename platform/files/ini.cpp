/*
 * Splits the bytes into lines and keeps each one raw, tagged as a section header, an entry, or
 * other text such as a comment, a blank line or a malformed line. Queries walk lines_ from the
 * top: findSection finds the first matching header, and sectionEnd finds the next header after it,
 * so a section is the run of lines between the two. Edits replace, insert or erase whole Line
 * objects. Because of that, text() writes every untouched line back byte for byte. Names are
 * compared through compareNoCaseCp932.
 */
#include "ini.h"

#include "platform/text.h"

namespace platform::ini {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Blanks are single bytes that are never trail bytes, so trimming by byte
// cannot cut a character.
std::string trim(std::string_view s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return std::string(s.substr(b, e - b));
}

bool sameName(std::string_view a, std::string_view b) { return compareNoCaseCp932(a, b) == 0; }

// CR, LF and NUL become blanks, so a written key or value stays on one line and is not cut short
// by the NUL stop in parseLine.
std::string oneLine(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    return out;
}

Line parseLine(std::string_view raw)
{
    Line line;
    line.raw = std::string(raw);
    // The raw line keeps any bytes after a NUL, but parsing sees only what comes before it; when
    // there is no NUL, find gives npos and substr takes the whole line.
    std::string_view text = raw.substr(0, raw.find('\0'));
    const std::string trimmed = trim(text);
    // Blank lines and ';' comments stay Other, and their raw text is still written back by text().
    if (trimmed.empty() || trimmed[0] == ';')
        return line;
    if (trimmed[0] == '[') {
        std::size_t end = 1;
        // A lead byte steps over its trail byte. With no ']' the loop stops at the end, so "[ab"
        // names section "ab" and "[x]y" names "x", with the text after ']' ignored.
        while (end < trimmed.size() && trimmed[end] != ']')
            end += IsDBCSLeadByte(static_cast<BYTE>(trimmed[end])) && end + 1 < trimmed.size() ? 2 : 1;
        line.kind = Line::Kind::Section;
        line.name = trim(std::string_view(trimmed).substr(1, end - 1));
        return line;
    }
    // '=' (0x3D) is never a trail byte.
    const std::size_t eq = trimmed.find('=');
    if (eq == std::string::npos)
        return line;
    line.name = trim(std::string_view(trimmed).substr(0, eq));
    // A line such as "=x" has an empty name and stays Other, so value() and keys() never report
    // it.
    if (line.name.empty())
        return line;
    line.kind = Line::Kind::Entry;
    line.value = trim(std::string_view(trimmed).substr(eq + 1));
    // One matching pair of quotes is stripped, so 'abc' reads as abc. A lone quote (size 1) and
    // mismatched ends such as "ab' are kept.
    if (line.value.size() >= 2 && (line.value.front() == '"' || line.value.front() == '\'') &&
        line.value.back() == line.value.front())
        line.value = line.value.substr(1, line.value.size() - 2);
    return line;
}

} // namespace

Document Document::parse(std::string_view bytes)
{
    Document doc;
    std::size_t start = 0;
    // The loop stops once start reaches the end, so a final '\n' adds no empty line: "a\r\nb\n"
    // gives two lines, "a\n\n" gives "a" and "", and empty input gives none.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view raw = bytes.substr(start, end - start);
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        doc.lines_.push_back(parseLine(raw));
        start = end + 1;
    }
    return doc;
}

std::string Document::text() const
{
    std::string out;
    // Every line gets "\r\n", so a file written with bare '\n' comes back with CRLF, and a
    // document with no lines becomes an empty string.
    for (const Line& line : lines_) {
        out += line.raw;
        out += "\r\n";
    }
    return out;
}

std::size_t Document::findSection(std::string_view section) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Line::Kind::Section && sameName(lines_[i].name, section))
            return i;
    return lines_.size();
}

std::size_t Document::sectionEnd(std::size_t header) const
{
    // Lines before the first header belong to no section, so no query or edit ever reaches them.
    std::size_t i = header + 1;
    while (i < lines_.size() && lines_[i].kind != Line::Kind::Section)
        ++i;
    return i;
}

std::optional<std::string> Document::value(std::string_view section, std::string_view key) const
{
    const std::size_t header = findSection(section);
    if (header == lines_.size())
        return std::nullopt;
    const std::size_t end = sectionEnd(header);
    // Only the first section of that name is searched, so entries in a later section with the same
    // name are never seen.
    for (std::size_t i = header + 1; i < end; ++i)
        if (lines_[i].kind == Line::Kind::Entry && sameName(lines_[i].name, key))
            return lines_[i].value;
    return std::nullopt;
}

std::vector<std::string> Document::sections() const
{
    std::vector<std::string> out;
    for (const Line& line : lines_)
        if (line.kind == Line::Kind::Section)
            out.push_back(line.name);
    return out;
}

std::vector<std::string> Document::keys(std::string_view section) const
{
    std::vector<std::string> out;
    const std::size_t header = findSection(section);
    if (header == lines_.size())
        return out;
    const std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i)
        if (lines_[i].kind == Line::Kind::Entry)
            out.push_back(lines_[i].name);
    return out;
}

void Document::set(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string k = trim(oneLine(key));
    const std::string v = oneLine(value);
    // The key is trimmed and cleaned. The value is only cleaned; parseLine trims it and strips one
    // pair of quotes when it fills line.value.
    std::size_t header = findSection(section);
    if (header == lines_.size()) {
        // A missing section is appended at the end of the file, as a header followed by its one
        // entry.
        lines_.push_back(parseLine("[" + trim(oneLine(section)) + "]"));
        lines_.push_back(parseLine(k + "=" + v));
        return;
    }
    const std::size_t end = sectionEnd(header);
    std::size_t last = header;  // the last line of the section that is not blank
    for (std::size_t i = header + 1; i < end; ++i) {
        if (lines_[i].kind == Line::Kind::Entry && sameName(lines_[i].name, k)) {
            // The entry keeps the spelling of its stored name, so a key matched in another case
            // does not rename it.
            lines_[i] = parseLine(lines_[i].name + "=" + v);
            return;
        }
        // The new entry goes after the last non-blank line, comments included. With a header at 0,
        // "a=1" at 1, "" at 2 and the next header at 3, it is inserted at 2, and the blank line
        // stays before the next header.
        if (!trim(lines_[i].raw).empty())
            last = i;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(last + 1), parseLine(k + "=" + v));
}

void Document::removeKey(std::string_view section, std::string_view key)
{
    const std::size_t header = findSection(section);
    if (header == lines_.size())
        return;
    const std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        if (lines_[i].kind == Line::Kind::Entry && sameName(lines_[i].name, key)) {
            // Only the first match is erased, so a duplicate key further down becomes the one
            // value() finds.
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void Document::removeSection(std::string_view section)
{
    const std::size_t header = findSection(section);
    if (header == lines_.size())
        return;
    // Only the first section of that name is removed, header through its last line, so a later
    // section with the same name becomes the one found.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(sectionEnd(header)));
}

} // namespace platform::ini
