// Recorded resident calls into trace lines (see scene_trace.h).
#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>

#include "frame/cast.h"
#include "platform/text.h"
#include "scene_trace.h"

namespace vrtest {

namespace {

// Argument registers: written by the wrappers, shown with their command,
// never as "set" lines.
bool isArgumentRegister(int n)
{
    return (n >= 5 && n <= 19) || n == 45 || (n >= 231 && n <= 233);
}

// The argument registers shown with an export: "5,6" style lists; "L" the
// character list; "T" the eye-catch title.
const std::map<std::string, std::vector<int>>& argumentTable()
{
    static const std::map<std::string, std::vector<int>> table = {
        {"takeStartScenario", {5}},  {"takeAddParty", {5}},         {"takeRemoveParty", {5}},
        {"takeSubItem", {5, 6}},     {"takeGetLove", {5}},          {"takeMapShow", {5, 6, 7, 8, 9, 231, 232, 233}},
        {"takeEvtSet", {5, 6}},      {"takeDrawBU", {5, 6, 7, 8}},  {"takeDrawED", {5, 6, 7, 8}},
        {"takeDrawEV", {5, 6, 7}},   {"takeClearCG", {5}},          {"takeBattle", {5}},
        {"takePlayMidi", {5, 6}},    {"takeStopMidi", {5}},         {"takePlaySE", {5, 6}},
        {"takeSetDestination", {5}}, {"takeTestMapShow", {5, 6, 7, 8, 231, 232, 233}},
        {"takeEyeCatch", {5}},       {"takeEndScenario", {5}},      {"takeAddLove", {5, 6}},
        {"takeAddHurt", {5, 6}},     {"takeAddGold", {5}},          {"takeAddItem", {5, 6}},
        {"takeSubLove", {5, 6}},     {"takeSubHurt", {5, 6}},       {"takeSubGold", {5}},
        {"takeSetLove", {5, 6}},     {"takeSetGold", {5}},          {"takeCmdItem", {5, 6}},
        {"takeCharMove", {5, 6, 7, 8}}, {"takeDeleteChar", {5, 6}}, {"takeIsMagic", {5, 6}},
        {"takeGetBry", {5}},         {"takeStay", {5}},             {"takeBackWard", {5, 6, 7}},
        {"takeSetMp", {5, 6}},       {"takeIsCharacter", {5}},
    };
    return table;
}

bool isListExport(const std::string& name)
{
    return name == "takeChrRnd" || name == "takeChrRnd2" || name == "takeChrRnd3" || name == "takeIsAlone";
}

// "s" + at least three digits + "so001".
bool isPlaceExport(const std::string& name)
{
    if (name.size() < 9 || name[0] != 's' || name.compare(name.size() - 5, 5, "so001") != 0)
        return false;
    return name.find_first_not_of("0123456789", 1) == name.size() - 5;
}

bool isEndingExport(const std::string& name) { return name.rfind("sed_", 0) == 0; }

std::string wrapperName(const std::string& exportName)
{
    if (exportName.rfind("take", 0) == 0 && exportName.size() > 4) {
        std::string w = exportName.substr(4);
        w[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(w[0])));
        return w;
    }
    return exportName;
}

LONG intArg(const ResidentCall& call, int n)
{
    auto it = call.intArgs.find(n);
    return it == call.intArgs.end() ? 0 : it->second;
}

std::string strArg(const ResidentCall& call, int n)
{
    auto it = call.strArgs.find(n);
    return it == call.strArgs.end() ? std::string() : it->second;
}

bool validCp932(const std::string& text)
{
    return platform::cp932ToUtf8(text).find("\xEF\xBF\xBD") == std::string::npos;
}

bool framedLabel(const std::string& label)
{
    static const std::string open = "【　";
    static const std::string close = "　】";
    return label.size() > open.size() + close.size() && label.compare(0, open.size(), open) == 0 &&
           label.compare(label.size() - close.size(), close.size(), close) == 0;
}

class Renderer {
public:
    Renderer(const std::vector<ResidentCall>& calls, const TraceForm& form)
        : calls_(calls), maxLines_(form.maxPageLines)
    {
    }

    RenderedTrace render()
    {
        for (std::size_t i = 0; i < calls_.size();) {
            sets(calls_[i]);
            i = one(i);
        }
        flushPage();
        flushWordings();
        checkLastRead();
        return std::move(out_);
    }

private:
    void sets(const ResidentCall& call)
    {
        for (const RegisterWrite& w : call.writes) {
            if (w.isString || isArgumentRegister(w.index))
                continue;
            flushPage();
            setLine("set " + std::to_string(w.index) + "=" + std::to_string(w.value));
        }
    }

    // A register the scene wrote between a wording and its page is recorded
    // at the page's label, so a wording with a text waits across set lines
    // for the page that says it. One that no page takes stands where it was
    // told, before the sets.
    void setLine(std::string line)
    {
        std::vector<Wording> waiting;
        for (Wording& w : wordings_) {
            if (w.hasText) {
                if (!w.at)
                    w.at = out_.lines.size();
                waiting.push_back(std::move(w));
            } else {
                out_.lines.push_back(w.line());
            }
        }
        wordings_ = std::move(waiting);
        checkLastRead();
        out_.lines.push_back(std::move(line));
    }

    // A line of the trace. A wording told before it that no page took
    // stands as a line of its own, and an alone test that no kit helper
    // read is a form error.
    void push(std::string line)
    {
        flushWordings();
        checkLastRead();
        out_.lines.push_back(std::move(line));
    }

    // A wording that no page took stands as a line of its own, with its
    // text when it has one: where it was told when set lines followed it.
    void flushWordings()
    {
        std::size_t inserted = 0;
        for (const Wording& w : wordings_) {
            if (!w.at) {
                out_.lines.push_back(w.line());
                continue;
            }
            const std::size_t at = *w.at + inserted++;
            out_.lines.insert(out_.lines.begin() + static_cast<std::ptrdiff_t>(at), w.line());
        }
        wordings_.clear();
    }

    void checkLastRead()
    {
        if (unreadAlone_)
            out_.formErrors.push_back("an alone test that no kit helper read: " + out_.lines[unreadAt_]);
        unreadAlone_ = false;
    }

    // "rig:read ..." and "rig:wording ..." are what the scene kit told of
    // the alone test just made and of a page's wording: its tag, and after
    // a line break the text it chose, when it told one.
    bool reading(const std::string& name)
    {
        static const std::string read = "rig:read ";
        static const std::string wording = "rig:wording ";
        if (name.rfind(read, 0) == 0) {
            if (unreadAlone_ && unreadAt_ + 1 == out_.lines.size()) {
                out_.lines.back() += " (" + name.substr(read.size()) + ")";
                unreadAlone_ = false;
            } else {
                out_.formErrors.push_back("a reading without its alone test: " + name.substr(read.size()));
            }
            return true;
        }
        if (name.rfind(wording, 0) == 0) {
            const std::string rest = name.substr(wording.size());
            const std::size_t cut = rest.find('\n');
            Wording w;
            w.tag = rest.substr(0, cut);
            w.hasText = cut != std::string::npos;
            w.text = w.hasText ? rest.substr(cut + 1) : std::string();
            w.beforePage = false;
            wordings_.push_back(std::move(w));
            return true;
        }
        return false;
    }

    // Views closed by a run of close calls starting at i: the count of calls.
    std::size_t closes(std::size_t i) const
    {
        std::size_t n = 0;
        while (i + n < calls_.size() && n < 2 &&
               (calls_[i + n].name == "takeCloseEventView" || calls_[i + n].name == "takeCloseTalkView"))
            ++n;
        return n;
    }

    // The reopens of a place jump: as many as it closed, so that a view the
    // scene opens itself right after the jump stays a line of its own.
    std::size_t opens(std::size_t i, std::size_t closed) const
    {
        std::size_t n = 0;
        while (i + n < calls_.size() && n < closed &&
               (calls_[i + n].name == "takeOpenEventView" || calls_[i + n].name == "takeOpenTalkView"))
            ++n;
        return n;
    }

    // clearCG, closes, a place or ending export, opens: one mapJump line.
    bool jump(std::size_t& i)
    {
        if (calls_[i].name != "takeClearCG")
            return false;
        const std::size_t c = closes(i + 1);
        const std::size_t target = i + 1 + c;
        if (target >= calls_.size())
            return false;
        const std::string& name = calls_[target].name;
        if (!isPlaceExport(name) && !isEndingExport(name))
            return false;
        const std::size_t o = opens(target + 1, c);
        const std::string step = std::to_string(intArg(calls_[target], 5));
        if (isPlaceExport(name))
            push("mapJump " + std::to_string(std::stoi(name.substr(1, name.size() - 6))) + " " + step);
        else
            push("endingJump " + name + " " + step);
        i = target + 1 + o;
        return true;
    }

    void flushPage()
    {
        if (!pageOpen_)
            return;
        std::ostringstream s;
        s << "name " << speaker_;
        push(s.str());
        if (lines_ > 0)
            push("mess " + std::to_string(lines_));
        pageOpen_ = false;
    }

    void checkText(const std::string& what, const std::string& text)
    {
        if (!validCp932(text))
            out_.formErrors.push_back(what + " is not code page 932");
    }

    std::size_t one(std::size_t i)
    {
        const ResidentCall& call = calls_[i];
        const std::string& name = call.name;
        if (name == "takeCharaTalkName") {
            flushPage();
            checkLastRead();
            for (Wording& w : wordings_)
                w.beforePage = true;
            const std::string label = strArg(call, 3);
            const char* key = vrkit::castKey(label.c_str());
            speaker_ = key != nullptr ? key : label;
            if (!framedLabel(label))
                out_.formErrors.push_back("label not framed: " + platform::cp932ToUtf8(label));
            checkText("a label", label);
            pageOpen_ = true;
            lines_ = 0;
            continues_ = 0;
            texts_.clear();
            return i + 1;
        }
        if (name == "takeCharaTalkMess" && pageOpen_) {
            ++lines_;
            checkText("a message line", strArg(call, 4));
            texts_.push_back(strArg(call, 4));
            return i + 1;
        }
        if (name == "takeEventHitContinue" && pageOpen_) {
            ++continues_;
            return i + 1;
        }
        if (name == "takeEventHitret" && pageOpen_) {
            std::string line = "page " + speaker_ + " " + std::to_string(lines_);
            if (continues_ > 0)
                line += " +" + std::to_string(continues_);
            if (lines_ < 1 || lines_ > maxLines_)
                out_.formErrors.push_back(line + ": a page holds 1 to " + std::to_string(maxLines_) + " lines");
            checkLastRead();
            // A wording belongs to this page when the page says its text, or,
            // told without a text, when it was told before the page began.
            // A text told for a later page of a talk run waits for it.
            bool worded = false;
            std::vector<Wording> waiting;
            for (Wording& w : wordings_) {
                const bool mine = w.hasText ? std::find(texts_.begin(), texts_.end(), w.text) != texts_.end()
                                            : w.beforePage;
                if (mine) {
                    line += " (" + w.tag + ")";
                    worded = true;
                } else {
                    waiting.push_back(std::move(w));
                }
            }
            wordings_ = std::move(waiting);
            // A worded page shows what it says: which text is which wording
            // only the words tell.
            if (worded)
                for (const std::string& text : texts_)
                    line += " \"" + text + "\"";
            out_.lines.push_back(line);
            pageOpen_ = false;
            return i + 1;
        }
        if (name.rfind("rig:", 0) == 0) {
            reading(name);
            return i + 1;
        }
        flushPage();
        if (jump(i))
            return i;
        std::string line = wrapperName(name);
        if (name == "takeMessSelectStart") {
            const LONG count = intArg(call, 45);
            line = "choose " + std::to_string(count);
            std::string widths;
            for (int n = 1; n <= count && n <= 8; ++n) {
                checkText("a choice", strArg(call, 21 + n));
                widths += (n > 1 ? " " : "") + std::to_string(strArg(call, 21 + n).size());
            }
            line += " [" + widths + "]";
        } else if (name == "takeEyeCatchOpen") {
            line += " " + strArg(call, 11);
            checkText("a title", strArg(call, 11));
        } else if (isListExport(name)) {
            int last = 19;
            while (last >= 10 && intArg(call, last) == -1)
                --last;
            for (int n = 10; n <= last; ++n)
                line += " " + std::to_string(intArg(call, n));
        } else if (isPlaceExport(name) || isEndingExport(name)) {
            line = name + " " + std::to_string(intArg(call, 5));
        } else if (auto it = argumentTable().find(name); it != argumentTable().end()) {
            for (int n : it->second)
                line += " " + std::to_string(intArg(call, n));
        }
        push(line);
        if (name == "takeIsAlone") {
            unreadAlone_ = true;
            unreadAt_ = out_.lines.size() - 1;
        }
        return i + 1;
    }

    const std::vector<ResidentCall>& calls_;
    int maxLines_;
    struct Wording {
        std::string tag;   // alone, group, if, else
        bool hasText = false;
        std::string text;
        bool beforePage = false;  // told before the open page's label
        std::optional<std::size_t> at;  // where it stands if no page takes it

        std::string line() const { return "wording " + tag + (hasText ? " \"" + text + "\"" : std::string()); }
    };
    std::vector<Wording> wordings_;          // told, waiting for their page
    std::vector<std::string> texts_;         // the open page's lines
    bool unreadAlone_ = false;
    std::size_t unreadAt_ = 0;
    RenderedTrace out_;
    bool pageOpen_ = false;
    std::string speaker_;
    int lines_ = 0;
    int continues_ = 0;
};

} // namespace

RenderedTrace renderTrace(const std::vector<ResidentCall>& calls, const TraceForm& form)
{
    return Renderer(calls, form).render();
}

} // namespace vrtest
