// Talk pages and the choice list.
#include "command_call.h"
#include "vr/VrScenario.h"

using vrkit::reg;
using vrframe::setText;

void charaTalkName(VrScenario* c, const char* label)
{
    setText(c, SREG_SPEAKER, label);
    vrframe::callExport(c, "takeCharaTalkName");
}

void charaTalkMess(VrScenario* c, const char* line)
{
    setText(c, SREG_MESSAGE, line);
    vrframe::callExport(c, "takeCharaTalkMess");
}

int eventHitret(VrScenario* c) { return vrframe::callExport(c, "takeEventHitret"); }

void clearChoices(VrScenario* c) { reg(c, REG_CHOICE_COUNT) = 0; }

// The numbered forms write their own register whatever the count says.
void addChoice1(VrScenario* c, const char* text)
{
    ++reg(c, REG_CHOICE_COUNT);
    setText(c, SREG_CHOICE_BASE + 1, text);
}

void addChoice2(VrScenario* c, const char* text)
{
    ++reg(c, REG_CHOICE_COUNT);
    setText(c, SREG_CHOICE_BASE + 2, text);
}

void addChoice3(VrScenario* c, const char* text)
{
    ++reg(c, REG_CHOICE_COUNT);
    setText(c, SREG_CHOICE_BASE + 3, text);
}

// The counted form writes the register the new count names; past the
// string registers the array's range rule reports it and uses register 0.
void addChoice(VrScenario* c, const char* text)
{
    const int count = ++reg(c, REG_CHOICE_COUNT);
    setText(c, SREG_CHOICE_BASE + count, text);
}
