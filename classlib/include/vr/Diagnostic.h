// The engine's exception family. Every failure the engine cannot repair is
// thrown by value as a Diagnostic (or a class derived from it) and caught by
// reference. A source text ("VrString - create()") says where it happened and
// a message text is for the player.
//
// The family lives in libvr.so with default visibility: a scenario library
// built with hidden visibility throws the same class the host catches, and
// the host's call of show() runs the thrower's override.
#pragma once

#include "platform/api.h"
#include "platform/win32_types.h"

class VR_API Diagnostic {
public:
    // Both texts are copied; a copy that cannot be made leaves that text null.
    Diagnostic(const char* title, const char* message);
    // The copy owns its own texts, so it outlives the exception it came from.
    Diagnostic(const Diagnostic& other);
    Diagnostic& operator=(const Diagnostic& other);
    virtual ~Diagnostic();

    // A task-modal box owned by `owner` (null: no owner), caption the source
    // text, text the message; returns the box's answer.
    virtual int show(HWND owner);
    // show(nullptr), through the override.
    virtual int show();

    virtual const char* title() const;
    // Null changes nothing; else the text is copied (a failed copy leaves
    // the title null).
    virtual void setTitle(const char* text);
    virtual const char* message() const;
    virtual void setMessage(const char* text);
    // Null or empty changes nothing; else message + text goes through the
    // overridable setMessage. Nothing changes when the text cannot be built.
    virtual void appendMessage(const char* text);

protected:
    char* titleText;    // owned heap copy of the source text
    char* messageText;  // owned heap copy of the message text
};

// Thrown by every engine operation whose allocation returned nothing; the
// source names the operation ("VrVector - increase").
class VR_API NotEnoughMemoryException : public Diagnostic {
public:
    explicit NotEnoughMemoryException(const char* source);
    ~NotEnoughMemoryException() override;
    using Diagnostic::show;
};

// A bit number at or beyond a bit set's size.
class VR_API OutOfBoundException : public Diagnostic {
public:
    OutOfBoundException();
    ~OutOfBoundException() override;
    using Diagnostic::show;
};

// A scenario library that cannot be loaded; the message is its name.
class VR_API CannotLoadException : public Diagnostic {
public:
    explicit CannotLoadException(const char* libraryName);
    ~CannotLoadException() override;
    using Diagnostic::show;
};

// File failures the user chose not to retry; the message is the file's path.
class VR_API CannotOpenException : public Diagnostic {
public:
    explicit CannotOpenException(const char* path);
    ~CannotOpenException() override;
    using Diagnostic::show;
};

class VR_API CannotReadException : public Diagnostic {
public:
    explicit CannotReadException(const char* path);
    ~CannotReadException() override;
    using Diagnostic::show;
};

class VR_API CannotWriteException : public Diagnostic {
public:
    explicit CannotWriteException(const char* path);
    ~CannotWriteException() override;
    using Diagnostic::show;
};

// Unwinds a running scene once the player has confirmed quitting. The host
// shows every Diagnostic that leaves a scene; this one shows nothing and only
// waits 200 ms, so the quit ends the scenario without a further box.
class VR_API ExitScenarioException : public Diagnostic {
public:
    ExitScenarioException();
    ~ExitScenarioException() override;
    int show(HWND owner) override;
    using Diagnostic::show;
};

// Ends a skippable timed sequence; always caught by the sequence itself.
class VR_API AbortDemoException : public Diagnostic {
public:
    AbortDemoException();
    ~AbortDemoException() override;
    using Diagnostic::show;
};
