/*
 * A child window that hosts an MCI movie window. The file is named before the window is created.
 * The movie is opened in onCreated at movieX, movieY, and two user messages start and stop it.
 * When playback notifies, the view posts a space key-down to its parent and sets `movieDone`.
 */
#include "vr/VrAviView.h"

#include "platform/modules.h"
#include "vr/VrPathName.h"

VrAviView::VrAviView(HWND parentWindow, const char* windowName, const RECT& at)
    : VrChildWindow(parentWindow, windowName, at), movieX(0), movieY(0)
{
    movieDone.create(TRUE, TRUE);
}

VrAviView::~VrAviView() { movie.close(); }

void VrAviView::setFile(const char* fileName)
{
    VrPathName path;
    path.set(fileName);
    // Keeps the path as VrPathName built it.
    movieFile = path.path;
}

void VrAviView::close() { movie.close(); }

int VrAviView::kind() { return kVrAviView; }
UINT VrAviView::classStyle() { return CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS; }
HBRUSH VrAviView::background() { return nullptr; }
LPCSTR VrAviView::className() { return "VrAviView"; }
LPCSTR VrAviView::title() { return "VrAviView"; }

void VrAviView::onCreated()
{
    // Makes this window the movie's owner, so play notifications come back here.
    movie.owner = handle;
    movie.instance = GetModuleHandleA(nullptr);
    movie.open(movieFile.text(), movieX, movieY);
}

LRESULT VrAviView::onUser(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kVrAviPlayMessage) {
        movie.play();
        return 0;
    }
    if (message == kVrAviStopMessage) {
        movie.stop();
        return 0;
    }
    // Other user messages go on unhandled.
    return passOn(message, wParam, lParam);
}

LRESULT VrAviView::onMciNotify(WPARAM, LPARAM)
{
    HWND parentWindow = handle != nullptr ? GetParent(handle) : nullptr;
    // The parent sees the space key as though the user pressed it.
    if (parentWindow != nullptr)
        PostMessageA(parentWindow, WM_KEYDOWN, VK_SPACE, 0);
    movieDone.set();
    return 0;
}
