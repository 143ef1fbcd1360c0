/*
 * Turns the HKEY_CURRENT_USER tree into a line-based text file and reads it back. Writing walks
 * the keys depth-first and emits a "[path]" line per key, with backslash-joined, percent-escaped
 * names, then one "name"=type:data line per value; volatile keys and everything under them are
 * left out. Reading splits the text into lines and treats each bracketed line as the section that
 * the following value lines go into. Any line it cannot parse is skipped rather than failing the
 * whole file, and file size, line length, key count and value sizes are all capped.
 */
#include "registry_file.h"

#include <optional>
#include <vector>

#include "platform/registry.h"

namespace platform::registry {

namespace {

const char kHex[] = "0123456789abcdef";

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Accepts printable ASCII only; the writers escape every other byte.
bool printable(unsigned char c) { return c >= 0x20 && c < 0x7F; }

// ---- writing ------------------------------------------------------------------

void appendKeyComponent(std::string& out, const std::string& name)
{
    for (unsigned char c : name) {
        // Escapes the characters the path syntax uses, plus '%' itself, so readKeyPath can split
        // on backslashes: a name "a\b" is written "a%5Cb".
        if (!printable(c) || c == '%' || c == '[' || c == ']' || c == '\\') {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
}

void appendQuoted(std::string& out, std::string_view text)
{
    out += '"';
    for (unsigned char c : text) {
        // Quote and backslash get a backslash, and other unprintable bytes become \xHH, so a
        // newline is written \x0a and a value always fits on one line.
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (!printable(c)) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

bool isPlainText(const std::string& data)
{
    // True only for data with exactly one NUL, at the end; text with an inner NUL, or with none,
    // is written as hex so that every byte is kept.
    return !data.empty() && data.back() == '\0' && data.find('\0') == data.size() - 1;
}

void appendValue(std::string& out, const Value& v)
{
    appendQuoted(out, v.name);
    out += '=';
    if ((v.type == REG_SZ || v.type == REG_EXPAND_SZ) && isPlainText(v.data)) {
        out += v.type == REG_SZ ? "sz:" : "expand_sz:";
        // The closing NUL is not written, and readValueLine adds it back.
        appendQuoted(out, std::string_view(v.data).substr(0, v.data.size() - 1));
    } else if (v.type == REG_DWORD && v.data.size() == 4) {
        out += "dword:";
        // Bytes are written from the last to the first, so the stored little-endian bytes 01 00 00
        // 00 appear as dword:00000001.
        for (int i = 3; i >= 0; --i) {
            const auto b = static_cast<unsigned char>(v.data[static_cast<std::size_t>(i)]);
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    } else {
        // Any other type or shape is written with its type as a decimal number and its bytes as
        // comma-separated hex pairs, such as hex(3):01,ff; empty data leaves nothing after the
        // colon.
        out += "hex(" + std::to_string(v.type) + "):";
        for (std::size_t i = 0; i < v.data.size(); ++i) {
            const auto b = static_cast<unsigned char>(v.data[i]);
            if (i)
                out += ',';
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    out += '\n';
}

void appendKey(std::string& out, const Key& key, const std::string& path, bool isRoot)
{
    // Returning here also leaves out every subkey of a volatile key.
    if (key.isVolatile)
        return;
    // The root's header "[]" is written only when the root has values of its own.
    if (!isRoot || !key.values.empty()) {
        out += "\n[" + path + "]\n";
        for (const auto& [folded, value] : key.values)
            appendValue(out, value);
    }
    for (const auto& [folded, sub] : key.keys) {
        std::string subPath = path;
        // First-level names start the path with no separator, because the root's path is empty.
        if (!isRoot)
            subPath += '\\';
        appendKeyComponent(subPath, sub->name);
        appendKey(out, *sub, subPath, false);
    }
}

// ---- reading ------------------------------------------------------------------

// Splits "a\b%5Cc" into its unescaped components; nullopt for a path that
// breaks a rule. "" is the root.
std::optional<std::vector<std::string>> readKeyPath(std::string_view text)
{
    std::vector<std::string> parts;
    // An empty path names the root, matching the "[]" header the writer uses.
    if (text.empty())
        return parts;
    std::string current;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\\') {
            // An empty component (from a leading, trailing or doubled backslash), an overlong one,
            // or one past kMaxDepth makes the path invalid. The depth test runs before the push,
            // so at most kMaxDepth parts pass.
            if (current.empty() || current.size() > kMaxKeyNameBytes || parts.size() >= kMaxDepth)
                return std::nullopt;
            parts.push_back(std::move(current));
            current.clear();
        } else if (text[i] == '%') {
            // Needs two more characters, so "%4" at the end fails while "%41" passes.
            if (i + 2 >= text.size())
                return std::nullopt;
            const int hi = hexDigit(text[i + 1]);
            const int lo = hexDigit(text[i + 2]);
            if (hi < 0 || lo < 0)
                return std::nullopt;
            current += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else if (static_cast<unsigned char>(text[i]) < 0x20 || text[i] == 0x7F) {
            return std::nullopt;
        } else {
            current += text[i];
        }
    }
    return parts;
}

// A quoted text at text[pos]; pos moves behind the closing quote.
std::optional<std::string> readQuoted(std::string_view text, std::size_t& pos, std::size_t limit)
{
    if (pos >= text.size() || text[pos] != '"')
        return std::nullopt;
    std::string out;
    for (std::size_t i = pos + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            pos = i + 1;
            return out;
        }
        // limit counts decoded bytes and is tested only when another byte is about to be added, so
        // exactly limit bytes are accepted.
        if (out.size() >= limit)
            return std::nullopt;
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return std::nullopt;  // the writer escapes these; a raw one is damage
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i + 1 >= text.size())
            return std::nullopt;
        const char e = text[++i];
        if (e == '\\' || e == '"') {
            out += e;
        } else if (e == 'x' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    // Running off the end without a closing quote fails, and pos is left unchanged.
    return std::nullopt;
}

std::optional<DWORD> readNumber(std::string_view digits)
{
    // At most ten digits keeps n far below 2^64, so the loop cannot overflow before the range
    // check.
    if (digits.empty() || digits.size() > 10)
        return std::nullopt;
    std::uint64_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + static_cast<unsigned>(c - '0');
    }
    if (n > 0xFFFFFFFFu)
        return std::nullopt;
    return static_cast<DWORD>(n);
}

// "name"=type:data
std::optional<Value> readValueLine(std::string_view line)
{
    std::size_t pos = 0;
    auto name = readQuoted(line, pos, kMaxValueNameBytes);
    if (!name || pos >= line.size() || line[pos] != '=')
        return std::nullopt;
    ++pos;
    // Type names contain no colon, so the first colon after '=' ends the type.
    const std::size_t colon = line.find(':', pos);
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view type = line.substr(pos, colon - pos);
    std::string_view rest = line.substr(colon + 1);

    Value v;
    v.name = std::move(*name);
    if (type == "sz" || type == "expand_sz") {
        std::size_t p = 0;
        // One byte less than the maximum leaves room for the NUL added below.
        auto text = readQuoted(rest, p, kMaxValueBytes - 1);
        // Anything after the closing quote makes the line invalid.
        if (!text || p != rest.size())
            return std::nullopt;
        v.type = type == "sz" ? REG_SZ : REG_EXPAND_SZ;
        v.data = std::move(*text);
        v.data.push_back('\0');
    } else if (type == "dword") {
        // Exactly eight hex digits, most significant first; the bytes are then stored low byte
        // first, the reverse of appendValue's order.
        if (rest.size() != 8)
            return std::nullopt;
        DWORD n = 0;
        for (char c : rest) {
            const int d = hexDigit(c);
            if (d < 0)
                return std::nullopt;
            n = n << 4 | static_cast<DWORD>(d);
        }
        v.type = REG_DWORD;
        for (int i = 0; i < 4; ++i)
            v.data += static_cast<char>((n >> (8 * i)) & 0xFF);
    } else if (type.size() > 5 && type.substr(0, 4) == "hex(" && type.back() == ')') {
        auto number = readNumber(type.substr(4, type.size() - 5));
        if (!number)
            return std::nullopt;
        v.type = *number;
        // Pairs of hex digits separated by commas.
        for (std::size_t i = 0; i < rest.size(); i += 3) {
            // Each pair sits at i and i + 1 and, unless it is the last, must be followed by a
            // comma at i + 2: "01,ff" passes, while "01,f" fails at i = 3.
            if (i + 2 > rest.size() || (i + 2 < rest.size() && rest[i + 2] != ','))
                return std::nullopt;
            const int hi = hexDigit(rest[i]);
            const int lo = hexDigit(rest[i + 1]);
            if (hi < 0 || lo < 0 || v.data.size() >= kMaxValueBytes)
                return std::nullopt;
            v.data += static_cast<char>(hi * 16 + lo);
        }
        // A trailing comma, as in "01,", still ends the loop cleanly, so it is refused here.
        if (!rest.empty() && rest.back() == ',')
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    // terminateText may add a NUL to text types, so the size limit is checked again afterwards.
    terminateText(v.type, v.data);
    if (v.data.size() > kMaxValueBytes)
        return std::nullopt;
    return v;
}

std::string_view trimRight(std::string_view s)
{
    // Dropping trailing carriage returns lets files with CRLF line ends parse too.
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::string_view trimLeft(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

} // namespace

std::shared_ptr<Key> parseRegistryText(std::string_view text)
{
    auto root = std::make_shared<Key>();
    // Text past kMaxFileBytes is ignored, and a line cut at that point is parsed in its shorter
    // form.
    if (text.size() > kMaxFileBytes)
        text = text.substr(0, kMaxFileBytes);
    std::size_t keyCount = 0;
    std::shared_ptr<Key> current;  // null: values here have no section to go to
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        // An overlong line is skipped whole rather than cut.
        if (raw.size() > kMaxLineBytes) {
            continue;
        }
        const std::string_view line = trimLeft(trimRight(raw));
        // Blank lines and lines starting with ';' or '#' are comments, which covers the writer's
        // own first line.
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            // Cleared first, so values that follow a bad header are dropped instead of landing in
            // the previous section.
            current = nullptr;
            if (line.back() != ']')
                continue;
            auto parts = readKeyPath(line.substr(1, line.size() - 2));
            if (!parts)
                continue;
            std::shared_ptr<Key> key = root;
            for (const std::string& part : *parts) {
                auto next = key->child(part);
                if (!next) {
                    // Past kMaxKeys no new key is made and the section has nowhere to put its
                    // values; keys already created on its path stay. Keys that already exist do
                    // not count toward the cap.
                    if (keyCount >= kMaxKeys) {
                        key = nullptr;
                        break;
                    }
                    next = std::make_shared<Key>();
                    next->name = part;
                    key->keys.emplace(foldName(part), next);
                    ++keyCount;
                }
                key = next;
            }
            current = key;
            continue;
        }
        if (!current)
            continue;
        // A bad value line is skipped, and for a repeated name (after folding) the last value
        // wins.
        if (auto value = readValueLine(line))
            current->values.insert_or_assign(foldName(value->name), std::move(*value));
    }
    return root;
}

std::string formatRegistryText(const Key& root)
{
    // The first line starts with ';', so the parser reads it as a comment.
    std::string out = "; velmora2 settings (HKEY_CURRENT_USER). Written by the game on every change.\n";
    appendKey(out, root, "", true);
    return out;
}

} // namespace platform::registry
