// The headless message boxes for the length of a test: no presenter, no
// scripted answers, no boxes recorded and no request to end (after which
// every box is answered at once) when the object is made, and again when
// it goes, whatever the test scripted, showed or asked for.
#pragma once

#include "platform/msgbox.h"

namespace vrtest {

class MessageBoxScope {
public:
    MessageBoxScope() { reset(); }
    ~MessageBoxScope() { reset(); }
    MessageBoxScope(const MessageBoxScope&) = delete;
    MessageBoxScope& operator=(const MessageBoxScope&) = delete;

private:
    static void reset()
    {
        platform::setMessageBoxPresenter({});
        platform::headless::scriptMessageBoxAnswers({});
        platform::headless::clearMessageBoxes();
    }
};

} // namespace vrtest
