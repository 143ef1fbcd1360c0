// VrDrawAnimation (the target of scenario objects of kind 50): a set of
// numbered picture files base0000.ext, base0001.ext, ... of which the first
// is loaded, and their count. Nothing in the game starts its thread; a scene
// reads the frame count and size.
#pragma once

#include "platform/api.h"
#include "vr/VrPathName.h"
#include "vr/VrString.h"
#include "vr/VrThread.h"
#include "vr/VrVSurface.h"

class VR_API VrDrawAnimation {
public:
    VrDrawAnimation();
    // requestStop, then waits for the thread without a time-out.
    virtual ~VrDrawAnimation();
    VrDrawAnimation(const VrDrawAnimation&) = delete;
    VrDrawAnimation& operator=(const VrDrawAnimation&) = delete;

    // A null extension keeps ".bmp" (or the last one given).
    virtual void setFiles(const char* base, const char* newExtension);
    virtual int frameWidth();
    virtual int frameHeight();
    virtual int frames();
    virtual void setExtra(int value);
    virtual int readExtra();
    virtual void setCurrent(int value);
    // Asks a running thread to stop; whether it was running.
    int requestStop();

    // 1 when the file exists; else a box names it and 0.
    static int checkFileExists(const VrPathName& path);

    VrString extension;
    VrPathName path;
    VrVSurface firstFrame;
    int frameCount;
    int current;
    VrThread thread;
    int reserved;
    int stopRequested;
    int extra;
};
