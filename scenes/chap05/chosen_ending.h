// The ten endings as the whole chapter knows them, and how a scene plays
// its part for the ending the deck night chose. The deck night records its
// choice in one ending flag; later scenes test those flags, each in an
// order of its own, and play the pages of the first one set. A scene keeps
// only its own rows (the companion by id, in the order it tests them, and
// its pages); which flag and which bust belong to a companion is said here
// once.
#pragma once

#include <iterator>
#include <stdexcept>

#include "frame/commands.h"
#include "frame/kit.h"

namespace chap05 {

// The hero's own ending: no companion.
inline constexpr int kHeroAlone = 0;

struct Ending {
    int number;  // what REG_ENDING holds after it, 0 to 9
    int id;      // the companion's character id, kHeroAlone for none
    int flag;    // the ending flag the deck night sets
    int figure;  // the companion's member number: their bust, the ending's steps and pictures
};

// By ending number; 16032 is no one's flag.
inline constexpr Ending kEndings[] = {
    {.number = 0, .id = kHeroAlone, .flag = 16030, .figure = 0},
    {.number = 1, .id = 21, .flag = 16031, .figure = 1},
    {.number = 2, .id = 23, .flag = 16033, .figure = 3},
    {.number = 3, .id = 24, .flag = 16034, .figure = 4},
    {.number = 4, .id = 25, .flag = 16035, .figure = 5},
    {.number = 5, .id = 26, .flag = 16036, .figure = 6},
    {.number = 6, .id = 27, .flag = 16037, .figure = 7},
    {.number = 7, .id = 28, .flag = 16038, .figure = 8},
    {.number = 8, .id = 29, .flag = 16039, .figure = 9},
    {.number = 9, .id = 37, .flag = 16040, .figure = 17},
};

// The ending of companion `id` (kHeroAlone for the hero's own). An id with
// no ending is a fault of the table that names it: a constant expression
// does not compile, and a run throws.
constexpr const Ending& endingOf(int id)
{
    for (const Ending& e : kEndings)
        if (e.id == id)
            return e;
    throw std::logic_error("no ending for this companion");
}

// The first of a scene's rows, each naming its companion by `id` and
// listed in the order the scene tests the flags, whose ending flag holds
// 1; null when none does.
//     if (const Answer* a = chap05::byChosenEnding(c, kAnswers)) ...
template <class Rows>
auto byChosenEnding(VrScenario* c, const Rows& rows)
{
    return vrkit::firstFlagged(c, rows, [](const auto& row) { return endingOf(row.id).flag; });
}

// A scene's pages for one ending: whose ending, the pose of the
// companion's bust shown over them (0: no bust), and the pages.
struct EndingPages {
    int id;
    int pose = 0;
    void (*pages)(VrScenario* c);
};

// The row's bust (drawBU of the companion's figure in its pose) where it
// has one, then its pages. Takes any row with id, pose and pages.
template <class Row>
void playEndingPages(VrScenario* c, const Row& row)
{
    if (row.pose != 0)
        drawBU(c, endingOf(row.id).figure, row.pose, 1, 1);
    row.pages(c);
}

} // namespace chap05
