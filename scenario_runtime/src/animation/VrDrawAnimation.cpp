// VrDrawAnimation: the numbered picture set.
#include "vr/VrDrawAnimation.h"

#include <cstdio>
#include <string>

#include "platform/files.h"
#include "platform/msgbox.h"

namespace {

// Builds base, then the number padded to four digits, then the extension. For example "walk", 7
// and ".bmp" give "walk0007.bmp". Numbers above 9999 simply print more digits.
std::string numbered(const char* base, int n, const char* extension)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", n);
    return std::string(base) + digits + extension;
}

// True only for a path that exists and is not a directory. A failed attribute query counts as
// missing.
bool exists(const VrPathName& path)
{
    const DWORD attributes = GetFileAttributesA(path.text());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

// The extension defaults to ".bmp". firstFrame is a 16x16 placeholder until setFiles loads frame
// 0.
VrDrawAnimation::VrDrawAnimation()
    : extension(".bmp"), firstFrame(16, 16), frameCount(0), current(0), reserved(0), stopRequested(0), extra(0)
{
}

// Waits only when requestStop found a live thread and raised its stop flag. With no thread running
// there is nothing to wait for.
VrDrawAnimation::~VrDrawAnimation()
{
    if (requestStop() != 0) {
        thread.wait(INFINITE);
    }
}

// Returns 1 when the path is an existing file. Otherwise it shows a task-modal box naming the path
// and saying loading stops, then returns 0.
int VrDrawAnimation::checkFileExists(const VrPathName& path)
{
    if (exists(path)) {
        return 1;
    }
    const std::string text = std::string(path.text()) + "は\n存在しません。読み込み処理を中止します。";
    MessageBoxA(nullptr, text.c_str(), "System Manager - inquire reading", MB_SETFOREGROUND | MB_TASKMODAL);
    return 0;
}

// A null extension keeps the previous one. The base is stored even when it is null, and a null
// base then ends the call before any file is touched.
void VrDrawAnimation::setFiles(const char* base, const char* newExtension)
{
    if (newExtension != nullptr) {
        extension.create(VrString::kDefaultBlockSize, newExtension);
    }
    path.set(base);
    if (base == nullptr) {
        return;
    }
    // Frame 0 must exist, and it is the only frame loaded; it supplies frameWidth and frameHeight.
    VrPathName name;
    name.set(numbered(base, 0, extension.text()).c_str());
    if (checkFileExists(name) == 0) {
        return;
    }
    firstFrame.loadFile(name);
    // Counts consecutive numbered files from 1, and the first gap ends the count. Example: files
    // 0, 1, 2 and 4 exist; n=3 is missing, so frameCount is 3.
    int n = 1;
    for (;; ++n) {
        VrPathName next;
        next.set(numbered(base, n, extension.text()).c_str());
        if (!exists(next)) {
            break;
        }
    }
    frameCount = n;
}

int VrDrawAnimation::frameWidth() { return firstFrame.width(); }
int VrDrawAnimation::frameHeight() { return firstFrame.height(); }
int VrDrawAnimation::frames() { return frameCount; }
void VrDrawAnimation::setExtra(int value) { extra = value; }
int VrDrawAnimation::readExtra() { return extra; }
void VrDrawAnimation::setCurrent(int value) { current = value; }

// Only raises the flag for the thread to see. Returns 1 when a live thread was asked to stop and 0
// when none runs; in that case the flag is left as it was.
int VrDrawAnimation::requestStop()
{
    if (!thread.isAlive()) {
        return 0;
    }
    stopRequested = 1;
    return 1;
}
