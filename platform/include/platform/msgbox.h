// Message boxes. MessageBoxA goes to the active back end: the SDL back end
// shows a box the platform draws itself (drawMessageBox), modal to the game
// while the game's windows go on painting; the headless back end (the default in tests) records the
// box and answers from a script, or with the default answer: OK for a box
// with only OK, Cancel where there is a Cancel button, No for Yes/No.
// VELMORA_BOX_ANSWERS ("6,1": IDYES, then IDOK) answers the program's first
// boxes in any back end without showing them, for tests of the real program.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/api.h"
#include "platform/backend.h"
#include "platform/win32_types.h"

#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_ABORTRETRYIGNORE 0x00000002u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_RETRYCANCEL 0x00000005u
#define MB_TYPEMASK 0x0000000Fu
#define MB_ICONHAND 0x00000010u
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONEXCLAMATION 0x00000030u
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONASTERISK 0x00000040u
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_DEFBUTTON2 0x00000100u
#define MB_APPLMODAL 0x00000000u
#define MB_SYSTEMMODAL 0x00001000u
#define MB_TASKMODAL 0x00002000u
#define MB_SETFOREGROUND 0x00010000u
#define MB_TOPMOST 0x00040000u

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

VR_API int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

namespace platform {

struct MessageBoxRecord {
    HWND owner;
    std::string text;     // as given (code page 932)
    std::string caption;  // as given (code page 932)
    UINT type;
    int answer;
    std::string textUtf8() const;
    std::string captionUtf8() const;
};

// What a back end does with a box. The function must be callable from any
// thread and return the button chosen, or 0 when the box cannot be shown at
// all (no display): MessageBoxA then writes the box to standard error, in
// UTF-8, and takes the default answer.
using MessageBoxPresenter = std::function<int(HWND owner, const std::string& text, const std::string& caption,
                                              UINT type)>;
// `closeAll`, when given, answers every box the presenter shows at the
// moment (closeMessageBoxes).
VR_API void setMessageBoxPresenter(MessageBoxPresenter presenter,
                                   std::function<void()> closeAll = {});  // empty: headless
VR_API int defaultMessageBoxAnswer(UINT type);
// The process is asked to end: closes every box on screen as Escape would
// (with the default answer where Escape does nothing), and answers every
// later box so at once, without showing it (it is still recorded).
VR_API void closeMessageBoxes();

// One button of a drawn box; its rectangle in the box's client area.
struct MessageBoxButton {
    int id;    // IDOK ...
    RECT rect;
    char key;  // the letter that presses it ('Y' for Yes), 0 for none
};

// A box as the platform draws it: its client area with no button marked,
// its buttons left to right, the one Enter presses at first, and the answer
// Escape gives (0: none; the box must be answered with a button).
struct MessageBoxPicture {
    Frame picture;
    std::vector<MessageBoxButton> buttons;
    std::size_t defaultButton = 0;
    int escapeAnswer = 0;
};
// Lays out and draws a box of code page 932 text in the game's faces: the
// icon of the MB_ICON flag, the text wrapped to a readable width, the
// buttons of the MB_ type centred at the bottom.
VR_API MessageBoxPicture drawMessageBox(const std::string& text, UINT type);
// The picture with button `focused` marked as the one Enter presses.
VR_API Frame messageBoxWithFocus(const MessageBoxPicture& box, std::size_t focused);

namespace headless {
// Answers given to the next boxes, in order; after them the default answer.
VR_API void scriptMessageBoxAnswers(std::vector<int> answers);
// Every box shown since the last clear, in order.
VR_API std::vector<MessageBoxRecord> messageBoxes();
// Forgets the boxes shown, and that the process was asked to end (a test
// runs the program again).
VR_API void clearMessageBoxes();
} // namespace headless

} // namespace platform
