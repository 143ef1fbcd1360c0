// Win32 command-line splitting, for starting programs.
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/text.h"

namespace platform {

// Splits the line at unquoted spaces and tabs and removes the quotes themselves; runs of
// whitespace and whitespace at either end add no argument, and an empty line gives an empty
// vector, so `a "b c" d` gives a, b c and d.
std::vector<std::string> splitCommandLine(const std::string& line)
{
    std::vector<std::string> args;
    const std::size_t n = line.size();
    std::size_t i = 0;
    for (;;) {
        while (i < n && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i >= n)
            break;
        std::string arg;
        bool quoted = false;
        while (i < n) {
            const char c = line[i];
            if (!quoted && (c == ' ' || c == '\t'))
                break;
            // A double-byte character is copied whole: its trail byte may be
            // 0x5C or 0x22 and is neither a backslash nor a quote.
            if (IsDBCSLeadByte(static_cast<BYTE>(c)) && i + 1 < n) {
                arg += line.substr(i, 2);
                i += 2;
                continue;
            }
            // Backslashes pair up only before a quote: an even run of 2n followed by a quote gives
            // n backslashes and toggles quoting, while an odd run gives n backslashes and a
            // literal quote, so `\\\"` yields `\"`; a run before anything else is copied as it is.
            if (c == '\\') {
                std::size_t run = 0;
                while (i + run < n && line[i + run] == '\\')
                    ++run;
                if (i + run < n && line[i + run] == '"') {
                    arg.append(run / 2, '\\');
                    i += run;
                    if (run % 2 == 1) {
                        arg += '"';
                        ++i;
                    }
                } else {
                    arg.append(run, '\\');
                    i += run;
                }
                continue;
            }
            if (c == '"') {
                // Inside quotes a doubled quote becomes one literal quote and quoting stays on, so
                // `"a""b"` yields a"b.
                if (quoted && i + 1 < n && line[i + 1] == '"') {
                    arg += '"';
                    i += 2;
                    continue;
                }
                quoted = !quoted;
                ++i;
                continue;
            }
            arg += c;
            ++i;
        }
        // An argument is pushed even when it is empty, so `""` on its own yields one empty
        // argument.
        args.push_back(std::move(arg));
    }
    return args;
}

} // namespace platform
