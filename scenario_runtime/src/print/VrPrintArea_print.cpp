// VrPrintArea: laying a text out - replacements, lines, breaking, centring,
// outlines, paging - and the sound or animation that goes with it.
#include <algorithm>

#include "platform/text.h"
#include "vr/VrMbcs.h"
#include "vr/VrPrintArea.h"
#include "vr/VrWave.h"

// The scene-side animation operations live with the animation areas.
void vrPlayPrintAnimation(VrAnimationArea* animation);
void vrStopPrintAnimation(VrAnimationArea* animation);

// Returns how many bytes fit in maxWidth and sets width to their drawn width. It returns 0 when
// maxWidth is not positive, or, with no face, when hdc is null or the extent call fails.
int VrPrintArea::fitBytes(const char* text, int count, int maxWidth, int& width)
{
    width = 0;
    if (maxWidth <= 0) {
        return 0;
    }
    if (face != nullptr) {
        return face->fit(*this, text, count, maxWidth, width);
    }
    int fit = 0;
    SIZE size{};
    if (hdc == nullptr || !GetTextExtentExPointA(hdc, text, count, maxWidth, &fit, nullptr, &size)) {
        return 0;
    }
    // No double-byte character is split.
    int whole = 0;
    // With two single-byte then two double-byte characters and fit 5, whole goes 0, 1, 2, 4 and
    // stops there, since the next character would end at byte 6.
    while (whole < fit) {
        const int n = vr::mbcs::charLength(text + whole);
        if (whole + n > fit) {
            break;
        }
        whole += n;
    }
    width = textWidth(text, whole);
    return whole;
}

int VrPrintArea::textWidth(const char* text, int count)
{
    if (face != nullptr) {
        return face->width(*this, text, count);
    }
    SIZE size{};
    if (hdc == nullptr || count <= 0 || !GetTextExtentPoint32A(hdc, text, count, &size)) {
        return 0;
    }
    return size.cx;
}

void VrPrintArea::textOut(int x, int y, const char* text, int count)
{
    if (face != nullptr) {
        face->textOut(*this, x, y, text, count);
    } else if (glyphMode == 0) {
        TextOutA(hdc, x, y, text, count);
    } else {
        glyphOut(x, y, text, count);
    }
}

// Draws at position without moving it. With FLAG_OUTLINE, four copies shifted one pixel left,
// right, up and down are drawn first in outlineColour, so the main colour lies on top.
void VrPrintArea::drawPiece(const char* text, int count)
{
    SurfaceHeld held(*this);
    const int x = position.x;
    const int y = position.y;
    if ((flags & FLAG_OUTLINE) != 0) {
        const COLORREF previous = textColour;
        textColour = outlineColour;
        if (hdc != nullptr) {
            SetTextColor(hdc, outlineColour);
        }
        textOut(x - 1, y, text, count);
        textOut(x + 1, y, text, count);
        textOut(x, y - 1, text, count);
        textOut(x, y + 1, text, count);
        textColour = previous;
        if (hdc != nullptr) {
            SetTextColor(hdc, previous);
        }
    }
    textOut(x, y, text, count);
}

void VrPrintArea::newLine(VrHitret* wait)
{
    position.x = area.left + indent;
    position.y += lineHeight;
    if (position.x < area.left || position.x >= area.right || area.height() <= 0) {
        warnIndent();
    }
    // Rows y to y + lineHeight - 1 must all lie inside the area, and the sum is taken in long long
    // so it cannot overflow int. With top 0, bottom 100 and lineHeight 20, y 80 ends on row 99 and
    // fits, while y 100 pages.
    const long long lastRow = static_cast<long long>(position.y) + lineHeight - 1;
    if (position.x >= area.left && position.x < area.right && lastRow >= area.top && lastRow < area.bottom &&
        position.y >= area.top) {
        return;
    }
    // The page is full.
    refresh();
    (wait != nullptr ? wait : &hitret)->setup(area, window, hitretTime);
    clear(0, 1);
    position.y = area.top;
}

void VrPrintArea::print(const char* text, VrHitret* wait, const char* waveFile, VrAnimationArea* animation,
                        int waitAtEnd)
{
    // lock is held for the whole call and is left on every exit, the rethrow included.
    lock.enter();
    if (surface == nullptr) {
        lock.leave();
        return;
    }
    beginDraw();
    bool soundStarted = false;
    bool animationStarted = false;
    // Stops whichever one was started and clears both flags, so a second call does nothing.
    auto stopSoundOrAnimation = [&] {
        if (soundStarted) {
            wave->stopChannel(0);
        } else if (animationStarted) {
            vrStopPrintAnimation(animation);
        }
        soundStarted = animationStarted = false;
    };
    try {
        if (glyphMode != 0 && colourBase >= 0 && colourBase < 256) {
            RGBQUAD levels[16];
            const RGBQUAD c{GetBValue(textColour), GetGValue(textColour), GetRValue(textColour), 0};
            std::fill(std::begin(levels), std::end(levels), c);
            SurfaceHeld held(*this);
            surface->copyColors(levels, colourBase, 0, 16);
        }
        // Sound wins: the animation is handed to play, not to vrPlayPrintAnimation.
        if (wave != nullptr && wave->layers != nullptr && waveFile != nullptr) {
            wave->play(0, waveFile, animation, 1);
            soundStarted = true;
        } else if (animation != nullptr) {
            vrPlayPrintAnimation(animation);
            animationStarted = true;
        }

        VrString work;
        work.create(VrString::kDefaultBlockSize, text);
        replacements.forEach([&work](VrTextReplacement* pair) {
            work.replace(pair->text.text(), pair->replacement.text());
            return 1;
        });
        VrHitret* pageWait = wait != nullptr ? wait : &hitret;

        for (const char* p = work.text(); *p == '\n'; ++p) {
            newLine(pageWait);
        }
        work.cursor = work.buffer->text;
        bool stop = false;
        VrString line;
        while (!stop && work.nextToken(line, "\n", 0) != nullptr) {
            const char* p = line.text();
            int remaining = line.length();
            while (remaining > 0) {
                // Room left on this line: right 600, indent 20, rightMargin 10 and x 100 leave
                // 470.
                const int available = area.right - indent - rightMargin - position.x;
                int width = 0;
                int fit = fitBytes(p, remaining, available, width);
                // Only what fits of the first overflowing line is drawn; stop then skips that
                // line's newline and ends the outer loop.
                if ((flags & FLAG_ONE_LINE) != 0 && fit > 0 && fit < remaining) {
                    remaining = fit;
                    stop = true;
                }
                if (fit == 0) {
                    if (position.x <= area.left + indent) {
                        // Not one character fits on an empty line: it is
                        // drawn anyway (clipped) rather than paging for ever.
                        fit = vr::mbcs::charLength(p);
                    } else {
                        newLine(pageWait);
                        continue;
                    }
                }
                // Characters in breakChars may not start the next line. Going back from the first
                // byte that doesn't fit, the break characters and the one character before them
                // move down. With abc followed by a break character and fit 3, q steps back to c
                // and only ab is drawn. A run of break characters reaching p keeps the cut at fit.
                if (fit < remaining) {
                    const char* q = p + fit;
                    while (q != p && vr::mbcs::inSet(q, breakChars.text())) {
                        q = CharPrevA(p, q);
                    }
                    const int piece = q == p ? fit : static_cast<int>(q - p);
                    drawPiece(p, piece);
                    p += piece;
                    remaining -= piece;
                    newLine(pageWait);
                } else {
                    const int restWidth = textWidth(p, remaining);
                    // Only a line's last piece is centred, over the full area width: left 0, right
                    // 640 and width 200 give x 220. Text wider than the area keeps its x.
                    if ((flags & FLAG_CENTRE) != 0) {
                        const int t = (area.right - area.left - restWidth) / 2;
                        if (t > 0) {
                            position.x = area.left + t;
                        }
                    }
                    drawPiece(p, remaining);
                    position.x += restWidth;
                    remaining = 0;
                }
            }
            // A line feed follows only when the token ended on a newline, so text without a final
            // newline leaves the position mid-line for the next print.
            if (!stop && *work.cursor == '\n') {
                newLine(pageWait);
            }
        }
        refresh();
        // Sound or animation plays through the wait and is stopped after it; without waitAtEnd it
        // is still running when print returns.
        if (waitAtEnd != 0 && window != nullptr) {
            pageWait->setup(area, window, hitretTime);
            stopSoundOrAnimation();
            home();
            clear(1, 1);
        }
        if ((flags & FLAG_HOME_AFTER_TEXT) != 0) {
            home();
        }
    } catch (...) {
        stopSoundOrAnimation();
        endDraw();
        lock.leave();
        throw;
    }
    endDraw();
    lock.leave();
}
