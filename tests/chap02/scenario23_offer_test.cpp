// Scenario 23, slots 1 to 4: the job offer.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Two picks follow the opening anyOrder of hero 5 and tavernMaster 4, the first from 21 27 28 31
// and the second from 23 25 26 29. So every case scripts two answers. Each drawn name has its own
// shape. On the first pick, 21 alternates with hero for five pages, 27 for four and 28 for two,
// while 31 gets anyOrder 9. On the second, 23 and 25 get three fixed pages, while 26 and 29 get
// anyOrder groups that also draw in tavernMaster. noBranch leaves one hero page after the first
// pick and nothing after the second.
const vrtest::SceneCase kC2scene23_01[] = {
    {"picks draw 21 and 23", "chrRnd 21 23", "", R"(
        playMidi 108 0
        anyOrder 9: hero 5, tavernMaster 4
        chrRnd 21 27 28 31
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 25 26 29
        page 23 1
        page 23 1
        page hero 1
        page tavernMaster 1
        set 12300=1
        set 12302=1
        startScenario 2300
        set 701=2300
        setDestination 11000
    )"},
    {"picks draw 27 and 25", "chrRnd 27 25", "", R"(
        playMidi 108 0
        anyOrder 9: hero 5, tavernMaster 4
        chrRnd 21 27 28 31
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        chrRnd 23 25 26 29
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        set 12300=1
        set 12302=1
        startScenario 2300
        set 701=2300
        setDestination 11000
    )"},
    {"picks draw 28 and 26", "chrRnd 28 26", "", R"(
        playMidi 108 0
        anyOrder 9: hero 5, tavernMaster 4
        chrRnd 21 27 28 31
        page 28 1
        page hero 1
        chrRnd 23 25 26 29
        anyOrder 8: 26 3, hero 3, tavernMaster 2
        page tavernMaster 1
        set 12300=1
        set 12302=1
        startScenario 2300
        set 701=2300
        setDestination 11000
    )"},
    {"picks draw 31 and 29", "chrRnd 31 29", "", R"(
        playMidi 108 0
        anyOrder 9: hero 5, tavernMaster 4
        chrRnd 21 27 28 31
        anyOrder 9: 31 5, hero 4
        chrRnd 23 25 26 29
        anyOrder 10: 29 4, hero 5, tavernMaster 1
        page tavernMaster 1
        set 12300=1
        set 12302=1
        startScenario 2300
        set 701=2300
        setDestination 11000
    )"},
    {"neither pick names anyone", "chrRnd noBranch noBranch", "", R"(
        playMidi 108 0
        anyOrder 9: hero 5, tavernMaster 4
        chrRnd 21 27 28 31
        page hero 1
        chrRnd 23 25 26 29
        page tavernMaster 1
        set 12300=1
        set 12302=1
        startScenario 2300
        set 701=2300
        setDestination 11000
    )"},
};

// After four picks the hero is offered a choice (choose 2), and the scripted messSelectStart
// answer picks the branch. Answer 1 accepts: three more picks run, 12308 is set, subHurt 1 hits 21
// and 23 through 29, and destination 11000 is set. Answer 2 refuses: one pick from 21 23 26 28 31
// chooses who reproaches him, then 12309 is set. Answer 0 takes neither branch. So cases script
// seven, five or four chrRnd answers. subLove 2 for the same eight names closes every case,
// whatever the answer.
const vrtest::SceneCase kC2scene23_02[] = {
    {"accepted; every pick draws its first; 21 tells the tale; 23 balks at the sewers", "chrRnd 23 21 21 21 21 23 23; messSelectStart 1", "10021=1 10024=1 10223=1", R"(
        playMidi 109 0
        anyOrder 7: hero 4, mage 3
        chrRnd 23 25 28 31
        page 23 1
        page hero 1
        page mage 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 26 27 28
        page 21 1
        page hero 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 24
        page 21 1
        page hero 1
        page mage 1
        page hero 1
        anyOrder 10: 21 7, hero 2, mage 1
        page mage 1
        chrRnd 21 27 28
        anyOrder 5: 21 2, hero 1, mage 2
        page hero 1
        page mage 1
        set 12390=1
        choose 2 [10 10]
        page hero 1
        page mage 1
        page hero 1
        chrRnd 21 25 28 31
        page 21 1
        page hero 1
        chrRnd 23 26 27 29 30
        anyOrder 7: 23 3, hero 4
        chrRnd 23 24 25 26 29 31
        page 23 1
        page hero 1
        anyOrder 5: 23 3, hero 2
        page hero 1
        page mage 1
        set 12308=1
        subHurt 21 1
        subHurt 23 1
        subHurt 24 1
        subHurt 25 1
        subHurt 26 1
        subHurt 27 1
        subHurt 28 1
        subHurt 29 1
        setDestination 11000
        subLove 21 2
        subLove 23 2
        subLove 24 2
        subLove 25 2
        subLove 26 2
        subLove 27 2
        subLove 28 2
        subLove 29 2
    )"},
    {"accepted; every pick draws its first; 21 away (in-party register 2): 24 tells the tale", "chrRnd 23 21 21 21 21 23 23; messSelectStart 1", "10021=2 10024=1 10223=1", R"(
        playMidi 109 0
        page hero 1
        page mage 1
        page hero 1
        page mage 1
        page hero 1
        page mage 1
        page hero 1
        chrRnd 23 25 28 31
        page 23 1
        page hero 1
        page mage 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 26 27 28
        page 21 1
        page hero 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 24
        page 21 1
        page hero 1
        page mage 1
        page hero 1
        page mage 1
        page hero 1
        page 24 1
        page 24 1
        page 24 1
        page mage 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        page mage 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page mage 1
        chrRnd 21 27 28
        page 21 1
        page hero 1
        page 21 1
        page mage 1
        page mage 1
        page hero 1
        page mage 1
        set 12390=1
        choose 2 [10 10]
        page hero 1
        page mage 1
        page hero 1
        chrRnd 21 25 28 31
        page 21 1
        page hero 1
        chrRnd 23 26 27 29 30
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page hero 1
        page 23 1
        page hero 1
        chrRnd 23 24 25 26 29 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page mage 1
        set 12308=1
        subHurt 21 1
        subHurt 23 1
        subHurt 24 1
        subHurt 25 1
        subHurt 26 1
        subHurt 27 1
        subHurt 28 1
        subHurt 29 1
        setDestination 11000
        subLove 21 2
        subLove 23 2
        subLove 24 2
        subLove 25 2
        subLove 26 2
        subLove 27 2
        subLove 28 2
        subLove 29 2
    )"},
    {"accepted; 24 tells the tale; 25, 30 and 24 in the planning, 24 balks", "chrRnd 25 26 24 27 25 30 24; messSelectStart 1", "10024=1 10224=1", R"(
        playMidi 109 0
        anyOrder 7: hero 4, mage 3
        chrRnd 23 25 28 31
        page 25 1
        page hero 1
        page mage 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 26 27 28
        page 26 1
        page hero 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 24
        page 24 1
        page hero 1
        page mage 1
        page hero 1
        anyOrder 17: mage 3, hero 4, 24 10
        page mage 1
        chrRnd 21 27 28
        anyOrder 5: 27 2, hero 1, mage 2
        page hero 1
        page mage 1
        set 12390=1
        choose 2 [10 10]
        page hero 1
        page mage 1
        page hero 1
        chrRnd 21 25 28 31
        page 25 1
        page hero 1
        chrRnd 23 26 27 29 30
        anyOrder 13: 30 6, hero 7
        chrRnd 23 24 25 26 29 31
        page 24 1
        page hero 1
        anyOrder 7: 24 4, hero 3
        page hero 1
        page mage 1
        set 12308=1
        subHurt 21 1
        subHurt 23 1
        subHurt 24 1
        subHurt 25 1
        subHurt 26 1
        subHurt 27 1
        subHurt 28 1
        subHurt 29 1
        setDestination 11000
        subLove 21 2
        subLove 23 2
        subLove 24 2
        subLove 25 2
        subLove 26 2
        subLove 27 2
        subLove 28 2
        subLove 29 2
    )"},
    {"accepted; the mage tells the tale; 28, 26 and 25 who balks", "chrRnd 28 27 21 28 28 26 25; messSelectStart 1", "10225=1", R"(
        playMidi 109 0
        anyOrder 7: hero 4, mage 3
        chrRnd 23 25 28 31
        page 28 1
        page hero 1
        page mage 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 26 27 28
        page 27 1
        page hero 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 24
        page 21 1
        page hero 1
        page mage 1
        page hero 1
        anyOrder 7: mage 5, hero 2
        page mage 1
        chrRnd 21 27 28
        anyOrder 5: 28 2, hero 1, mage 2
        page hero 1
        page mage 1
        set 12390=1
        choose 2 [10 10]
        page hero 1
        page mage 1
        page hero 1
        chrRnd 21 25 28 31
        page 28 1
        page hero 1
        chrRnd 23 26 27 29 30
        anyOrder 7: 26 3, hero 4
        chrRnd 23 24 25 26 29 31
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1
        page mage 1
        set 12308=1
        subHurt 21 1
        subHurt 23 1
        subHurt 24 1
        subHurt 25 1
        subHurt 26 1
        subHurt 27 1
        subHurt 28 1
        subHurt 29 1
        setDestination 11000
        subLove 21 2
        subLove 23 2
        subLove 24 2
        subLove 25 2
        subLove 26 2
        subLove 27 2
        subLove 28 2
        subLove 29 2
    )"},
    {"accepted; 31, 27 and 26 who balks", "chrRnd 31 28 24 21 31 27 26; messSelectStart 1", "10226=1", R"(
        playMidi 109 0
        anyOrder 7: hero 4, mage 3
        chrRnd 23 25 28 31
        page 31 1
        page hero 1
        page mage 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 26 27 28
        page 28 1
        page hero 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 24
        page 24 1
        page hero 1
        page mage 1
        page hero 1
        anyOrder 7: mage 5, hero 2
        page mage 1
        chrRnd 21 27 28
        anyOrder 5: 21 2, hero 1, mage 2
        page hero 1
        page mage 1
        set 12390=1
        choose 2 [10 10]
        page hero 1
        page mage 1
        page hero 1
        chrRnd 21 25 28 31
        page 31 1
        page hero 1
        chrRnd 23 26 27 29 30
        anyOrder 7: 27 3, hero 4
        chrRnd 23 24 25 26 29 31
        page 26 1
        page hero 1
        anyOrder 9: 26 5, hero 4
        page hero 1
        page mage 1
        set 12308=1
        subHurt 21 1
        subHurt 23 1
        subHurt 24 1
        subHurt 25 1
        subHurt 26 1
        subHurt 27 1
        subHurt 28 1
        subHurt 29 1
        setDestination 11000
        subLove 21 2
        subLove 23 2
        subLove 24 2
        subLove 25 2
        subLove 26 2
        subLove 27 2
        subLove 28 2
        subLove 29 2
    )"},
    {"accepted; 29 and 29 who balks", "chrRnd 31 28 24 21 21 29 29; messSelectStart 1", "10229=1", R"(
        playMidi 109 0
        anyOrder 7: hero 4, mage 3
        chrRnd 23 25 28 31
        page 31 1
        page hero 1
        page mage 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 26 27 28
        page 28 1
        page hero 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 24
        page 24 1
        page hero 1
        page mage 1
        page hero 1
        anyOrder 7: mage 5, hero 2
        page mage 1
        chrRnd 21 27 28
        anyOrder 5: 21 2, hero 1, mage 2
        page hero 1
        page mage 1
        set 12390=1
        choose 2 [10 10]
        page hero 1
        page mage 1
        page hero 1
        chrRnd 21 25 28 31
        page 21 1
        page hero 1
        chrRnd 23 26 27 29 30
        anyOrder 7: 29 3, hero 4
        chrRnd 23 24 25 26 29 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page mage 1
        set 12308=1
        subHurt 21 1
        subHurt 23 1
        subHurt 24 1
        subHurt 25 1
        subHurt 26 1
        subHurt 27 1
        subHurt 28 1
        subHurt 29 1
        setDestination 11000
        subLove 21 2
        subLove 23 2
        subLove 24 2
        subLove 25 2
        subLove 26 2
        subLove 27 2
        subLove 28 2
        subLove 29 2
    )"},
    {"accepted; 31 balks", "chrRnd 31 28 24 21 21 23 31; messSelectStart 1", "10231=1", R"(
        playMidi 109 0
        anyOrder 7: hero 4, mage 3
        chrRnd 23 25 28 31
        page 31 1
        page hero 1
        page mage 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 26 27 28
        page 28 1
        page hero 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 24
        page 24 1
        page hero 1
        page mage 1
        page hero 1
        anyOrder 7: mage 5, hero 2
        page mage 1
        chrRnd 21 27 28
        anyOrder 5: 21 2, hero 1, mage 2
        page hero 1
        page mage 1
        set 12390=1
        choose 2 [10 10]
        page hero 1
        page mage 1
        page hero 1
        chrRnd 21 25 28 31
        page 21 1
        page hero 1
        chrRnd 23 26 27 29 30
        anyOrder 7: 23 3, hero 4
        chrRnd 23 24 25 26 29 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page mage 1
        set 12308=1
        subHurt 21 1
        subHurt 23 1
        subHurt 24 1
        subHurt 25 1
        subHurt 26 1
        subHurt 27 1
        subHurt 28 1
        subHurt 29 1
        setDestination 11000
        subLove 21 2
        subLove 23 2
        subLove 24 2
        subLove 25 2
        subLove 26 2
        subLove 27 2
        subLove 28 2
        subLove 29 2
    )"},
    {"accepted; 31 named, his flag at 2: only the two pages", "chrRnd 31 28 24 21 21 23 31; messSelectStart 1", "10231=2", R"(
        playMidi 109 0
        anyOrder 7: hero 4, mage 3
        chrRnd 23 25 28 31
        page 31 1
        page hero 1
        page mage 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 26 27 28
        page 28 1
        page hero 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 24
        page 24 1
        page hero 1
        page mage 1
        page hero 1
        anyOrder 7: mage 5, hero 2
        page mage 1
        chrRnd 21 27 28
        anyOrder 5: 21 2, hero 1, mage 2
        page hero 1
        page mage 1
        set 12390=1
        choose 2 [10 10]
        page hero 1
        page mage 1
        page hero 1
        chrRnd 21 25 28 31
        page 21 1
        page hero 1
        chrRnd 23 26 27 29 30
        anyOrder 7: 23 3, hero 4
        chrRnd 23 24 25 26 29 31
        page 31 1
        page hero 1
        page hero 1
        page mage 1
        set 12308=1
        subHurt 21 1
        subHurt 23 1
        subHurt 24 1
        subHurt 25 1
        subHurt 26 1
        subHurt 27 1
        subHurt 28 1
        subHurt 29 1
        setDestination 11000
        subLove 21 2
        subLove 23 2
        subLove 24 2
        subLove 25 2
        subLove 26 2
        subLove 27 2
        subLove 28 2
        subLove 29 2
    )"},
    {"accepted; no pick names anyone", "chrRnd noBranch noBranch noBranch noBranch noBranch noBranch noBranch; messSelectStart 1", "", R"(
        playMidi 109 0
        anyOrder 7: hero 4, mage 3
        chrRnd 23 25 28 31
        page hero 1
        page mage 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 26 27 28
        page hero 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 24
        page hero 1
        page mage 1
        page hero 1
        anyOrder 7: mage 5, hero 2
        page mage 1
        chrRnd 21 27 28
        page hero 1
        page mage 1
        page hero 1
        page mage 1
        set 12390=1
        choose 2 [10 10]
        page hero 1
        page mage 1
        page hero 1
        chrRnd 21 25 28 31
        page hero 1
        page hero 1
        page mage 1
        chrRnd 23 26 27 29 30
        page mage 1
        page hero 1
        page mage 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 29 31
        page mage 1
        page mage 1
        page hero 1
        page hero 1
        page mage 1
        set 12308=1
        subHurt 21 1
        subHurt 23 1
        subHurt 24 1
        subHurt 25 1
        subHurt 26 1
        subHurt 27 1
        subHurt 28 1
        subHurt 29 1
        setDestination 11000
        subLove 21 2
        subLove 23 2
        subLove 24 2
        subLove 25 2
        subLove 26 2
        subLove 27 2
        subLove 28 2
        subLove 29 2
    )"},
    {"refused; 21 reproaches him", "chrRnd noBranch noBranch noBranch noBranch 21; messSelectStart 2", "", R"(
        playMidi 109 0
        anyOrder 7: hero 4, mage 3
        chrRnd 23 25 28 31
        page hero 1
        page mage 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 26 27 28
        page hero 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 24
        page hero 1
        page mage 1
        page hero 1
        anyOrder 7: mage 5, hero 2
        page mage 1
        chrRnd 21 27 28
        page hero 1
        page mage 1
        page hero 1
        page mage 1
        set 12390=1
        choose 2 [10 10]
        page hero 1
        page mage 1
        chrRnd 21 23 26 28 31
        page 21 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        page mage 1
        set 12309=1
        subLove 21 2
        subLove 23 2
        subLove 24 2
        subLove 25 2
        subLove 26 2
        subLove 27 2
        subLove 28 2
        subLove 29 2
    )"},
    {"refused; 23 reproaches him", "chrRnd noBranch noBranch noBranch noBranch 23; messSelectStart 2", "", R"(
        playMidi 109 0
        anyOrder 7: hero 4, mage 3
        chrRnd 23 25 28 31
        page hero 1
        page mage 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 26 27 28
        page hero 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 24
        page hero 1
        page mage 1
        page hero 1
        anyOrder 7: mage 5, hero 2
        page mage 1
        chrRnd 21 27 28
        page hero 1
        page mage 1
        page hero 1
        page mage 1
        set 12390=1
        choose 2 [10 10]
        page hero 1
        page mage 1
        chrRnd 21 23 26 28 31
        anyOrder 7: 23 4, hero 3
        page hero 1
        page hero 1
        page mage 1
        set 12309=1
        subLove 21 2
        subLove 23 2
        subLove 24 2
        subLove 25 2
        subLove 26 2
        subLove 27 2
        subLove 28 2
        subLove 29 2
    )"},
    {"refused; 26 reproaches him", "chrRnd noBranch noBranch noBranch noBranch 26; messSelectStart 2", "", R"(
        playMidi 109 0
        anyOrder 7: hero 4, mage 3
        chrRnd 23 25 28 31
        page hero 1
        page mage 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 26 27 28
        page hero 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 24
        page hero 1
        page mage 1
        page hero 1
        anyOrder 7: mage 5, hero 2
        page mage 1
        chrRnd 21 27 28
        page hero 1
        page mage 1
        page hero 1
        page mage 1
        set 12390=1
        choose 2 [10 10]
        page hero 1
        page mage 1
        chrRnd 21 23 26 28 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page hero 1
        page mage 1
        set 12309=1
        subLove 21 2
        subLove 23 2
        subLove 24 2
        subLove 25 2
        subLove 26 2
        subLove 27 2
        subLove 28 2
        subLove 29 2
    )"},
    {"refused; 28 reproaches him", "chrRnd noBranch noBranch noBranch noBranch 28; messSelectStart 2", "", R"(
        playMidi 109 0
        anyOrder 7: hero 4, mage 3
        chrRnd 23 25 28 31
        page hero 1
        page mage 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 26 27 28
        page hero 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 24
        page hero 1
        page mage 1
        page hero 1
        anyOrder 7: mage 5, hero 2
        page mage 1
        chrRnd 21 27 28
        page hero 1
        page mage 1
        page hero 1
        page mage 1
        set 12390=1
        choose 2 [10 10]
        page hero 1
        page mage 1
        chrRnd 21 23 26 28 31
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        page mage 1
        set 12309=1
        subLove 21 2
        subLove 23 2
        subLove 24 2
        subLove 25 2
        subLove 26 2
        subLove 27 2
        subLove 28 2
        subLove 29 2
    )"},
    {"refused; 31 reproaches him", "chrRnd noBranch noBranch noBranch noBranch 31; messSelectStart 2", "", R"(
        playMidi 109 0
        anyOrder 7: hero 4, mage 3
        chrRnd 23 25 28 31
        page hero 1
        page mage 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 26 27 28
        page hero 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 24
        page hero 1
        page mage 1
        page hero 1
        anyOrder 7: mage 5, hero 2
        page mage 1
        chrRnd 21 27 28
        page hero 1
        page mage 1
        page hero 1
        page mage 1
        set 12390=1
        choose 2 [10 10]
        page hero 1
        page mage 1
        chrRnd 21 23 26 28 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page hero 1
        page hero 1
        page mage 1
        set 12309=1
        subLove 21 2
        subLove 23 2
        subLove 24 2
        subLove 25 2
        subLove 26 2
        subLove 27 2
        subLove 28 2
        subLove 29 2
    )"},
    {"refused; nobody reproaches him", "chrRnd noBranch noBranch noBranch noBranch noBranch; messSelectStart 2", "", R"(
        playMidi 109 0
        anyOrder 7: hero 4, mage 3
        chrRnd 23 25 28 31
        page hero 1
        page mage 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 26 27 28
        page hero 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 24
        page hero 1
        page mage 1
        page hero 1
        anyOrder 7: mage 5, hero 2
        page mage 1
        chrRnd 21 27 28
        page hero 1
        page mage 1
        page hero 1
        page mage 1
        set 12390=1
        choose 2 [10 10]
        page hero 1
        page mage 1
        chrRnd 21 23 26 28 31
        page hero 1
        page hero 1
        page mage 1
        set 12309=1
        subLove 21 2
        subLove 23 2
        subLove 24 2
        subLove 25 2
        subLove 26 2
        subLove 27 2
        subLove 28 2
        subLove 29 2
    )"},
    {"no answer: neither branch, the affection loss all the same", "chrRnd noBranch noBranch noBranch noBranch; messSelectStart 0", "", R"(
        playMidi 109 0
        anyOrder 7: hero 4, mage 3
        chrRnd 23 25 28 31
        page hero 1
        page mage 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 26 27 28
        page hero 1
        page mage 1
        page mage 1
        page hero 1
        chrRnd 21 24
        page hero 1
        page mage 1
        page hero 1
        anyOrder 7: mage 5, hero 2
        page mage 1
        chrRnd 21 27 28
        page hero 1
        page mage 1
        page hero 1
        page mage 1
        set 12390=1
        choose 2 [10 10]
        subLove 21 2
        subLove 23 2
        subLove 24 2
        subLove 25 2
        subLove 26 2
        subLove 27 2
        subLove 28 2
        subLove 29 2
    )"},
};

// This slot asks nothing and presets nothing. It has thirteen pages, hero 7 and tavernMaster 6 in
// any order, then 12310 set to 1. Unlike slot 2's refusal it touches no subLove and no
// destination.
const vrtest::SceneCase kC2scene23_03[] = {
    {"the master's scolding", "", "", R"(
        playMidi 108 0
        anyOrder 13: hero 7, tavernMaster 6
        set 12310=1
    )"},
};

// This slot repeats slot 2's acceptance tail after a six-page opening of mage 3 and hero 3. It has
// the same three picks (21 25 28 31, 23 26 27 29 30, 23 24 25 26 29 31), the same closing hero and
// mage pages, and 12308 with subHurt 1 for the eight names. It also sets 12311. It has no choice
// and no subLove, so its cases script only three answers. For example, 'chrRnd 21 23 24' with
// 10224=1 gives the same 24 pages as slot 2's 24 case.
const vrtest::SceneCase kC2scene23_04[] = {
    {"taken after all; 21, 23 and 24 who balks", "chrRnd 21 23 24", "10224=1", R"(
        playMidi 109 0
        anyOrder 6: mage 3, hero 3
        chrRnd 21 25 28 31
        page 21 1
        page hero 1
        chrRnd 23 26 27 29 30
        anyOrder 7: 23 3, hero 4
        chrRnd 23 24 25 26 29 31
        page 24 1
        page hero 1
        anyOrder 7: 24 4, hero 3
        page hero 1
        page mage 1
        set 12308=1
        set 12311=1
        subHurt 21 1
        subHurt 23 1
        subHurt 24 1
        subHurt 25 1
        subHurt 26 1
        subHurt 27 1
        subHurt 28 1
        subHurt 29 1
        setDestination 11000
    )"},
    {"taken after all; no pick names anyone", "chrRnd noBranch noBranch noBranch", "", R"(
        playMidi 109 0
        anyOrder 6: mage 3, hero 3
        chrRnd 21 25 28 31
        page hero 1
        page hero 1
        page mage 1
        chrRnd 23 26 27 29 30
        page mage 1
        page hero 1
        page mage 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 29 31
        page mage 1
        page mage 1
        page hero 1
        page hero 1
        page mage 1
        set 12308=1
        set 12311=1
        subHurt 21 1
        subHurt 23 1
        subHurt 24 1
        subHurt 25 1
        subHurt 26 1
        subHurt 27 1
        subHurt 28 1
        subHurt 29 1
        setDestination 11000
    )"},
};

// Every case in slot 1 ends on one tavernMaster page, 12300 and 12302 at 1, startScenario 2300,
// 701 at 2300 and destination 11000. The scenario id is the one slot 20 later ends.
TEST(Chap02Scenes, c2scene23_01) { vrtest::expectCases(c2scene23_01, kC2scene23_01, chap02test::kForm); }
// In this table the long tale after the third pick follows registers, not the pick. 21 tells it
// when 10021 is 1. With 10021 at 2 and 10024 at 1, 24 tells it. With neither preset the mage does,
// whether 21 or 24 was drawn. After the last pick, a drawn 23, 24, 25, 26, 29 or 31 gets extra
// pages when 10223, 10224, 10225, 10226, 10229 or 10231 is at 1. For example, 10231 at 1 gives 31
// four pages, but at 2 only two. The 10021=2 case writes every page in order; its opening seven
// are the same hero 4, mage 3 the others group with anyOrder.
TEST(Chap02Scenes, c2scene23_02) { vrtest::expectCases(c2scene23_02, kC2scene23_02, chap02test::kForm); }
// The expected trace holds no chrRnd line and nothing is scripted, so this case fails if the scene
// starts asking for picks.
TEST(Chap02Scenes, c2scene23_03) { vrtest::expectCases(c2scene23_03, kC2scene23_03, chap02test::kForm); }
// Slot 4 is checked on two paths only: every pick drawn with 24's register set, and every pick
// noBranch.
TEST(Chap02Scenes, c2scene23_04) { vrtest::expectCases(c2scene23_04, kC2scene23_04, chap02test::kForm); }

} // namespace

