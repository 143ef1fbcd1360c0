// MessageBoxA: records every box and hands it to the installed presenter, or
// answers it headless. The presenter runs outside the lock because a real box
// blocks until the player answers, and other threads may show boxes meanwhile.
#include "platform/msgbox.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>

#include "platform/text.h"

namespace {

struct State {
    std::mutex lock;
    platform::MessageBoxPresenter presenter;
    std::deque<int> script;
    std::vector<platform::MessageBoxRecord> records;
};

State& state()
{
    static State* s = new State;  // boxes may still be shown while statics are destroyed
    return *s;
}

// What a box without caption shows: "エラー" in code page 932, spelled as
// bytes because the fuzz build compiles literals as UTF-8.
constexpr const char* kDefaultCaption = "\x83\x47\x83\x89\x81\x5B";

const char* buttonsOf(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OK:
        return "OK";
    case MB_OKCANCEL:
        return "OK/Cancel";
    case MB_ABORTRETRYIGNORE:
        return "Abort/Retry/Ignore";
    case MB_YESNOCANCEL:
        return "Yes/No/Cancel";
    case MB_YESNO:
        return "Yes/No";
    case MB_RETRYCANCEL:
        return "Retry/Cancel";
    default:
        return "?";
    }
}

} // namespace

namespace platform {

std::string MessageBoxRecord::textUtf8() const { return cp932ToUtf8(text); }
std::string MessageBoxRecord::captionUtf8() const { return cp932ToUtf8(caption); }

void setMessageBoxPresenter(MessageBoxPresenter presenter)
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.presenter = std::move(presenter);
}

int defaultMessageBoxAnswer(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OK:
        return IDOK;
    case MB_ABORTRETRYIGNORE:
        return IDABORT;  // no Cancel button: stopping is the safe answer
    case MB_YESNO:
        return IDNO;
    default:
        return IDCANCEL;  // every other kind has a Cancel button
    }
}

namespace headless {

void scriptMessageBoxAnswers(std::vector<int> answers)
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.script.assign(answers.begin(), answers.end());
}

std::vector<MessageBoxRecord> messageBoxes()
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.records;
}

void clearMessageBoxes()
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.records.clear();
}

} // namespace headless
} // namespace platform

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    State& s = state();
    const std::string textBytes = text ? text : "";
    const std::string captionBytes = caption ? caption : kDefaultCaption;
    platform::MessageBoxPresenter presenter;
    int answer = 0;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        presenter = s.presenter;
        if (!presenter) {
            if (!s.script.empty()) {
                answer = s.script.front();
                s.script.pop_front();
            } else {
                answer = platform::defaultMessageBoxAnswer(type);
            }
        }
    }
    if (presenter) {
        answer = presenter(owner, textBytes, captionBytes, type);
    } else if (const char* debug = std::getenv("VELMORA_DEBUG"); debug && *debug) {
        std::fprintf(stderr, "[message box] %s: %s [%s] -> %d\n", platform::cp932ToUtf8(captionBytes).c_str(),
                     platform::cp932ToUtf8(textBytes).c_str(), buttonsOf(type), answer);
    }
    std::lock_guard<std::mutex> guard(s.lock);
    s.records.push_back(platform::MessageBoxRecord{owner, textBytes, captionBytes, type, answer});
    return answer;
}
