// The common wrappers that only write integer registers and call.
#include "command_call.h"
#include "vr/VrScenario.h"

using vrframe::command;

// Each wrapper writes its values from REG_CMD_ARG in the order given and returns the export's own
// result.
int startScenario(VrScenario* c, int scenarioCode) { return command(c, "takeStartScenario", {scenarioCode}); }
// The one argument here is always the literal 0.
int messSelectStart(VrScenario* c) { return command(c, "takeMessSelectStart", {0}); }
int addParty(VrScenario* c, int member) { return command(c, "takeAddParty", {member}); }
int removeParty(VrScenario* c, int member) { return command(c, "takeRemoveParty", {member}); }
int subItem(VrScenario* c, int item, int count) { return command(c, "takeSubItem", {item, count}); }
int getLove(VrScenario* c, int characterId) { return command(c, "takeGetLove", {characterId}); }
// An empty list writes no register, so this export sees whatever earlier commands left from
// REG_CMD_ARG onward.
int recoveryAll(VrScenario* c) { return command(c, "takeRecoveryAll", {}); }
// Both list wrappers write the character-list registers instead of REG_CMD_ARG.
int chrRnd(VrScenario* c, const VrCharList& ids) { return vrframe::listCommand(c, "takeChrRnd", ids); }
int isAlone(VrScenario* c, const VrCharList& ids) { return vrframe::listCommand(c, "takeIsAlone", ids); }
int evtSet(VrScenario* c, int a, int b) { return command(c, "takeEvtSet", {a, b}); }
int drawBU(VrScenario* c, int a, int b, int c3, int d) { return command(c, "takeDrawBU", {a, b, c3, d}); }
int drawED(VrScenario* c, int a, int b, int c3, int d) { return command(c, "takeDrawED", {a, b, c3, d}); }
int drawEV(VrScenario* c, int a, int b, int c3) { return command(c, "takeDrawEV", {a, b, c3}); }
int clearCG(VrScenario* c, int layer) { return command(c, "takeClearCG", {layer}); }
int battle(VrScenario* c, int battleNumber) { return command(c, "takeBattle", {battleNumber}); }
int playMidi(VrScenario* c, int track, int value) { return command(c, "takePlayMidi", {track, value}); }
int stopMidi(VrScenario* c, int value) { return command(c, "takeStopMidi", {value}); }
int playSE(VrScenario* c, int a, int b) { return command(c, "takePlaySE", {a, b}); }
int setDestination(VrScenario* c, int destination) { return command(c, "takeSetDestination", {destination}); }
int clearDestination(VrScenario* c) { return command(c, "takeClearDestination", {}); }
int eyeCatchClose(VrScenario* c) { return command(c, "takeEyeCatchClose", {}); }
int openEventView(VrScenario* c) { return command(c, "takeOpenEventView", {}); }
int closeEventView(VrScenario* c) { return command(c, "takeCloseEventView", {}); }

// No export is called here; the wait goes straight to the scenario's waitTicks, and its result is
// returned.
int scenarioWait(VrScenario* c, int n) { return c->waitTicks(n); }

int eyeCatchOpen(VrScenario* c, const char* title)
{
    // The title must be in SREG_EYECATCH_TITLE before the export runs, because this call passes no
    // integer arguments to carry it.
    vrframe::setText(c, SREG_EYECATCH_TITLE, title);
    return vrframe::callExport(c, "takeEyeCatchOpen");
}

// The entry form puts a fourth value in the fourth command argument
// (REG_CMD_ARG + 3) and the fixed placement 0, 0, 2; the placement form puts
// -1 there and three placement values of its own.
int mapShow(VrScenario* c, int a1, int a2, int a3, int a4, int a5)
{
    using vrkit::reg;
    // The comma operator runs these assignments left to right, filling registers 5 through 9 by
    // number.
    reg(c, 5) = a1, reg(c, 6) = a2, reg(c, 7) = a3, reg(c, 8) = a4, reg(c, 9) = a5;
    // The placement registers are written on every call, so a placement left by the placement form
    // never carries over into this one.
    reg(c, REG_MAP_PLACE) = 0, reg(c, REG_MAP_PLACE + 1) = 0, reg(c, REG_MAP_PLACE + 2) = 2;
    return vrframe::callExport(c, "takeMapShow");
}

int testMapShowAt(VrScenario* c, int a1, int a2, int a3, int a4, int a5, int a6)
{
    using vrkit::reg;
    // Register 9 is not written on this path and keeps whatever value was there before.
    reg(c, 5) = a1, reg(c, 6) = a2, reg(c, 7) = a3, reg(c, 8) = -1;
    reg(c, REG_MAP_PLACE) = a4, reg(c, REG_MAP_PLACE + 1) = a5, reg(c, REG_MAP_PLACE + 2) = a6;
    return vrframe::callExport(c, "takeTestMapShow");
}
