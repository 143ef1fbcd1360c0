// The expected notation against a rendered trace (see scene_trace.h).
#include <map>
#include <sstream>

#include "platform/text.h"
#include "scene_cases.h"
#include "scene_trace.h"

namespace vrtest {

namespace {

// Collapses runs of whitespace to single spaces and trims both ends, so "  page  hero 2 " becomes
// "page hero 2". Trace lines themselves are not normalised.
std::string normalised(const std::string& line)
{
    std::istringstream in(line);
    std::string word, out;
    while (in >> word)
        out += (out.empty() ? "" : " ") + word;
    return out;
}

// One expected entry: a plain line, or a talk run of `pages` pages with
// per-speaker counts.
struct Entry {
    std::string line;
    // A pages value of 0 marks a plain line entry.
    int pages = 0;
    std::map<std::string, int> speakers;
};

bool parseTalk(const std::string& line, std::size_t keyword, Entry& e, std::string& error)
{
    // "anyOrder 5: hero 3, 25 2"
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
        error = "a run of pages without ':': " + line;
        return false;
    }
    try {
        // The count sits between the keyword's trailing space and the colon. For "anyOrder 5: hero
        // 3, 25 2", the keyword size is 8, so "5" is read and the parts give hero 3 and 25 2,
        // summing to 5. A speaker named twice has its counts added.
        e.pages = std::stoi(line.substr(keyword + 1, colon - keyword - 1));
    } catch (const std::exception&) {
        error = "a run of pages without its count: " + line;
        return false;
    }
    std::istringstream rest(line.substr(colon + 1));
    std::string part;
    int sum = 0;
    while (std::getline(rest, part, ',')) {
        std::istringstream words(part);
        std::string who;
        int count = 0;
        if (!(words >> who >> count)) {
            error = "bad talk part: " + part;
            return false;
        }
        e.speakers[who] += count;
        sum += count;
    }
    if (sum != e.pages) {
        error = "talk counts do not add up: " + line;
        return false;
    }
    return true;
}

std::string speakerOf(const std::string& pageLine)
{
    std::istringstream words(pageLine);
    std::string page, who;
    // The speaker is the second word, so "page hero 3 +1" gives "hero".
    words >> page >> who;
    return who;
}

std::string listing(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines)
        out += "    " + platform::cp932ToUtf8(l) + "\n";
    return out;
}

// `relaxed` names the entry for a run of pages in any order.
::testing::AssertionResult matchTrace(const RenderedTrace& actual, const std::string& expected,
                                      const std::string& relaxed)
{
    std::vector<Entry> entries;
    std::istringstream in(expected);
    std::string raw;
    while (std::getline(in, raw)) {
        const std::string line = normalised(raw);
        // Blank lines and lines starting with '#' are not entries.
        if (line.empty() || line[0] == '#')
            continue;
        Entry e;
        if (line.rfind(relaxed + " ", 0) == 0) {
            std::string error;
            if (!parseTalk(line, relaxed.size(), e, error))
                return ::testing::AssertionFailure() << error;
        } else {
            e.line = line;
        }
        entries.push_back(std::move(e));
    }

    std::ostringstream why;
    std::size_t at = 0;
    bool ok = true;
    for (std::size_t k = 0; k < entries.size() && ok; ++k) {
        const Entry& e = entries[k];
        if (e.pages == 0) {
            // A plain entry must equal the actual line exactly. After a mismatch the loop stops
            // because ok is false.
            if (at >= actual.lines.size() || actual.lines[at] != e.line) {
                why << "entry " << k + 1 << ": expected \"" << platform::cp932ToUtf8(e.line) << "\", got \""
                    << (at < actual.lines.size() ? platform::cp932ToUtf8(actual.lines[at]) : "<end>") << "\"";
                ok = false;
            }
            ++at;
            continue;
        }
        std::map<std::string, int> seen;
        // A talk run takes exactly pages lines, each starting with "page ". Only the per-speaker
        // counts are compared, so their order is free.
        for (int p = 0; p < e.pages; ++p, ++at) {
            if (at >= actual.lines.size() || actual.lines[at].rfind("page ", 0) != 0) {
                why << "entry " << k + 1 << ": talk run of " << e.pages << " pages ends after " << p;
                ok = false;
                break;
            }
            ++seen[speakerOf(actual.lines[at])];
        }
        if (ok && seen != e.speakers) {
            why << "entry " << k + 1 << ": talk run speakers differ";
            ok = false;
        }
    }
    // Lines left over after the last entry fail the match.
    if (ok && at != actual.lines.size()) {
        why << "the trace goes on after the expected entries";
        ok = false;
    }
    // A trace whose lines all match still fails if rendering recorded any form error.
    if (ok && actual.formErrors.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult r = ::testing::AssertionFailure();
    r << (ok ? std::string("form errors") : why.str()) << "\nactual trace:\n" << listing(actual.lines);
    for (const std::string& f : actual.formErrors)
        r << "form: " << f << "\n";
    return r;
}

} // namespace

::testing::AssertionResult traceMatches(const RenderedTrace& actual, const std::string& expected)
{
    return matchTrace(actual, expected, "anyOrder");
}

} // namespace vrtest
