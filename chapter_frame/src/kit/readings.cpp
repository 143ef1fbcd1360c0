// The scene kit's alone tests and wordings, and the observer they tell how
// they read.
#include <atomic>

#include "frame/kit.h"

namespace vrkit {

namespace {

// Held atomically, so the observer can be swapped while readings are made; null means no one is
// told.
std::atomic<ReadingObserver> readingObserver{nullptr};

void told(VrScenario* c, Reading reading, const char* text = nullptr)
{
    if (ReadingObserver observer = readingObserver.load())
        observer(c, reading, text);
}

// AloneTest::one needs isAlone to answer exactly 1; any other test accepts any nonzero answer. The
// inner reading also notifies the observer.
bool readAlone(VrScenario* c, const VrCharList& ids, AloneTest test)
{
    return test == AloneTest::one ? alone(c, ids) : aloneAnyAnswer(c, ids);
}

} // namespace

void observeReadings(ReadingObserver observer) { readingObserver.store(observer); }

bool alone(VrScenario* c, const VrCharList& ids)
{
    const bool yes = isAlone(c, ids) == 1;
    told(c, Reading::alone);
    return yes;
}

bool aloneAnyAnswer(VrScenario* c, const VrCharList& ids)
{
    const bool yes = isAlone(c, ids) != 0;
    told(c, Reading::anyAnswer);
    return yes;
}

// Present means isAlone answers 0 for a list holding only this id.
bool present(VrScenario* c, int id)
{
    const bool yes = isAlone(c, {id}) == 0;
    told(c, Reading::present);
    return yes;
}

// When the party reads as alone, the alone pages are shown and 0 is returned. Otherwise the pick
// uses pickIds, falling back to ids when pickIds is empty.
int aloneElsePick(VrScenario* c, const AloneElsePick& how)
{
    if (readAlone(c, how.ids, how.test)) {
        talk(c, how.alone);
        return 0;
    }
    const VrCharList& ids = how.pickIds.begin() == how.pickIds.end() ? how.ids : how.pickIds;
    return pickReply(c, ids, how.replies);
}

bool aloneWording(VrScenario* c, const VrCharList& ids, AloneTest test)
{
    // The observer is told twice, in order: first the inner alone reading, then which wording was
    // chosen.
    const bool yes = readAlone(c, ids, test);
    told(c, yes ? Reading::aloneWording : Reading::groupWording);
    return yes;
}

const char* worded(VrScenario* c, const VrCharList& ids, const char* aloneText, const char* groupText, AloneTest test)
{
    const bool yes = readAlone(c, ids, test);
    const char* text = yes ? aloneText : groupText;
    told(c, yes ? Reading::aloneWording : Reading::groupWording, text);
    return text;
}

// Nothing is read from the scenario here; only the choice and its text are told.
const char* wordedBy(VrScenario* c, bool reading, const char* ifText, const char* elseText)
{
    const char* text = reading ? ifText : elseText;
    told(c, reading ? Reading::ifWording : Reading::elseWording, text);
    return text;
}

} // namespace vrkit
