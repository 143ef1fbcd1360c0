// What the scenes of affection scenario 69 share: the story flags that pass
// between its files, the ghost's possible hosts, and the talk of a host as
// data (her bust pictures and the pages of the hero, the host and the
// ghost), which the host choice, the host scenes and the finale play.
#pragma once

#include <span>

class VrScenario;

namespace affection69 {

constexpr int kCode = 6900;           // startScenario / endScenario
constexpr int kOver = 15501;          // the scenario is over, either way
constexpr int kHostFound = 15520;     // a girl has agreed to host the ghost

// The girls who can host the ghost, in the order in which the scenes test
// their host flags.
struct Host {
    int id;
    int hostFlag;
};
inline constexpr Host kHosts[] = {{21, 15502}, {23, 15503}, {24, 15504}, {25, 15505}, {26, 15506},
                                  {27, 15507}, {28, 15508}, {29, 15509}, {37, 15510}};
// The first of kHosts whose host flag holds 1; null when none does.
const Host* firstHost(VrScenario* c);

// One step of a host's talk.
enum class Act {
    picture,      // drawBU(member, pose, 1, 1)
    hero,         // a page of the hero
    host,         // a page of the host
    ghost,        // a page of the ghost
    hostClearing, // a page of the host whose picture goes before its click
    clear         // clearCG(1)
};
struct Step {
    Act act;
    int pose;
    const char* line;
};
constexpr Step picture(int pose) { return {Act::picture, pose, nullptr}; }
constexpr Step heroSays(const char* line) { return {Act::hero, 0, line}; }
constexpr Step hostSays(const char* line) { return {Act::host, 0, line}; }
constexpr Step ghostSays(const char* line) { return {Act::ghost, 0, line}; }
constexpr Step hostSaysClearing(const char* line) { return {Act::hostClearing, 0, line}; }
constexpr Step clearPicture() { return {Act::clear, 0, nullptr}; }

// The steps in order, for the host with character id `id` (her label; her
// member number, id - 20, for the pictures).
void playSteps(VrScenario* c, int id, std::span<const Step> steps);

} // namespace affection69
