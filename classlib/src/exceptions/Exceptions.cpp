// The derived classes of the family: fixed source and message texts. Each
// destructor is defined here so that the class's table and type information
// are emitted once, in libvr.so.
#include "vr/Diagnostic.h"

#include "platform/kernel.h"

namespace {
const char kNoMemory[] = "メモリが足りません！";
} // namespace

NotEnoughMemoryException::NotEnoughMemoryException(const char* source) : Diagnostic(source, kNoMemory) {}
NotEnoughMemoryException::~NotEnoughMemoryException() = default;

OutOfBoundException::OutOfBoundException() : Diagnostic("VrBit", "添え字が適正な範囲を超えています") {}
OutOfBoundException::~OutOfBoundException() = default;

CannotLoadException::CannotLoadException(const char* libraryName) : Diagnostic("VrNimbra - load", libraryName) {}
CannotLoadException::~CannotLoadException() = default;

CannotOpenException::CannotOpenException(const char* path) : Diagnostic("cannot open", path) {}
CannotOpenException::~CannotOpenException() = default;

CannotReadException::CannotReadException(const char* path) : Diagnostic("cannot read", path) {}
CannotReadException::~CannotReadException() = default;

CannotWriteException::CannotWriteException(const char* path) : Diagnostic("cannot write", path) {}
CannotWriteException::~CannotWriteException() = default;

ExitScenarioException::ExitScenarioException() : Diagnostic("ExitNimbraScenario", "シナリオが強制終了されました") {}
ExitScenarioException::~ExitScenarioException() = default;

// The player already confirmed quitting; a short pause instead of a box.
int ExitScenarioException::show(HWND)
{
    Sleep(200);
    return 0;
}

AbortDemoException::AbortDemoException() : Diagnostic("nimbra manager", "abort demo") {}
AbortDemoException::~AbortDemoException() = default;
