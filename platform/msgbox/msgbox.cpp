// MessageBoxA: records every box and hands it to the installed presenter, or
// answers it headless. The presenter runs outside the lock because a real box
// blocks until the player answers, and other threads may show boxes meanwhile.
// Once the process is asked to end (closeMessageBoxes), boxes are answered
// at once, unseen, so that none holds the teardown.
#include "platform/msgbox.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>

#include "../backend/present.h"
#include "platform/text.h"

namespace {

struct State {
    std::mutex lock;
    platform::MessageBoxPresenter presenter;
    std::function<void()> closeAll;
    std::deque<int> script;
    // VELMORA_BOX_ANSWERS, read once: answers of the first boxes whatever
    // the back end (tests that run the real program).
    std::deque<int> environmentAnswers;
    bool environmentRead = false;
    std::vector<platform::MessageBoxRecord> records;
    bool ending = false;  // closeMessageBoxes was called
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

void setMessageBoxPresenter(MessageBoxPresenter presenter, std::function<void()> closeAll)
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.presenter = std::move(presenter);
    s.closeAll = std::move(closeAll);
}

void closeMessageBoxes()
{
    std::function<void()> closeAll;
    {
        State& s = state();
        std::lock_guard<std::mutex> guard(s.lock);
        s.ending = true;
        closeAll = s.closeAll;
    }
    if (closeAll)
        closeAll();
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
    s.ending = false;
}

} // namespace headless
} // namespace platform

namespace {
void takeEnvironmentAnswers(State& s)
{
    if (s.environmentRead)
        return;
    s.environmentRead = true;
    const char* list = std::getenv("VELMORA_BOX_ANSWERS");
    for (const char* p = list; p != nullptr && *p != '\0';) {
        char* end = nullptr;
        const long value = std::strtol(p, &end, 10);
        if (end == p)
            break;
        s.environmentAnswers.push_back(static_cast<int>(value));
        p = *end == ',' ? end + 1 : end;
    }
}
} // namespace

namespace {
void printBox(const std::string& caption, const std::string& text, UINT type, int answer)
{
    std::fprintf(stderr, "[message box] %s: %s [%s] -> %d\n", platform::cp932ToUtf8(caption).c_str(),
                 platform::cp932ToUtf8(text).c_str(), buttonsOf(type), answer);
}
} // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    State& s = state();
    const std::string textBytes = text ? text : "";
    const std::string captionBytes = caption ? caption : kDefaultCaption;
    platform::backend::prepareMessageBoxes();
    platform::MessageBoxPresenter presenter;
    int answer = 0;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        takeEnvironmentAnswers(s);
        presenter = s.presenter;
        if (s.ending) {
            answer = platform::defaultMessageBoxAnswer(type);
            presenter = nullptr;
        } else if (!s.environmentAnswers.empty()) {
            // Answered for the whole program from outside: no box is shown.
            answer = s.environmentAnswers.front();
            s.environmentAnswers.pop_front();
            presenter = nullptr;
        } else if (!presenter) {
            if (!s.script.empty()) {
                answer = s.script.front();
                s.script.pop_front();
            } else {
                answer = platform::defaultMessageBoxAnswer(type);
            }
        }
    }
    const char* debug = std::getenv("VELMORA_DEBUG");
    if (presenter) {
        answer = presenter(owner, textBytes, captionBytes, type);
        if (answer == 0) {
            // It could not be shown (no display): the player still reads it.
            answer = platform::defaultMessageBoxAnswer(type);
            printBox(captionBytes, textBytes, type, answer);
        }
    } else if (debug && *debug) {
        printBox(captionBytes, textBytes, type, answer);
    }
    std::lock_guard<std::mutex> guard(s.lock);
    s.records.push_back(platform::MessageBoxRecord{owner, textBytes, captionBytes, type, answer});
    return answer;
}
