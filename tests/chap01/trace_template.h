// Expected traces with holes: a scene's fixed steps written once, and the
// lines of a pick's or a choice's branch filled in per case.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace chap01test {

// "{A}" style holes replaced by their lines; a hole left unfilled stays and
// fails the comparison.
inline std::string fill(std::string trace, const std::map<std::string, std::string>& holes)
{
    for (const auto& [name, lines] : holes) {
        const std::string key = "{" + name + "}";
        for (std::size_t at = trace.find(key); at != std::string::npos; at = trace.find(key, at + lines.size()))
            trace.replace(at, key.size(), lines);
    }
    return trace;
}

// One page of `who` (a cast key), its line count left open.
inline std::string said(const std::string& who) { return "talk 1: " + who + " 1"; }

// A cell of a pick table as a talk run: the speakers' keys page by page
// ("c hero c"), c standing for the picked companion; "" for no page.
inline std::string pagesOf(const std::string& cell, int picked)
{
    std::map<std::string, int> count;
    std::vector<std::string> order;
    std::istringstream words(cell);
    int pages = 0;
    for (std::string w; words >> w; ++pages) {
        if (w == "c")
            w = std::to_string(picked);
        if (count[w]++ == 0)
            order.push_back(w);
    }
    if (pages == 0)
        return "";
    std::string run = "talk " + std::to_string(pages) + ":";
    for (std::size_t i = 0; i < order.size(); ++i)
        run += (i ? ", " : " ") + order[i] + " " + std::to_string(count[order[i]]);
    return run;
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
