// The common open and save dialogs. The back end (or the headless script)
// only chooses a path; filling the caller's structure is done here, within
// the sizes it announced.
#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>

#include "platform/shell.h"
#include "platform/text.h"

namespace {

// Shared by all threads under `lock`: the presenter set by the host, the queued answers of a
// headless script and a record of every dialog asked for.
struct State {
    std::mutex lock;
    platform::FileDialogPresenter presenter;
    std::deque<std::optional<std::string>> script;
    std::vector<platform::FileDialogRecord> records;
};

State& state()
{
    static State s;
    return s;
}

// Kept per thread, so CommDlgExtendedError reports the last dialog run on the calling thread; each
// run resets it to 0 first.
thread_local DWORD lastDialogError = 0;

std::string textOrEmpty(LPCSTR s) { return s ? s : ""; }

// Offset of the name: behind the last backslash that is not a trail byte.
std::size_t nameOffset(const std::string& path)
{
    std::size_t offset = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto c = static_cast<unsigned char>(path[i]);
        if (IsDBCSLeadByte(c)) {
            ++i;
        } else if (c == '\\' || c == '/' || c == ':') {
            // Forward slashes and drive colons also end a folder part. Example: "C:\a\b.txt" gives
            // 5, the offset of "b".
            offset = i + 1;
        }
    }
    return offset;
}

BOOL fill(OPENFILENAMEA& ofn, std::string path)
{
    std::size_t name = nameOffset(path);
    std::size_t dot = path.rfind('.');
    // The default extension is added only when the name part has no dot; a dot in a folder name
    // does not count. Example: "C:\save.d\slot" with "sav" becomes "C:\save.d\slot.sav".
    if ((dot == std::string::npos || dot < name) && ofn.lpstrDefExt && *ofn.lpstrDefExt) {
        path += '.';
        path += ofn.lpstrDefExt;
        dot = path.rfind('.');
    }
    // The path and its NUL must fit in nMaxFile characters; a longer path fills in nothing but the
    // size hint.
    if (!ofn.lpstrFile || path.size() + 1 > ofn.nMaxFile) {
        // The size the path needs goes into the first two bytes, as callers
        // of this dialog expect.
        if (ofn.lpstrFile && ofn.nMaxFile >= 2) {
            const auto needed = static_cast<WORD>(std::min<std::size_t>(path.size() + 1, 0xFFFF));
            std::memcpy(ofn.lpstrFile, &needed, 2);
        }
        lastDialogError = FNERR_BUFFERTOOSMALL;
        return FALSE;
    }
    std::memcpy(ofn.lpstrFile, path.c_str(), path.size() + 1);
    if (ofn.lpstrFileTitle && ofn.nMaxFileTitle > 0) {
        // The title is cut to fit and always ends in a NUL.
        const std::size_t n = std::min<std::size_t>(path.size() - name, ofn.nMaxFileTitle - 1);
        std::memcpy(ofn.lpstrFileTitle, path.data() + name, n);
        ofn.lpstrFileTitle[n] = '\0';
    }
    // Offsets above 0xFFFF are clamped because the fields are WORDs.
    ofn.nFileOffset = static_cast<WORD>(std::min<std::size_t>(name, 0xFFFF));
    // A name without an extension: the offset of the terminating NUL.
    const std::size_t ext = dot == std::string::npos || dot < name ? path.size() : dot + 1;
    ofn.nFileExtension = static_cast<WORD>(std::min<std::size_t>(ext, 0xFFFF));
    return TRUE;
}

BOOL runDialog(LPOPENFILENAMEA ofn, bool save)
{
    lastDialogError = 0;
    if (!ofn) {
        lastDialogError = CDERR_STRUCTSIZE;
        return FALSE;
    }
    // The record copies the caller's strings at the start; the answer is filled in below.
    platform::FileDialogRecord record{save, ofn->Flags, textOrEmpty(ofn->lpstrTitle),
                                      textOrEmpty(ofn->lpstrInitialDir), textOrEmpty(ofn->lpstrDefExt), std::nullopt};
    platform::FileDialogPresenter presenter;
    {
        State& s = state();
        std::lock_guard<std::mutex> lock(s.lock);
        presenter = s.presenter;
        // A script answer is taken only when no presenter is set, one queued answer per dialog;
        // with neither, the answer stays empty and the dialog reports a cancel.
        if (!presenter && !s.script.empty()) {
            record.answer = std::move(s.script.front());
            s.script.pop_front();
        }
    }
    // The presenter runs outside the lock, so a long-running presenter does not hold up other
    // threads that use this state.
    if (presenter)
        record.answer = presenter(save, *ofn);
    {
        State& s = state();
        std::lock_guard<std::mutex> lock(s.lock);
        s.records.push_back(record);
    }
    // No answer counts as a cancel: FALSE is returned and CommDlgExtendedError stays 0.
    if (!record.answer)
        return FALSE;
    return fill(*ofn, *record.answer);
}

} // namespace

BOOL GetOpenFileNameA(LPOPENFILENAMEA ofn) { return runDialog(ofn, false); }
BOOL GetSaveFileNameA(LPOPENFILENAMEA ofn) { return runDialog(ofn, true); }
DWORD CommDlgExtendedError() { return lastDialogError; }

namespace platform {

void setFileDialogPresenter(FileDialogPresenter presenter)
{
    std::lock_guard<std::mutex> lock(state().lock);
    state().presenter = std::move(presenter);
}

namespace headless {

// Queues one answer for the next dialog run without a presenter; a nullopt answer makes that
// dialog cancel.
void scriptFileDialog(std::optional<std::string> answer)
{
    std::lock_guard<std::mutex> lock(state().lock);
    state().script.push_back(std::move(answer));
}

std::vector<FileDialogRecord> fileDialogs()
{
    std::lock_guard<std::mutex> lock(state().lock);
    // Returns a copy, so the caller can read it while dialogs keep running.
    return state().records;
}

void clearFileDialogs()
{
    std::lock_guard<std::mutex> lock(state().lock);
    state().records.clear();
    state().script.clear();
}

} // namespace headless

} // namespace platform
