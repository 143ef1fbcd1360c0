// VrViewport's text input: typed characters (one byte), input-method
// characters (two bytes), Backspace over whole characters, and the caret that
// follows the text while the viewport has the focus.
#include <string>

#include "platform/text.h"
#include "vr/VrViewport.h"

namespace {

// The extent of the text in `font` on the window's DC; 0 by 0 without a
// window.
SIZE measure(HWND window, HFONT font, const VrString& text)
{
    // Zero size without a window or DC, so afterTextChange falls back to caretHeight for the
    // height and to coverWidth for the width.
    SIZE size{0, 0};
    if (window == nullptr)
        return size;
    HDC dc = GetDC(window);
    if (dc == nullptr)
        return size;
    // The old font is selected back before the DC is released.
    HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
    GetTextExtentPoint32A(dc, text.text(), text.length(), &size);
    if (old != nullptr)
        SelectObject(dc, old);
    ReleaseDC(window, dc);
    return size;
}

} // namespace

// Repaints from the text's start across the wider of text width plus extraWidth and coverWidth,
// then moves the caret to the text's end. Example: text 40 wide with extraWidth 8 repaints 48;
// after a Backspace leaves 30 with coverWidth 48, it still repaints 48, painting over the removed
// character.
void VrViewport::afterTextChange(int extraWidth, int coverWidth)
{
    const SIZE size = measure(handle, font.font, text);
    HideCaret(handle);
    const int width = size.cx + extraWidth > coverWidth ? size.cx + extraWidth : coverWidth;
    repaintArea(textX, textY, width, size.cy != 0 ? size.cy : caretHeight, FALSE);
    caretX = textX + size.cx;
    caret.setPos(caretX, caretY);
    ShowCaret(handle);
}

LRESULT VrViewport::onChar(WPARAM wParam, LPARAM lParam)
{
    // The lock is taken before inputActive is read, and every path leaves it; while input is
    // inactive the character goes to the base class.
    textLock.enter();
    if (inputActive == 0) {
        textLock.leave();
        return VrChildWindow::onChar(wParam, lParam);
    }
    const unsigned code = static_cast<unsigned>(wParam);
    bool changed = false;
    int coverWidth = 0;
    // Code 8 is Backspace; CharPrevA steps back over a whole double-byte character, so both its
    // bytes go. Backspace on empty text changes nothing.
    if (code == 8) {
        if (text.length() > 0) {
            // A removed character wider than one cell (a double-byte one)
            // must be painted over whole.
            coverWidth = measure(handle, font.font, text).cx;
            const char* start = text.text();
            const char* last = CharPrevA(start, start + text.length());
            const std::string kept(start, static_cast<size_t>(last - start));
            text.create(VrString::kDefaultBlockSize, kept.c_str());
            changed = true;
        }
    } else if (code >= 32 && text.length() < maxLength) {
        const char one[2] = {static_cast<char>(code & 0xFF), '\0'};
        text.appendCount(one, 1);
        changed = true;
    }
    if (changed)
        afterTextChange(charWidth, coverWidth);
    textLock.leave();
    return 0;
}

LRESULT VrViewport::onImeChar(WPARAM wParam, LPARAM lParam)
{
    // The high byte carries a double-byte lead byte; any other character is re-sent as WM_CHAR so
    // onChar handles it.
    const BYTE high = static_cast<BYTE>((wParam >> 8) & 0xFF);
    if (!IsDBCSLeadByte(high)) {
        if (handle != nullptr)
            SendMessageA(handle, WM_CHAR, wParam, lParam);
        return 0;
    }
    textLock.enter();
    // Both bytes go in only while at least two bytes of room remain under maxLength.
    if (inputActive != 0 && text.length() < maxLength - 1) {
        const char pair[3] = {static_cast<char>(high), static_cast<char>(wParam & 0xFF), '\0'};
        text.appendCount(pair, 2);
        afterTextChange(0, 0);
    }
    textLock.leave();
    return 0;
}

LRESULT VrViewport::onSetFocus(WPARAM, LPARAM)
{
    textLock.enter();
    // caretShown keeps repeated focus messages from creating a second caret.
    if (caretShown == 0) {
        caret.create(handle, caretWidth, caretHeight, nullptr);
        caret.setPos(caretX, caretY);
        ShowCaret(handle);
        caretShown = 1;
    }
    textLock.leave();
    return 0;
}

LRESULT VrViewport::onKillFocus(WPARAM, LPARAM)
{
    textLock.enter();
    if (caretShown != 0) {
        // The caret's place is saved so the next onSetFocus puts it back there.
        const VrPoint& at = caret.position();
        caretX = at.x;
        caretY = at.y;
        HideCaret(handle);
        caret.destroy();
        caretShown = 0;
    }
    textLock.leave();
    return 0;
}

VrString VrViewport::endTextInput()
{
    if (inputActive != 0) {
        // Sent directly so onKillFocus destroys the caret before input is closed.
        if (handle != nullptr && IsWindow(handle))
            SendMessageA(handle, WM_KILLFOCUS, 0, 0);
        textLock.enter();
        inputActive = 0;
        textLock.leave();
        repaintArea(textX, textY, charWidth * text.length(), caretHeight, FALSE);
    }
    // The text is returned even when input was already inactive.
    return text;
}
