// The Diagnostic base: owned copies of the source and message texts, and the
// message box that shows them.
#include "vr/Diagnostic.h"

#include <cstring>
#include <new>

#include "platform/msgbox.h"

namespace {

// Nothing in this family throws: a copy that cannot be made is null.
char* copyText(const char* text)
{
    // Gives null both for null text and for a failed allocation, so callers cannot tell the two
    // apart.
    if (text == nullptr) {
        return nullptr;
    }
    const std::size_t size = std::strlen(text) + 1;
    char* copy = new (std::nothrow) char[size];
    if (copy != nullptr) {
        std::memcpy(copy, text, size);
    }
    return copy;
}

} // namespace

Diagnostic::Diagnostic(const char* title, const char* message)
    : titleText(copyText(title)), messageText(copyText(message))
{
}

Diagnostic::Diagnostic(const Diagnostic& other)
    : titleText(copyText(other.titleText)), messageText(copyText(other.messageText))
{
}

Diagnostic& Diagnostic::operator=(const Diagnostic& other)
{
    // Both copies are made before the old texts are freed. A copy that fails leaves that text null
    // instead of throwing.
    if (this != &other) {
        char* title = copyText(other.titleText);
        char* message = copyText(other.messageText);
        delete[] titleText;
        delete[] messageText;
        titleText = title;
        messageText = message;
    }
    return *this;
}

Diagnostic::~Diagnostic()
{
    delete[] titleText;
    delete[] messageText;
}

// show() goes through this method, so a class that replaces show(HWND) changes both. The result is
// the button code MessageBoxA returns.
int Diagnostic::show(HWND owner)
{
    return MessageBoxA(owner, messageText, titleText, MB_SETFOREGROUND | MB_TASKMODAL);
}

int Diagnostic::show()
{
    return show(nullptr);
}

const char* Diagnostic::title() const
{
    return titleText;
}

void Diagnostic::setTitle(const char* text)
{
    // A null text leaves the title as it was; it does not clear it.
    if (text == nullptr) {
        return;
    }
    delete[] titleText;
    titleText = copyText(text);
}

const char* Diagnostic::message() const
{
    return messageText;
}

void Diagnostic::setMessage(const char* text)
{
    if (text == nullptr) {
        return;
    }
    delete[] messageText;
    messageText = copyText(text);
}

// Example: "abc" plus "de" takes 3 + 2 + 1 = 6 bytes, zero included. A null or empty addition, or
// a failed allocation, leaves the message as it was.
void Diagnostic::appendMessage(const char* text)
{
    if (text == nullptr || *text == '\0') {
        return;
    }
    const std::size_t oldLength = messageText != nullptr ? std::strlen(messageText) : 0;
    const std::size_t addLength = std::strlen(text);
    char* combined = new (std::nothrow) char[oldLength + addLength + 1];
    if (combined == nullptr) {
        return;
    }
    if (oldLength != 0) {
        std::memcpy(combined, messageText, oldLength);
    }
    std::memcpy(combined + oldLength, text, addLength + 1);
    // setMessage copies the text, so an override sees the whole new message.
    setMessage(combined);
    delete[] combined;
}
