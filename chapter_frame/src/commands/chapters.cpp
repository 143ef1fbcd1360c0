// The wrappers that only chapter libraries carry (chapters 1 to 4, chapter
// 2, chapter 3); a chapter library links the ones it calls.
#include "command_call.h"
#include "vr/VrScenario.h"

using vrframe::command;
using vrkit::reg;

// ---- chapters 1 to 4 ----
int eyeCatch(VrScenario* c, int n) { return command(c, "takeEyeCatch", {n}); }
// Each wrapper hands its values, in the order listed, to the named game-system command through
// command and returns that command's result unchanged.
int endScenario(VrScenario* c, int scenarioCode) { return command(c, "takeEndScenario", {scenarioCode}); }
int addLove(VrScenario* c, int characterId, int amount) { return command(c, "takeAddLove", {characterId, amount}); }
int addHurt(VrScenario* c, int characterId, int amount) { return command(c, "takeAddHurt", {characterId, amount}); }
int addGold(VrScenario* c, int amount) { return command(c, "takeAddGold", {amount}); }
int addItem(VrScenario* c, int item, int count) { return command(c, "takeAddItem", {item, count}); }
int subLove(VrScenario* c, int characterId, int amount) { return command(c, "takeSubLove", {characterId, amount}); }
int subHurt(VrScenario* c, int characterId, int amount) { return command(c, "takeSubHurt", {characterId, amount}); }
int subGold(VrScenario* c, int amount) { return command(c, "takeSubGold", {amount}); }
int setLove(VrScenario* c, int characterId, int value) { return command(c, "takeSetLove", {characterId, value}); }
int setGold(VrScenario* c, int amount) { return command(c, "takeSetGold", {amount}); }
// The getters pass an empty argument list, so the value they give back is only what the command
// returns.
int getGold(VrScenario* c) { return command(c, "takeGetGold", {}); }
int getEpty(VrScenario* c) { return command(c, "takeGetEpty", {}); }
int cmdItem(VrScenario* c, int item, int count) { return command(c, "takeCmdItem", {item, count}); }

// Fills the registers itself and calls the export directly instead of going through command.
// a1..a3 go to registers 5 to 7, register 8 is set to -1, a7 goes to register 9, and a4..a6 fill
// the three map-place registers. For example, mapShowAt(c, 78, 1, 0, 65, 52, 0, 3) leaves 78, 1,
// 0, -1, 3 in registers 5 to 9 and 65, 52, 0 from REG_MAP_PLACE on.
int mapShowAt(VrScenario* c, int a1, int a2, int a3, int a4, int a5, int a6, int a7)
{
    reg(c, 5) = a1, reg(c, 6) = a2, reg(c, 7) = a3, reg(c, 8) = -1, reg(c, 9) = a7;
    reg(c, REG_MAP_PLACE) = a4, reg(c, REG_MAP_PLACE + 1) = a5, reg(c, REG_MAP_PLACE + 2) = a6;
    return vrframe::callExport(c, "takeMapShow");
}

// The fifth command argument (REG_CMD_ARG + 4) keeps its value.
int testMapShow(VrScenario* c, int a1, int a2, int a3, int a4)
{
    // Unlike mapShowAt, all four values go to registers 5 to 8, and the map place is fixed at 0,
    // 0, 2 rather than taken from the caller.
    reg(c, 5) = a1, reg(c, 6) = a2, reg(c, 7) = a3, reg(c, 8) = a4;
    reg(c, REG_MAP_PLACE) = 0, reg(c, REG_MAP_PLACE + 1) = 0, reg(c, REG_MAP_PLACE + 2) = 2;
    return vrframe::callExport(c, "takeTestMapShow");
}

int charMoveInView(VrScenario* c, int a1, int a2, int a3, int a4)
{
    // The move command runs inside betweenViews, which is given the current REG_OPEN_VIEWS value.
    // The lambda captures by reference, so the four values are read only when it is invoked.
    return vrframe::betweenViews(c, reg(c, REG_OPEN_VIEWS),
                                 [&] { return command(c, "takeCharMove", {a1, a2, a3, a4}); });
}

int deleteCharInView(VrScenario* c, int a1, int a2)
{
    // Same pattern as charMoveInView, wrapping the delete command with its two values.
    return vrframe::betweenViews(c, reg(c, REG_OPEN_VIEWS), [&] { return command(c, "takeDeleteChar", {a1, a2}); });
}

// ---- chapter 2 ----
int eventHitContinue(VrScenario* c) { return command(c, "takeEventHitContinue", {}); }
int isMagic(VrScenario* c, int characterId, int value) { return command(c, "takeIsMagic", {characterId, value}); }
int getBry(VrScenario* c, int characterId) { return command(c, "takeGetBry", {characterId}); }
// The character list goes through listCommand rather than a fixed argument list, so this wrapper
// sets no count of ids.
int chrRnd3(VrScenario* c, const VrCharList& ids) { return vrframe::listCommand(c, "takeChrRnd3", ids); }
int stay(VrScenario* c, int value) { return command(c, "takeStay", {value}); }

// The third parameter is named c3 because c already names the context; a, b and c3 reach the
// command in that order.
int backWardInView(VrScenario* c, int a, int b, int c3)
{
    return vrframe::betweenViews(c, reg(c, REG_OPEN_VIEWS), [&] { return command(c, "takeBackWard", {a, b, c3}); });
}

// ---- chapter 3 ----
int setMp(VrScenario* c, int member, int value) { return command(c, "takeSetMp", {member, value}); }
int isCharacter(VrScenario* c, int member) { return command(c, "takeIsCharacter", {member}); }
int topLove(VrScenario* c) { return command(c, "takeTopLove", {}); }
int numberOfGirl(VrScenario* c) { return command(c, "takeNumberOfGirl", {}); }
int numberOfMember(VrScenario* c) { return command(c, "takeNumberOfMember", {}); }
// Same list form as chrRnd3, under the chapter-3 command name.
int chrRnd2(VrScenario* c, const VrCharList& ids) { return vrframe::listCommand(c, "takeChrRnd2", ids); }
