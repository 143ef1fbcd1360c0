// Movies: the animation control (window class "SysAnimate32") and the MCI
// movie window (MCIWndCreateA). Both read AVI clips of uncompressed (8, 24
// or 32-bit) or RLE8 frames and show their frames on the one clock, from
// timers of their own window (virtual time in tests).
#pragma once

#include "platform/api.h"
#include "platform/mm.h"
#include "platform/user.h"

// ---- the animation control -------------------------------------------------------------
#define ANIMATE_CLASSA "SysAnimate32"

// Styles: centre the clip in the window (else the window takes the clip's
// size), play as soon as a clip is opened. ACS_TRANSPARENT and ACS_TIMER are
// accepted; frames are always drawn whole and timed by the window's timer.
#define ACS_CENTER 0x0001u
#define ACS_TRANSPARENT 0x0002u
#define ACS_AUTOPLAY 0x0004u
#define ACS_TIMER 0x0008u

// wParam: the module whose "AVI" resource is meant (null: the program);
// lParam: a resource id (MAKEINTRESOURCEA), a resource name or a file name,
// or 0 to close the clip. TRUE when a clip is open afterwards (or closed).
#define ACM_OPENA (WM_USER + 100)
// wParam: times to play (-1: for ever); lParam: first frame in the low word,
// last frame in the high word (0xFFFF: the clip's last). A first frame past
// the clip plays from frame 0. TRUE when a clip is open.
#define ACM_PLAY (WM_USER + 101)
#define ACM_STOP (WM_USER + 102)

// ---- the MCI movie window -------------------------------------------------------------
#define MCIWNDF_NOPLAYBAR 0x0002u
#define MCIWNDF_NOMENU 0x0008u
#define MCIWNDF_NOTIFYSIZE 0x0400u
#define MCIWNDF_NOTIFYMEDIA 0x0880u

// Answers the window's MCI device (0 when none).
#define MCIWNDM_GETDEVICEID (WM_USER + 100)

// A child (or popup) window of the movie's size at (0, 0) of `parent`,
// showing its first frame, with an MCI device that `mciSendCommandA` drives:
// MCI_PLAY (from the present frame to the end; with MCI_NOTIFY the callback
// window gets MM_MCINOTIFY when it ends), MCI_STOP, MCI_CLOSE. MCI_CLOSE sent
// to the window closes its device. Null when the file is no movie the layer
// can play.
VR_API HWND MCIWndCreateA(HWND parent, HINSTANCE instance, DWORD style, LPCSTR file);
