// What the scenes of affection scenario 69 share: the story flags that pass
// between its files, the girls who can host the ghost with their flags, and
// a host's talk as beats (her bust picture, then a talk run), which the
// host choice, the host scenes and the finale play.
#pragma once

#include <initializer_list>
#include <span>

#include "frame/kit.h"

class VrScenario;

namespace affection69 {

constexpr int kCode = 6900;           // startScenario / endScenario
constexpr int kOver = 15501;          // the scenario is over, either way
constexpr int kHostFound = 15520;     // a girl has agreed to host the ghost

// A girl who can host the ghost: her host flag (she has agreed) and her
// refusal flag (she has said no once). The rows stand in the order in
// which the scenes test the host flags: the host is the first row whose
// host flag holds 1 (vrkit::firstFlagged over hostFlag).
struct Host {
    int id;
    int hostFlag;
    int refusalFlag;
};
inline constexpr Host kHosts[] = {
    {.id = 21, .hostFlag = 15502, .refusalFlag = 15511},
    {.id = 23, .hostFlag = 15503, .refusalFlag = 15512},
    {.id = 24, .hostFlag = 15504, .refusalFlag = 15513},
    {.id = 25, .hostFlag = 15505, .refusalFlag = 15514},
    {.id = 26, .hostFlag = 15506, .refusalFlag = 15515},
    {.id = 27, .hostFlag = 15507, .refusalFlag = 15516},
    {.id = 28, .hostFlag = 15508, .refusalFlag = 15517},
    {.id = 29, .hostFlag = 15509, .refusalFlag = 15518},
    {.id = 37, .hostFlag = 15510, .refusalFlag = 15519},
};
// The row of character `id`; null for a girl who is no host.
const Host* hostOf(int id);

// When a beat clears the host's picture: not at all, after its pages, or
// inside its page (a beat of one page), before the page's click.
enum class Clear { no, afterPages, insidePage };
// One beat of a host's talk: her bust picture in `pose` first (none when
// 0), then the pages in order.
struct Beat {
    int pose = 0;
    std::initializer_list<vrkit::Page> pages = {};
    Clear clear = Clear::no;
};
// The beats in order, for the host with character id `id` (her member
// number, id - 20, for the pictures).
void playBeats(VrScenario* c, int id, std::span<const Beat> beats);

} // namespace affection69
