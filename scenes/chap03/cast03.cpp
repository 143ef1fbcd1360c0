// Chapter 3's own speakers and their keys: a block for each group of
// scenarios, each with its labels, its table and the table's registration
// (a block's keys are unique across the chapter).
#include "cast03.h"

namespace cast03 {

// Scenario 21, side scenarios 54, 62, 63 and 64
const char kS21YoungWoman[] = "【　若い女性　】";
const char kS21Signboard[] = "【　看板　】";
const char kS21Chiropractor[] = "【　女整体師　】";
const char kS21DemonWoman[] = "【　魔族の女　】";
const char kS64Voice[] = "【　シャワーの声　】";

namespace {

constexpr vrkit::CastMember kCast21[] = {
    {"s21YoungWoman", kS21YoungWoman},
    {"s21Signboard", kS21Signboard},
    {"s21Chiropractor", kS21Chiropractor},
    {"s21DemonWoman", kS21DemonWoman},
    {"s64Voice", kS64Voice},
};

const vrkit::CastRegistration kRegistered21{kCast21};

} // namespace

// Affection scenario 69

// Scenarios 24 to 27, side scenario 66

// Scenarios 28 to 31
const char kS28NobleFirst[] = "【　若い貴族　】";
const char kS28Referee[] = "【　審判　】";
const char kS28SweetheartVoice[] = "【　女性の声援　】";
const char kS28Sweetheart[] = "【　リディア　】";
const char kS29InventorFirst[] = "【　操縦士　】";
const char kS29Inventor[] = "【　発明家ドルフ　】";
const char kS30WomanFirst[] = "【　見知らぬ女性　】";
const char kS30Woman[] = "【　エマ　】";
const char kS31Boy[] = "【　村の少年　】";
const char kS31ProphetFirst[] = "【　白衣の男　】";
const char kS31Prophet[] = "【　預言者　】";
const char kS31Chief[] = "【　村長　】";
const char kS31SpiderFirst[] = "【　巨大な影　】";
const char kS31Spider[] = "【　大蜘蛛　】";

namespace {

constexpr vrkit::CastMember kCast28To31[] = {
    {"s28NobleFirst", kS28NobleFirst},
    {"s28Referee", kS28Referee},
    {"s28SweetheartVoice", kS28SweetheartVoice},
    {"s28Sweetheart", kS28Sweetheart},
    {"s29InventorFirst", kS29InventorFirst},
    {"s29Inventor", kS29Inventor},
    {"s30WomanFirst", kS30WomanFirst},
    {"s30Woman", kS30Woman},
    {"s31Boy", kS31Boy},
    {"s31ProphetFirst", kS31ProphetFirst},
    {"s31Prophet", kS31Prophet},
    {"s31Chief", kS31Chief},
    {"s31SpiderFirst", kS31SpiderFirst},
    {"s31Spider", kS31Spider},
};

const vrkit::CastRegistration kRegistered28To31{kCast28To31};

} // namespace

// Scenarios 33, 34, 36 and 37

} // namespace cast03
