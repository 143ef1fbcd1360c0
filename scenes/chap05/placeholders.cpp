// The scenes still to be written: each returns at once, after its abort
// test, so that the launchers and the sweeps are whole. Each group goes
// when its scenes are written.
#include "frame/kit.h"
#include "scenes.h"

// A scene not written yet: its abort test, and nothing else.
#define VR_PLACEHOLDER_SCENE(name) \
    int name(VrScenario* c)         \
    {                               \
        (void)vrkit::aborted(c);    \
        return 0;                   \
    }
// A deck talk not written yet.
#define VR_PLACEHOLDER_DECK_TALK(name)           \
    int name(VrScenario* c, DeckAnimation*)      \
    {                                            \
        (void)vrkit::aborted(c);                 \
        return 0;                                \
    }

// The final scenario (scenario 60)
VR_PLACEHOLDER_SCENE(c5scene60_02)
VR_PLACEHOLDER_SCENE(c5scene60_04)
VR_PLACEHOLDER_SCENE(c5scene60_04a)
VR_PLACEHOLDER_SCENE(c5scene60_08)
VR_PLACEHOLDER_SCENE(c5scene60_08a)
VR_PLACEHOLDER_SCENE(c5scene60_08aa)
VR_PLACEHOLDER_SCENE(c5scene60_12)
VR_PLACEHOLDER_SCENE(c5scene60_14)
VR_PLACEHOLDER_SCENE(c5scene60_16)
VR_PLACEHOLDER_SCENE(c5scene60_18)
VR_PLACEHOLDER_SCENE(c5scene60_20)
VR_PLACEHOLDER_SCENE(c5scene60_22)
VR_PLACEHOLDER_SCENE(c5scene60_24)
VR_PLACEHOLDER_SCENE(c5scene60_26)
VR_PLACEHOLDER_SCENE(c5scene60_26j)
VR_PLACEHOLDER_SCENE(c5scene60_37)
VR_PLACEHOLDER_SCENE(c5scene60_39)
VR_PLACEHOLDER_SCENE(c5scene60_39a)
VR_PLACEHOLDER_SCENE(c5scene60_43)
VR_PLACEHOLDER_SCENE(c5scene60_43a)
VR_PLACEHOLDER_SCENE(c5scene60_44)
VR_PLACEHOLDER_SCENE(c5scene60_45)
VR_PLACEHOLDER_SCENE(c5scene60_46)
VR_PLACEHOLDER_SCENE(c5scene60_47)
VR_PLACEHOLDER_SCENE(c5scene60_47a)
VR_PLACEHOLDER_SCENE(c5scene60_48)
VR_PLACEHOLDER_SCENE(c5scene60_49)
VR_PLACEHOLDER_SCENE(c5scene60_49a)
VR_PLACEHOLDER_SCENE(c5scene60_50)
VR_PLACEHOLDER_SCENE(c5scene60_50a)
VR_PLACEHOLDER_SCENE(c5scene60_52)
VR_PLACEHOLDER_SCENE(c5scene60_53)
VR_PLACEHOLDER_SCENE(c5scene60_55)
VR_PLACEHOLDER_SCENE(c5scene60_56)
VR_PLACEHOLDER_SCENE(c5scene60_57)
VR_PLACEHOLDER_SCENE(c5scene60_58)
VR_PLACEHOLDER_SCENE(c5scene60_60)

// The deck talks
VR_PLACEHOLDER_DECK_TALK(c5scene60_26a)
VR_PLACEHOLDER_DECK_TALK(c5scene60_26b)
VR_PLACEHOLDER_DECK_TALK(c5scene60_26c)
VR_PLACEHOLDER_DECK_TALK(c5scene60_26d)
VR_PLACEHOLDER_DECK_TALK(c5scene60_26e)
VR_PLACEHOLDER_DECK_TALK(c5scene60_26f)
VR_PLACEHOLDER_DECK_TALK(c5scene60_26g)
VR_PLACEHOLDER_DECK_TALK(c5scene60_26h)
VR_PLACEHOLDER_DECK_TALK(c5scene60_26i)

// The endings
VR_PLACEHOLDER_SCENE(c5scene71_01)
VR_PLACEHOLDER_SCENE(c5scene72_01)
VR_PLACEHOLDER_SCENE(c5scene73_01)
VR_PLACEHOLDER_SCENE(c5scene74_01)
VR_PLACEHOLDER_SCENE(c5scene75_01)
VR_PLACEHOLDER_SCENE(c5scene76_01)
VR_PLACEHOLDER_SCENE(c5scene77_01)
VR_PLACEHOLDER_SCENE(c5scene78_01)
VR_PLACEHOLDER_SCENE(c5scene79_01)
VR_PLACEHOLDER_SCENE(c5scene80_01)
