// The one helper kit of the chapter-1 scene tests: scripting the recording
// resident's answers, writing pages in a fixed speaker order, filling the
// holes of an expected trace, and running tables of cases over a scene.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../frame/frame_test_support.h"
#include "recording_resident.h"
#include "scene_trace.h"
#include "vr/VrNimbra.h"
#include "vr/VrRegisterNumbers.h"

namespace chap01test {

// ---- Scripted answers -----------------------------------------------------

// Queues the answers of successive calls of one export; after them the
// export answers 0.
inline void answers(const char* exportName, const std::vector<int>& results)
{
    for (int r : results)
        vrtest::RecordingResident::script(exportName, frametest::returns(r));
}

// One scripted answer in a mixed list: the export and its result. Answers
// of one export are taken in order.
using Answer = std::pair<const char*, int>;
inline Answer lone(int result) { return {"takeIsAlone", result}; }
inline Answer picked(int id) { return {"takeChrRnd", id}; }
inline Answer chosen(int entry) { return {"takeMessSelectStart", entry}; }
inline Answer room(int places) { return {"takeGetEpty", places}; }

inline void scriptAnswers(const std::vector<Answer>& list)
{
    for (const auto& [name, result] : list)
        answers(name, {result});
}

// Pick number `index` (0 = the scene's first chrRnd) answers `id`, the ones
// before it 0.
inline void pickAt(int index, int id)
{
    answers("takeChrRnd", std::vector<int>(static_cast<std::size_t>(index), 0));
    answers("takeChrRnd", {id});
}

// An alone test's answer that is not 1 ("not alone"): 0, or 2 for even
// ids, so a scene that takes any non-zero answer for "alone" fails.
inline int notAlone(int id) { return id % 2 == 0 ? 2 : 0; }

// The next battle is lost: the module leaves REG_ABORT at `code`.
inline void loseBattle(int code = 2)
{
    vrtest::RecordingResident::script("takeBattle", frametest::writes({{REG_ABORT, code}}));
}

// ---- Pages in a fixed order -----------------------------------------------

// One page of `who` (a cast key or label) in the trace notation, its line
// count left open.
inline std::string one(const std::string& who) { return "talk 1: " + who + " 1\n"; }

// Pages of these speakers in exactly this order.
inline std::string inOrder(std::initializer_list<std::string> speakers)
{
    std::string out;
    for (const std::string& s : speakers)
        out += one(s);
    return out;
}

// The same written as the story lists them (the short form): speaker
// tokens apart by spaces, "h" for the hero, "xN" after a token (joined or
// apart) for N pages in a row: pagesInOrder("37 h h 37x2 h x2") is seven
// pages. Inside a trace template the form stands as a "pages ..." line.
inline std::string pagesInOrder(const std::string& speakers)
{
    std::istringstream in(speakers);
    std::string token, last, out;
    auto repeat = [&](const std::string& who, int count) {
        for (int i = 0; i < count; ++i)
            out += one(who);
    };
    while (in >> token) {
        const std::size_t x = token.rfind('x');
        const bool counted = x != std::string::npos && x + 1 < token.size() &&
                             token.find_first_not_of("0123456789", x + 1) == std::string::npos;
        if (counted && x == 0) {  // "x2" apart: the previous speaker's run
            repeat(last, std::stoi(token.substr(1)) - 1);
            continue;
        }
        int count = 1;
        if (counted) {
            count = std::stoi(token.substr(x + 1));
            token.resize(x);
        }
        last = token == "h" ? "hero" : token;
        repeat(last, count);
    }
    return out;
}

// Pages of exactly one message line each, in order: "21 hero 21" gives
// "page 21 1", "page hero 1", "page 21 1". Stricter than the pages above,
// which leave the line count open.
inline std::string oneLinePages(const std::string& speakers)
{
    std::istringstream words(speakers);
    std::string out, who;
    while (words >> who)
        out += "page " + who + " 1\n";
    return out;
}

// ---- Expected traces with holes -------------------------------------------

using Holes = std::map<std::string, std::string>;

// A "pages ..." line of an expected trace is the same short form in place:
// "pages 27 h 27x2" is pagesInOrder("27 h 27x2"). This writes each such line
// out as pages in order.
inline std::string expandPagesLines(const std::string& trace)
{
    std::istringstream in(trace);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string first, rest;
        if (words >> first && first == "pages") {
            std::getline(words, rest);
            out += pagesInOrder(rest);
        } else {
            out += line + "\n";
        }
    }
    return out;
}

// An expected trace with its named holes "{name}" filled: from `holes`,
// else from `defaults`; a hole in neither stays and fails the comparison.
// A filling may hold holes of its own. "pages ..." lines are then written
// out as pages in order.
inline std::string fill(std::string pattern, const Holes& holes = {}, const Holes& defaults = {})
{
    Holes all = defaults;
    for (const auto& [name, text] : holes)
        all[name] = text;
    // A filling that held its own hole would never end: a bounded number of
    // passes, then whatever hole is left fails the comparison.
    for (int pass = 0; pass < 32; ++pass) {
        bool changed = false;
        for (const auto& [name, text] : all) {
            const std::string hole = "{" + name + "}";
            for (std::size_t at = pattern.find(hole); at != std::string::npos; at = pattern.find(hole, at + text.size())) {
                pattern.replace(at, hole.size(), text);
                changed = true;
            }
        }
        if (!changed)
            break;
    }
    return expandPagesLines(pattern);
}

// A cell of a pick table ("c hero c": the speakers' keys page by page, c
// the picked companion) as pages in order; "" for no page.
inline std::string pagesOf(const std::string& cell, int picked)
{
    std::istringstream words(cell);
    std::string out;
    for (std::string w; words >> w;)
        out += one(w == "c" ? std::to_string(picked) : w);
    return out;
}

// A pick table: for each id with a row, the cells of the scene's picks in
// order. cellOf gives pick n's (1-based) pages for an id, "" without a row.
using PickCells = std::map<int, std::vector<std::string>>;
inline std::string cellOf(const PickCells& table, int n, int id)
{
    auto it = table.find(id);
    return it == table.end() ? "" : pagesOf(it->second[n - 1], id);
}

// Expected traces name a scene's own speakers (labels not in the cast) by
// a short word; this puts the label in its place. A word counts only where
// it stands alone (not inside another word: "doc" leaves "doctor" alone),
// or with a page count after it ("docx2", pagesInOrder's form).
inline std::string labelled(std::string text, std::initializer_list<std::pair<const char*, const char*>> words)
{
    const auto wordChar = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0 || ch == '_'; };
    // Where a word ends: at a character that is no word's, or at "x" and digits.
    const auto endsAt = [&](std::size_t at) {
        if (at == text.size() || !wordChar(text[at]))
            return true;
        if (text[at] != 'x')
            return false;
        std::size_t digits = at + 1;
        while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])) != 0)
            ++digits;
        return digits > at + 1 && (digits == text.size() || !wordChar(text[digits]));
    };
    for (const auto& [word, label] : words) {
        const std::string w = word;
        for (std::size_t at = text.find(w); at != std::string::npos; at = text.find(w, at)) {
            const bool alone = (at == 0 || !wordChar(text[at - 1])) && endsAt(at + w.size());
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

// Like traceMatches, but the actual trace may go on after the expected
// entries (a talk run counts as its number of pages): for scenes that run
// the next scene, whose own tests check the rest.
inline ::testing::AssertionResult traceBegins(vrtest::RenderedTrace actual, const std::string& expected)
{
    std::size_t lines = 0;
    std::istringstream in(expected);
    std::string raw;
    while (std::getline(in, raw)) {
        std::istringstream words(raw);
        std::string first;
        if (!(words >> first) || first[0] == '#')
            continue;
        if (first == "talk") {
            std::string count;
            words >> count;
            lines += std::stoul(count);
        } else {
            lines += 1;
        }
    }
    if (actual.lines.size() > lines)
        actual.lines.resize(lines);
    return vrtest::traceMatches(actual, expected);
}

// ---- Tables of cases ------------------------------------------------------

// A case of a scene: its answers, the part of the trace they decide, and
// the registers set before the scene runs.
struct SceneCase {
    const char* name;
    std::vector<Answer> answers;
    std::string trace;
    std::vector<std::pair<int, int>> registers = {};
};

// Each case on a fresh rig: `before`, the case's trace, `after`.
inline void expectCases(VrSceneFunction scene, const std::vector<SceneCase>& cases, const std::string& before,
                        const std::string& after)
{
    for (const SceneCase& k : cases) {
        SCOPED_TRACE(k.name);
        vrtest::SceneRig rig;
        for (const auto& [n, value] : k.registers)
            rig.reg(n) = value;
        scriptAnswers(k.answers);
        EXPECT_TRUE(vrtest::traceMatches(rig.run(scene), before + "\n" + k.trace + "\n" + after));
    }
}

// A branch of a pick: the id the resident answers and what follows it.
struct Branch {
    int id;
    std::string trace;
};

// The answers that no pick of chapter 1 gives a branch of its own.
inline const std::vector<int>& noBranchIds()
{
    static const std::vector<int> ids{25, 22, 0, -1, 99};
    return ids;
}

// One page each for the given ids.
inline std::vector<Branch> onePageEach(const std::vector<int>& ids)
{
    std::vector<Branch> out;
    for (int id : ids)
        out.push_back({id, one(std::to_string(id))});
    return out;
}

// The branches of one pick plus `fallback` under every answer without a
// branch of its own: noBranchIds() and `alsoWithout`.
inline std::vector<Branch> withDefault(std::vector<Branch> branches, const std::string& fallback,
                                       const std::vector<int>& alsoWithout = {})
{
    for (int id : noBranchIds())
        branches.push_back({id, fallback});
    for (int id : alsoWithout)
        branches.push_back({id, fallback});
    return branches;
}

// The branches of one pick: the hole they fill and the scene's chrRnd call
// (0 = the first) they answer.
struct PickTable {
    const char* hole;
    int index;
    std::vector<Branch> branches;
};

// Tables `from` to `to` - 1 of `all`: a scene with many picks checks them in
// more than one test, so that each stays well inside its time-out.
inline std::vector<PickTable> tablesBetween(const std::vector<PickTable>& all, std::size_t from, std::size_t to)
{
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(std::min(to, all.size()))};
}

// Runs `scene` once a branch of each table (after `setup`, which may preset
// registers and script further answers) and compares with `pattern`, the
// table's hole filled with the branch, `fixed` filling others, `defaults`
// the rest.
inline void checkPicks(VrSceneFunction scene, const std::string& pattern, const Holes& defaults,
                       const std::vector<PickTable>& tables, const Holes& fixed = {},
                       const std::function<void(vrtest::SceneRig&)>& setup = {})
{
    for (const PickTable& t : tables) {
        for (const Branch& b : t.branches) {
            SCOPED_TRACE(std::string(t.hole) + " answered " + std::to_string(b.id));
            vrtest::SceneRig rig;
            if (setup)
                setup(rig);
            pickAt(t.index, b.id);
            Holes holes = fixed;
            holes[t.hole] = b.trace;
            EXPECT_TRUE(vrtest::traceMatches(rig.run(scene), fill(pattern, holes, defaults)));
        }
    }
}

// The text of the first message line after the call of `exportName`
// numbered `occurrence` (0 = the first).
inline std::string firstLineAfter(const std::string& exportName, int occurrence = 0)
{
    bool seen = false;
    int n = 0;
    for (const auto& call : vrtest::RecordingResident::calls()) {
        if (!seen && call.name == exportName && n++ == occurrence)
            seen = true;
        else if (seen && call.name == "takeCharaTalkMess")
            return call.strArgs.at(4);
    }
    return {};
}

} // namespace chap01test
