// The scene functions of chapter 5 that its launchers name, and the
// sub-scenes they run. Each takes the context and returns an integer no
// caller reads; the deck talks also take the deck night's animation.
#pragma once

class DeckAnimation;
class VrScenario;

// One-command scenes of the final scenario's slots
int destinationScene20400(VrScenario* c);
int mapShowScene78_0_3_1_0(VrScenario* c);
int mapJumpScene029_3(VrScenario* c);
int mapJumpScene211_12(VrScenario* c);
int mapJumpScene115_15(VrScenario* c);

// The final scenario (scenario 60)
int c5scene60_02(VrScenario* c);
int c5scene60_04(VrScenario* c);
int c5scene60_04a(VrScenario* c);
int c5scene60_08(VrScenario* c);
int c5scene60_08a(VrScenario* c);
int c5scene60_08aa(VrScenario* c);
int c5scene60_12(VrScenario* c);
int c5scene60_14(VrScenario* c);
int c5scene60_16(VrScenario* c);
int c5scene60_18(VrScenario* c);
int c5scene60_20(VrScenario* c);
int c5scene60_22(VrScenario* c);
int c5scene60_24(VrScenario* c);
int c5scene60_26(VrScenario* c);
int c5scene60_26j(VrScenario* c);
int c5scene60_37(VrScenario* c);
int c5scene60_39(VrScenario* c);
int c5scene60_39a(VrScenario* c);
int c5scene60_43(VrScenario* c);
int c5scene60_43a(VrScenario* c);
int c5scene60_44(VrScenario* c);
int c5scene60_45(VrScenario* c);
int c5scene60_46(VrScenario* c);
int c5scene60_47(VrScenario* c);
int c5scene60_47a(VrScenario* c);
int c5scene60_48(VrScenario* c);
int c5scene60_49(VrScenario* c);
int c5scene60_49a(VrScenario* c);
int c5scene60_50(VrScenario* c);
int c5scene60_50a(VrScenario* c);
int c5scene60_52(VrScenario* c);
int c5scene60_53(VrScenario* c);
int c5scene60_55(VrScenario* c);
int c5scene60_56(VrScenario* c);
int c5scene60_57(VrScenario* c);
int c5scene60_58(VrScenario* c);
int c5scene60_60(VrScenario* c);

// The deck talks of the deck night: characters 21, 23 to 29 and 37
int c5scene60_26a(VrScenario* c, DeckAnimation* deck);
int c5scene60_26b(VrScenario* c, DeckAnimation* deck);
int c5scene60_26c(VrScenario* c, DeckAnimation* deck);
int c5scene60_26d(VrScenario* c, DeckAnimation* deck);
int c5scene60_26e(VrScenario* c, DeckAnimation* deck);
int c5scene60_26f(VrScenario* c, DeckAnimation* deck);
int c5scene60_26g(VrScenario* c, DeckAnimation* deck);
int c5scene60_26h(VrScenario* c, DeckAnimation* deck);
int c5scene60_26i(VrScenario* c, DeckAnimation* deck);

// The endings: 0 the hero alone (71), 1 to 9 the companions (72-80)
int c5scene71_01(VrScenario* c);
int c5scene72_01(VrScenario* c);
int c5scene73_01(VrScenario* c);
int c5scene74_01(VrScenario* c);
int c5scene75_01(VrScenario* c);
int c5scene76_01(VrScenario* c);
int c5scene77_01(VrScenario* c);
int c5scene78_01(VrScenario* c);
int c5scene79_01(VrScenario* c);
int c5scene80_01(VrScenario* c);
