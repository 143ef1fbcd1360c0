// The command wrappers: each writes its arguments into the context's
// registers and calls one resident export by name (four zero integers),
// returning the export's result - 0 when the module or the export is
// missing, with the registers written all the same. A wrapper's name is its
// export's without the leading "take".
//
// Sources: src/commands/ (one file per family).
#pragma once

#include <initializer_list>

#include "vr/VrRegisterNumbers.h"

class VrScenario;

// Ten character ids for REG_CHAR_LIST, -1 in the places not given. More
// than ten ids is a programming error: the extra ones are dropped. A range
// over it gives the ids up to the first -1.
struct VrCharList {
    int ids[REG_CHAR_LIST_COUNT];
    VrCharList(std::initializer_list<int> list);
    const int* begin() const { return ids; }
    const int* end() const
    {
        const int* e = ids;
        while (e != ids + REG_CHAR_LIST_COUNT && *e != -1)
            ++e;
        return e;
    }
};

// ---- the common wrappers ----
int scenarioWait(VrScenario* c, int n);
int startScenario(VrScenario* c, int scenarioCode);
void charaTalkName(VrScenario* c, const char* label);
void charaTalkMess(VrScenario* c, const char* line);
int eventHitret(VrScenario* c);
void clearChoices(VrScenario* c);
void addChoice1(VrScenario* c, const char* text);
void addChoice2(VrScenario* c, const char* text);
void addChoice3(VrScenario* c, const char* text);
int messSelectStart(VrScenario* c);
int addParty(VrScenario* c, int member);
int removeParty(VrScenario* c, int member);
int subItem(VrScenario* c, int item, int count);
int getLove(VrScenario* c, int characterId);
int recoveryAll(VrScenario* c);
int chrRnd(VrScenario* c, const VrCharList& ids);
int isAlone(VrScenario* c, const VrCharList& ids);
int mapShow(VrScenario* c, int a1, int a2, int a3, int a4, int a5);
int evtSet(VrScenario* c, int a, int b);
int drawBU(VrScenario* c, int a, int b, int c3, int d);
int drawED(VrScenario* c, int a, int b, int c3, int d);
int drawEV(VrScenario* c, int a, int b, int c3);
int clearCG(VrScenario* c, int layer);
int battle(VrScenario* c, int battleNumber);
int playMidi(VrScenario* c, int track, int value);
int stopMidi(VrScenario* c, int value);
int playSE(VrScenario* c, int a, int b);
int setDestination(VrScenario* c, int destination);
int clearDestination(VrScenario* c);
void mapJump(VrScenario* c, int place, int step, int keepViews);
void endingJump(VrScenario* c, int who, int step, int keepViews);
int testMapShowAt(VrScenario* c, int a1, int a2, int a3, int a4, int a5, int a6);
int eyeCatchOpen(VrScenario* c, const char* title);
int eyeCatchClose(VrScenario* c);
int openEventView(VrScenario* c);
int closeEventView(VrScenario* c);

// ---- chapters 1 to 4 ----
int eyeCatch(VrScenario* c, int n);
int endScenario(VrScenario* c, int scenarioCode);
int addLove(VrScenario* c, int characterId, int amount);
int addHurt(VrScenario* c, int characterId, int amount);
int addGold(VrScenario* c, int amount);
int addItem(VrScenario* c, int item, int count);
int subLove(VrScenario* c, int characterId, int amount);
int subHurt(VrScenario* c, int characterId, int amount);
int subGold(VrScenario* c, int amount);
int setLove(VrScenario* c, int characterId, int value);
int setGold(VrScenario* c, int amount);
int getGold(VrScenario* c);
int getEpty(VrScenario* c);
int cmdItem(VrScenario* c, int item, int count);
int mapShowAt(VrScenario* c, int a1, int a2, int a3, int a4, int a5, int a6, int a7);
int testMapShow(VrScenario* c, int a1, int a2, int a3, int a4);
void addChoice(VrScenario* c, const char* text);
int charMoveInView(VrScenario* c, int a1, int a2, int a3, int a4);
int deleteCharInView(VrScenario* c, int a1, int a2);

// ---- chapter 2 (backWardInView also chapter 3) ----
int eventHitContinue(VrScenario* c);
int isMagic(VrScenario* c, int characterId, int value);
int getBry(VrScenario* c, int characterId);
int chrRnd3(VrScenario* c, const VrCharList& ids);
int stay(VrScenario* c, int value);
int backWardInView(VrScenario* c, int a, int b, int c3);

// ---- chapter 3 (numberOfMember also chapter 4) ----
int setMp(VrScenario* c, int member, int value);
int isCharacter(VrScenario* c, int member);
int topLove(VrScenario* c);
int numberOfGirl(VrScenario* c);
int numberOfMember(VrScenario* c);
int chrRnd2(VrScenario* c, const VrCharList& ids);
