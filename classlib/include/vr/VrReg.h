// Register arrays: the game state that scenes and the outside module share
// by number. VrReg holds signed 32-bit integers, VrStrReg strings. A bad
// register number never stops the game: it is reported in a task-modal box
// and register 0 is used instead (an array never created gets one element
// first).
//
// Saved forms (little-endian, behind the class tag as a saved string):
//   VrReg:    "VrReg",    uint32 count, count x int32
//   VrStrReg: "VrStrReg", uint32 count, count x saved string
// A form is taken whole or not at all: a count the file cannot hold, a short
// file or a Cancel in VrFile's box leaves the registers as they were.
//
// Registers carry no lock; a single 32-bit register is read or written whole.
#pragma once

#include "platform/api.h"
#include "platform/win32_types.h"
#include "vr/VrString.h"

class VrFile;

class VR_API VrRegBase {
public:
    virtual ~VrRegBase();
    virtual void write(VrFile& file) = 0;
    virtual void read(VrFile& file) = 0;
};

class VR_API VrReg : public VrRegBase {
public:
    VrReg();
    ~VrReg() override;
    VrReg(const VrReg&) = delete;
    VrReg& operator=(const VrReg&) = delete;

    // Nothing for the tagged form when the file is not open.
    void write(VrFile& file) override;
    // Takes the form only when the next tag is "VrReg"; otherwise the
    // registers and the file position are unchanged. A form that cannot be
    // taken whole puts the file back where the tag began.
    void read(VrFile& file) override;

    // n <= 0 keeps the array. Otherwise n zeros replace it; when they cannot
    // be had the array is gone (count 0) and NotEnoughMemoryException
    // ("VrReg - create") is thrown.
    void create(int n);
    void free();
    // Register n, or register 0 after the box for a bad number.
    LONG* item(int n);

    LONG* items;  // null before the first create
    LONG count;
};

class VR_API VrStrReg : public VrRegBase {
public:
    VrStrReg();
    ~VrStrReg() override;
    VrStrReg(const VrStrReg&) = delete;
    VrStrReg& operator=(const VrStrReg&) = delete;

    void write(VrFile& file) override;
    // As VrReg::read, with the tag "VrStrReg".
    void read(VrFile& file) override;

    // n empty strings (block size 256); failure: "VrStrReg - create".
    void create(int n);
    void free();
    VrString* item(int n);

    VrString* items;  // array form (element count ahead); null before create
    LONG count;
};
