// Tables of cases (see scene_cases.h).
#include <cctype>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "frame/cast.h"
#include "platform/text.h"
#include "platform/win32_types.h"
#include "scene_cases.h"
#include "vr/VrRegisterNumbers.h"

namespace vrtest {

namespace {

// One answer of one call: a result, or the form's no-branch id; the
// registers the resident writes first.
struct Answer {
    int result = 0;
    bool noBranch = false;
    std::vector<std::pair<int, LONG>> writes;
};
using Answers = std::map<std::string, std::vector<Answer>>;

// Parses the whole word as an int and throws invalid_argument naming the word and its context. A
// failed std::stoi (no digits, or out of range) leaves used at 0, and trailing characters leave
// used short of the size. For example, "12x" parses 2 of 3 characters and throws, while "-3"
// passes.
int number(const std::string& word, const std::string& where)
{
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(word, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != word.size())
        throw std::invalid_argument("not a number: \"" + word + "\" in \"" + where + "\"");
    return value;
}

// "n=v n=v"
std::vector<std::pair<int, LONG>> registerList(const std::string& text)
{
    // Each whitespace-separated word must be "n=v". For example, "4=2 7=-1" gives {(4,2),(7,-1)}.
    // Empty text gives an empty list, and "=3" throws because its empty side is not a number.
    std::vector<std::pair<int, LONG>> out;
    std::istringstream words(text);
    for (std::string w; words >> w;) {
        const std::size_t eq = w.find('=');
        if (eq == std::string::npos)
            throw std::invalid_argument("not n=v: \"" + w + "\" in \"" + text + "\"");
        out.emplace_back(number(w.substr(0, eq), text), number(w.substr(eq + 1), text));
    }
    return out;
}

// "chrRnd 23 noBranch; battle 0 {4=2}"
Answers parseAnswers(const std::string& text)
{
    Answers out;
    std::istringstream entries(text);
    // Entries are split on ';'. A repeated export word in a later entry appends to the same list
    // through out[exportWord].
    for (std::string entry; std::getline(entries, entry, ';');) {
        std::size_t at = 0;
        // Returns the next token, or an empty string when the entry runs out. A '{' group is
        // returned whole, braces included and spaces allowed inside, and a plain word stops at
        // whitespace or at a '{', so "0{4=2}" yields "0" then "{4=2}".
        auto word = [&]() -> std::string {
            while (at < entry.size() && std::isspace(static_cast<unsigned char>(entry[at])) != 0)
                ++at;
            if (at < entry.size() && entry[at] == '{') {
                const std::size_t close = entry.find('}', at);
                if (close == std::string::npos)
                    throw std::invalid_argument("an unclosed { in \"" + entry + "\"");
                std::string group = entry.substr(at, close + 1 - at);
                at = close + 1;
                return group;
            }
            const std::size_t start = at;
            while (at < entry.size() && std::isspace(static_cast<unsigned char>(entry[at])) == 0 && entry[at] != '{')
                ++at;
            return entry.substr(start, at - start);
        };
        const std::string exportWord = word();
        if (exportWord.empty())
            continue;
        std::vector<Answer>& list = out[exportWord];
        // Traced: "chrRnd 23 noBranch" gives chrRnd two answers, {23} and a noBranch one. "battle
        // 0 {4=2}" gives battle one answer {0} whose writes are register 4 set to 2.
        for (std::string w = word(); !w.empty(); w = word()) {
            if (w[0] == '{') {
                if (list.empty())
                    throw std::invalid_argument("writes before any value in \"" + entry + "\"");
                // A brace group attaches to the latest answer only, and a second group after the
                // same answer replaces the first.
                list.back().writes = registerList(w.substr(1, w.size() - 2));
            } else if (w == "noBranch") {
                list.push_back({0, true, {}});
            } else {
                list.push_back({number(w, entry), false, {}});
            }
        }
    }
    return out;
}

// The exports an answer word stands for: "chrRnd" is takeChrRnd; a word
// the trace shows as an export's own name is that export.
std::vector<std::string> exportsOf(const std::string& word)
{
    // A word already starting with "take" or with an upper-case letter stands for itself. The word
    // is never empty here because parseAnswers skips empty export words.
    if (word.rfind("take", 0) == 0 || std::isupper(static_cast<unsigned char>(word[0])) != 0)
        return {word};
    // "chrRnd" becomes "takechrRnd", then upper-casing index 4 gives "takeChrRnd", so the answers
    // go to both "takeChrRnd" and "chrRnd".
    std::string take = "take" + word;
    take[4] = static_cast<char>(std::toupper(static_cast<unsigned char>(take[4])));
    return {take, word};
}

// Queues every answer of a word, in order, to each export that word stands for. A noBranch answer
// is queued as noBranchId.
void script(const Answers& answers, int noBranchId)
{
    for (const auto& [word, list] : answers)
        for (const std::string& name : exportsOf(word))
            for (const Answer& a : list) {
                ResidentAnswer r;
                r.result = a.noBranch ? noBranchId : a.result;
                r.intWrites = a.writes;
                RecordingResident::script(name, r);
            }
}

bool hasNoBranch(const Answers& answers)
{
    for (const auto& [word, list] : answers)
        for (const Answer& a : list)
            if (a.noBranch)
                return true;
    return false;
}

// The answers of the second run: each alone test's answer that 2 must read
// the same as, replaced by 2, from how the scene read each test. Empty
// when there is none.
std::vector<Answer> aloneTwin(const std::vector<ResidentCall>& calls)
{
    // Walks the takeIsAlone calls in order and keeps each result and integer answer writes. When
    // the next recorded call shows the kit read a 0 as "== 1", or a 1 as "!= 0" or "== 0", 2 must
    // read the same way, so that answer becomes 2. For example, result 1 followed by "rig:read !=
    // 0" becomes 2. If nothing changed, an empty list is returned.
    std::vector<Answer> out;
    bool changed = false;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].name != "takeIsAlone")
            continue;
        Answer a{calls[i].result, false, {}};
        for (const RegisterWrite& w : calls[i].answerWrites)
            if (!w.isString)
                a.writes.emplace_back(w.index, w.value);
        // The reading is the call right after the test, or "" when the test is the last call.
        const std::string read = i + 1 < calls.size() ? calls[i + 1].name : "";
        const bool twin = (read == "rig:read == 1" && a.result == 0) ||
                          ((read == "rig:read != 0" || read == "rig:read == 0") && a.result == 1);
        if (twin) {
            a.result = 2;
            changed = true;
        }
        out.push_back(std::move(a));
    }
    return changed ? out : std::vector<Answer>{};
}

struct Outcome {
    SceneRig::Run run;
    ::testing::AssertionResult matched = ::testing::AssertionSuccess();
};

// Each run gets a fresh rig. The case's registers are set, then the answers are scripted, before
// the scene runs. A null trace text is compared as an empty expectation.
Outcome runOnce(VrSceneFunction scene, const SceneCase& k, const Answers& answers, int noBranchId,
                const CaseForm& form)
{
    SceneRig rig;
    for (const auto& [n, value] : registerList(k.registers != nullptr ? k.registers : ""))
        rig.reg(n) = value;
    script(answers, noBranchId);
    Outcome out;
    out.run = rig.run(scene, TraceForm{form.maxPageLines});
    out.matched = traceMatches(out.run.trace, k.trace != nullptr ? k.trace : "");
    return out;
}

::testing::AssertionResult alternativeMatches(VrSceneFunction scene, const SceneCase& k, const Answers& answers,
                                              const CaseForm& form)
{
    // Without a noBranch answer the id is never used, so one run with 0 is enough.
    std::vector<int> ids = {0};
    if (hasNoBranch(answers)) {
        if (form.noBranchIds.empty())
            return ::testing::AssertionFailure() << "noBranch in a case of a form without noBranchIds";
        // Every noBranch id the form lists is tried in turn, and the case must match with each.
        ids = form.noBranchIds;
    }
    for (int id : ids) {
        Outcome first = runOnce(scene, k, answers, id, form);
        if (!first.matched)
            return ::testing::AssertionFailure()
                   << (hasNoBranch(answers) ? "with " + std::to_string(id) + " for noBranch: " : std::string())
                   << first.matched.message();
        std::vector<Answer> twin = aloneTwin(first.run.calls);
        if (twin.empty())
            continue;
        Answers twinAnswers = answers;
        // Only the isAlone answers are swapped for the twin list, which is queued to both
        // "takeIsAlone" and "isAlone".
        twinAnswers["isAlone"] = std::move(twin);
        Outcome second = runOnce(scene, k, twinAnswers, id, form);
        // The second run must match the expected trace and also produce exactly the same lines as
        // the first run.
        if (!second.matched || second.run.trace.lines != first.run.trace.lines)
            return ::testing::AssertionFailure()
                   << "answering 2 to the alone tests as the scene reads them changed the trace:\n"
                   << second.matched.message();
    }
    return ::testing::AssertionSuccess();
}

} // namespace

::testing::AssertionResult caseMatches(VrSceneFunction scene, const SceneCase& k, const CaseForm& form)
{
    std::vector<Answers> alternatives;
    try {
        // Alternatives are separated by '|', and each one must match on its own.
        std::istringstream in(k.answers != nullptr ? k.answers : "");
        for (std::string one; std::getline(in, one, '|');)
            alternatives.push_back(parseAnswers(one));
        // A case with no answers still runs once, unscripted.
        if (alternatives.empty())
            alternatives.emplace_back();
        // Parsing the registers here reports a malformed list as a badly written case instead of
        // letting runOnce throw.
        registerList(k.registers != nullptr ? k.registers : "");
    } catch (const std::invalid_argument& e) {
        return ::testing::AssertionFailure() << "the case is not well written: " << e.what();
    }
    for (const Answers& answers : alternatives) {
        ::testing::AssertionResult r = alternativeMatches(scene, k, answers, form);
        if (!r)
            return r << (alternatives.size() > 1 ? "\n(one of the case's answers alternatives)" : "");
    }
    return ::testing::AssertionSuccess();
}

// For each takeMessSelectStart call, collects the choice texts from string arguments 22 onward.
// The count comes from integer argument 45, capped at 8, so a count of 3 reads 22, 23 and 24. A
// call without argument 45 still adds an empty entry list.
std::vector<std::vector<std::string>> choiceEntries(const std::vector<ResidentCall>& calls)
{
    std::vector<std::vector<std::string>> out;
    for (const ResidentCall& call : calls) {
        if (call.name != "takeMessSelectStart")
            continue;
        std::vector<std::string>& entries = out.emplace_back();
        const auto count = call.intArgs.find(45);
        for (int n = 1; count != call.intArgs.end() && n <= count->second && n <= 8; ++n) {
            const auto text = call.strArgs.find(21 + n);
            entries.push_back(text != call.strArgs.end() ? text->second : std::string());
        }
    }
    return out;
}

// seen is set only after the check, so the first takeCharaTalkMess strictly after the first
// exportName call is used. Its string argument 4 is returned, or "" when there is none.
std::string firstLineAfter(const std::vector<ResidentCall>& calls, const std::string& exportName)
{
    bool seen = false;
    for (const ResidentCall& call : calls) {
        if (seen && call.name == "takeCharaTalkMess") {
            const auto text = call.strArgs.find(4);
            return text != call.strArgs.end() ? text->second : std::string();
        }
        seen = seen || call.name == exportName;
    }
    return {};
}

bool fullWidthOnly(const std::string& text)
{
    // Steps two bytes at a time, and each pair must begin with a lead byte and have its second
    // byte. Odd-length text fails, and empty text passes.
    for (std::size_t at = 0; at < text.size(); at += 2)
        if (!IsDBCSLeadByte(static_cast<BYTE>(text[at])) || at + 1 >= text.size())
            return false;
    return true;
}

void expectOneCommandScenes(std::span<const OneCommandScene> scenes)
{
    std::vector<NamedScene> named;
    for (const OneCommandScene& k : scenes) {
        SCOPED_TRACE(k.name);
        named.push_back({k.name, k.scene});
        {
            SceneRig rig;
            // Each scene runs twice on one rig. clear() drops only the recorded calls, so the
            // second run starts from the registers the first left behind and must still give the
            // same trace.
            rig.reg(REG_OPEN_VIEWS) = 2;
            EXPECT_TRUE(traceMatches(rig.run(k.scene), k.trace));
            rig.clear();
            EXPECT_TRUE(traceMatches(rig.run(k.scene), k.trace));
        }
        // Scenes whose names start with "mapJump" must do nothing at all when jumps are off.
        if (std::string(k.name).rfind("mapJump", 0) == 0) {
            SceneRig rig;
            rig.reg(REG_MAP_JUMP_ENABLED) = 0;
            EXPECT_TRUE(traceMatches(rig.run(k.scene), "")) << "with jumps off";
        }
    }
    // All the scenes then go through the abort sweep together.
    EXPECT_TRUE(abortSweep(named));
}

void expectCases(VrSceneFunction scene, std::span<const SceneCase> cases, const CaseForm& form)
{
    // The traces name speakers by the cast's keys: a label two keys share
    // would make the trace name the wrong one.
    for (const std::string& problem : vrkit::castProblems())
        ADD_FAILURE() << "cast: " << problem;
    for (const SceneCase& k : cases)
        EXPECT_TRUE(caseMatches(scene, k, form)) << "case \"" << platform::cp932ToUtf8(k.name) << "\"";
}

} // namespace vrtest
