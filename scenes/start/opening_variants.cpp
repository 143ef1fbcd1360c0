// The three variants of the opening demo's middle part, as data: the nine
// card scenes, the flash sets, the collages, and card 15's path.
#include "opening_demo.h"

namespace opening {

namespace {

// Holds the opening demo's middle-part data as constant tables: two placements of the same fifteen
// collage pictures, three variants that each have three card rows, a flash set and a collage
// record, and a 45-point path. variantData is the only way to reach the variant table, and it
// turns the demo's variant number into one of its rows. kPath is exported on its own. Nothing here
// changes at run time, so callers can share the references they get. In this set y rises from 121
// to 876 while x jumps about, and the file order starts at OP10_03 and puts 01 and 02 last.
constexpr CollagePiece kTallSet[15] = {
    {"dat\\opening\\OP10_03.mcg", 144, 121}, {"dat\\opening\\OP10_04.mcg", 410, 165},
    {"dat\\opening\\OP10_05.mcg", 254, 234}, {"dat\\opening\\OP10_06.mcg", 44, 300},
    {"dat\\opening\\OP10_07.mcg", 405, 344}, {"dat\\opening\\OP10_08.mcg", 202, 385},
    {"dat\\opening\\OP10_09.mcg", 447, 442}, {"dat\\opening\\OP10_10.mcg", 42, 471},
    {"dat\\opening\\OP10_11.mcg", 260, 537}, {"dat\\opening\\OP10_12.mcg", 424, 617},
    {"dat\\opening\\OP10_13.mcg", 129, 629}, {"dat\\opening\\OP10_14.mcg", 269, 717},
    {"dat\\opening\\OP10_15.mcg", 85, 772},  {"dat\\opening\\OP10_01.mcg", 441, 842},
    {"dat\\opening\\OP10_02.mcg", 194, 876},
};

// Uses the same fifteen file names as kTallSet, here in file order. x rises from 119 to 1127 while
// y stays between 10 and 318, so the collage spreads sideways. Only the second variant uses it;
// the first and third use kTallSet.
constexpr CollagePiece kWideSet[15] = {
    {"dat\\opening\\OP10_01.mcg", 119, 95},  {"dat\\opening\\OP10_02.mcg", 177, 282},
    {"dat\\opening\\OP10_03.mcg", 227, 10},  {"dat\\opening\\OP10_04.mcg", 281, 192},
    {"dat\\opening\\OP10_05.mcg", 390, 74},  {"dat\\opening\\OP10_06.mcg", 435, 294},
    {"dat\\opening\\OP10_07.mcg", 512, 173}, {"dat\\opening\\OP10_08.mcg", 611, 43},
    {"dat\\opening\\OP10_09.mcg", 666, 318}, {"dat\\opening\\OP10_10.mcg", 728, 107},
    {"dat\\opening\\OP10_11.mcg", 843, 198}, {"dat\\opening\\OP10_12.mcg", 937, 305},
    {"dat\\opening\\OP10_13.mcg", 982, 70},  {"dat\\opening\\OP10_14.mcg", 1096, 236},
    {"dat\\opening\\OP10_15.mcg", 1127, 23},
};

using K = CardKind;
using S = Special;
using E = CardExit;

// code, B, first t, entry limit, w, h, kind, L8 start -> final, L10 x start -> final, panel key, x3,
// phase 2 step and last level, phase 3 step and limit, special phase (frame-run position, picture), exit
const Variant kVariants[3] = {
    {{
         {"05", 32700, 0, 36450, 54, 75, K::right, 344, 238, 504, 238, 60, -140, 1, 300, 60, 15, 100, 349, S::slide,
          0, 0, "dat\\opening\\OP05_05.mcg", E::flashSet},
         {"07", 47200, 0, 48900, 26, 42, K::left, 286, 264, 126, 264, -20, 180, -2, 14, 60, 16, 100, 699,
          S::frameRun, 19, 164, "dat\\opening\\OP07_05.mcg", E::fadeOut},
         {"09", 61900, 0, 65350, 33, 43, K::left, 286, 264, 126, 264, -58, 142, 1, 24, 60, 16, 0, 0, S::zoomA, 0, 0,
          "dat\\opening\\OP09_05.mcg", E::white},
     },
     {0, {"dat\\opening\\OP06_01.mcg", "dat\\opening\\OP06_02.mcg", "dat\\opening\\OP06_03.mcg",
          "dat\\opening\\OP06_04.mcg"}},
     {"dat\\opening\\OP10_00.mcg", 1, 3, 1, 1, kTallSet, "dat\\opening\\OP21_01.mcg",
      {"dat\\opening\\OP21_01.mcg", "dat\\opening\\OP21_02.mcg", "dat\\opening\\OP21_03.mcg"}}},
    {{
         {"08", 32700, 50, 36450, 66, 60, K::right, 344, 280, 504, 280, 8, -192, 1, 330, 60, 16, 0, 0, S::zoomB, 0, 0,
          "dat\\opening\\OP08_05.mcg", E::flashSet},
         {"19", 47200, 0, 48900, 54, 73, K::left, 242, 242, 82, 242, -42, 158, 1, 24, 120, 16, 0, 0, S::zoomC, 0, 0,
          "dat\\opening\\OP19_05.mcg", E::fadeOut},
         {"17", 61900, 0, 65350, 40, 44, K::right, 354, 264, 514, 264, 10, -190, -2, 300, 60, 16, 60, 699,
          S::frameRun, 412, 166, "dat\\opening\\OP17_05.mcg", E::white},
     },
     {1, {"dat\\opening\\OP16_01.mcg", "dat\\opening\\OP16_02.mcg", "dat\\opening\\OP16_03.mcg",
          "dat\\opening\\OP16_04.mcg"}},
     {"dat\\opening\\OP20_00.mcg", 2, 4, 0, 0, kWideSet, "dat\\opening\\OP21_01.mcg",
      {"dat\\opening\\OP11_01.mcg", "dat\\opening\\OP11_02.mcg", "dat\\opening\\OP11_03.mcg"}}},
    {{
         {"15", 32700, 0, 36450, 62, 60, K::left, 272, 254, 112, 254, -42, 158, 1, 24, 60, 16, 0, 0, S::path, 0, 0,
          "dat\\opening\\OP15_05.mcg", E::flashSet},
         {"18", 47200, 0, 48900, 50, 52, K::left, 286, 264, 126, 264, -42, 158, -2, 24, 60, 16, 60, 699,
          S::frameRun, 28, 169, "dat\\opening\\OP18_05.mcg", E::fadeOut},
         // The third card of the third variant runs card 18's frames.
         {"25", 61900, 0, 65350, 28, 46, K::left, 286, 262, 126, 262, -50, 150, -2, 14, 60, 16, 100, 699,
          S::frameRun, 19, 164, "dat\\opening\\OP18_05.mcg", E::white},
     },
     {0, {"dat\\opening\\OP27_01.mcg", "dat\\opening\\OP27_02.mcg", "dat\\opening\\OP27_03.mcg",
          "dat\\opening\\OP27_04.mcg"}},
     {"dat\\opening\\OP20_00.mcg", 1, 3, 0, 1, kTallSet, "dat\\opening\\OP26_01.mcg",
      {"dat\\opening\\OP26_01.mcg", "dat\\opening\\OP26_02.mcg", "dat\\opening\\OP26_03.mcg"}}},
};

}  // namespace

// In every row the three cards start at 32700, 47200 and 61900. Right cards start L10 x 160 past
// L8 and left cards start it 160 short, and both end at the same final. For example, card 05 goes
// 344 to 238 and 504 to 238, and card 07 goes 286 to 264 and 126 to 264. In each card the two
// values after that pair differ by 200.
const Variant& variantData(int variant)
{
    // Variant numbers are 1-based here, so 1 selects the first row.
    if (variant == 1) {
        return kVariants[0];
    }
    if (variant == 2) {
        return kVariants[1];
    }
    // Any value other than 1 or 2, including 0 and negatives, lands on the third row, so no input
    // reads outside the table.
    return kVariants[2];
}

// Forty-five x, y points for card 15, the only card with S::path. The points loop around, and the
// last three keep x at 407 while y drops from 8 to -33 and then -63, so the path ends at negative
// y.
const int kPath[45][2] = {
    {147, 243}, {188, 240}, {223, 262}, {244, 301}, {236, 372}, {210, 396}, {173, 407}, {136, 414}, {97, 409},
    {65, 398},  {40, 375},  {28, 340},  {26, 303},  {34, 261},  {57, 237},  {84, 213},  {119, 198}, {161, 195},
    {212, 191}, {258, 193}, {302, 181}, {340, 162}, {364, 135}, {356, 77},  {333, 54},  {308, 36},  {273, 26},
    {237, 23},  {197, 30},  {166, 48},  {147, 68},  {147, 98},  {166, 125}, {193, 140}, {233, 149}, {269, 147},
    {305, 141}, {334, 130}, {363, 113}, {386, 96},  {408, 64},  {414, 33},  {407, 8},   {407, -33}, {407, -63},
};

}  // namespace opening
