// Expected traces with holes: a scene's fixed steps written once, and the
// lines of a pick's or a choice's branch filled in per case. Besides the
// trace notation, an expected trace here may say "pages hero 27 27": pages
// in that order, one speaker key a page, their line counts left open.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace chap01test {

// Each "pages a b c" line as one-page talk runs, which the comparison
// takes in order.
inline std::string ordered(const std::string& trace)
{
    std::istringstream in(trace);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string first;
        if (words >> first && first == "pages") {
            for (std::string who; words >> who;)
                out += "talk 1: " + who + " 1\n";
        } else {
            out += line + "\n";
        }
    }
    return out;
}

// "{A}" style holes replaced by their lines (a hole left unfilled stays and
// fails the comparison), then the "pages" lines expanded.
inline std::string fill(std::string trace, const std::map<std::string, std::string>& holes = {})
{
    for (const auto& [name, lines] : holes) {
        const std::string key = "{" + name + "}";
        for (std::size_t at = trace.find(key); at != std::string::npos; at = trace.find(key, at + lines.size()))
            trace.replace(at, key.size(), lines);
    }
    return ordered(trace);
}

// One page of `who` (a cast key), its line count left open.
inline std::string said(const std::string& who) { return "talk 1: " + who + " 1"; }

// A cell of a pick table ("c hero c": the speakers' keys page by page, c
// the picked companion) as pages in order; "" for no page.
inline std::string pagesOf(const std::string& cell, int picked)
{
    std::istringstream words(cell);
    std::string out;
    for (std::string w; words >> w;)
        out += (out.empty() ? "" : "\n") + said(w == "c" ? std::to_string(picked) : w);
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

// An alone test's answer that is not 1 ("not alone"): 0, or 2 for even
// ids, so a scene that takes any non-zero answer for "alone" fails.
inline int notAlone(int id) { return id % 2 == 0 ? 2 : 0; }

} // namespace chap01test
