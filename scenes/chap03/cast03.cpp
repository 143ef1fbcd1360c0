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
// This label belongs to side scenario 64, but it sits in this block and in kCast21 under the key
// "s64Voice".
const char kS64Voice[] = "【　シャワーの声　】";

namespace {

// Each row pairs a key with one label array from the block above; the five rows match the block's
// five labels one to one.
constexpr vrkit::CastMember kCast21[] = {
    {"s21YoungWoman", kS21YoungWoman},
    {"s21Signboard", kS21Signboard},
    {"s21Chiropractor", kS21Chiropractor},
    {"s21DemonWoman", kS21DemonWoman},
    {"s64Voice", kS64Voice},
};

// Each of the file's five blocks builds one registration from its whole table at namespace scope,
// so a new block needs both a table and a registration of its own.
const vrkit::CastRegistration kRegistered21{kCast21};

} // namespace

// Affection scenario 69
const char k69Ghost[] = "【　幽霊　】";
const char k69Lord[] = "【　吸血鬼の当主　】";
const char k69Butler[] = "【　骸骨の執事　】";
const char k69Clerk[] = "【　仕立屋の店員　】";
const char k69Fortune[] = "【　占い師　】";
const char k69Gallery[] = "【　画廊の主人　】";
const char k69Academy[] = "【　学院の職員　】";
const char k69Dog[] = "【　教会の犬　】";

namespace {
// Eight rows, one for each label in the block above; every key starts with "s69", while the label
// names start with "k69".
constexpr vrkit::CastMember kCast69[] = {
    {"s69Ghost", k69Ghost},     {"s69Lord", k69Lord},         {"s69Butler", k69Butler},
    {"s69Clerk", k69Clerk},     {"s69Fortune", k69Fortune},   {"s69Gallery", k69Gallery},
    {"s69Academy", k69Academy}, {"s69Dog", k69Dog},
};
const vrkit::CastRegistration kRegistered69{kCast69};
} // namespace

// Scenarios 24 to 27, side scenario 66

const char kS24Stranger[] = "【　見知らぬ男　】";
const char kS24FalsePresident[] = "【　商会の会長　】";
const char kS24Clerk[] = "【　商会の店員　】";
const char kS24ClerkWary[] = "【　いぶかる店員　】";
const char kS24Stranger2[] = "【　恰幅のいい男　】";
const char kS24President[] = "【　本物の会長　】";
const char kS24Impostor[] = "【　元店員の男　】";
const char kS25Thug[] = "【　チンピラＡ　】";
const char kS26Official[] = "【　教会の係の女性　】";
const char kS66Priestess[] = "【　シスター・ノエル　】";
const char kS66PriestessOwnName[] = "【　セシリア　】";
const char kS66Villager[] = "【　村人　】";
const char kS27Priest[] = "【　神父　】";
const char kS27Mage[] = "【　魔術師　】";
const char kS27Thug[] = "【　ごろつき　】";
const char kS27Leader[] = "【　ごろつきの親玉　】";
const char kS27Soldier[] = "【　兵士　】";
const char kS27Captain[] = "【　衛兵隊長　】";

namespace {

// A key need not repeat its variable's name: kS24Stranger2 is registered as "s24Man". The side
// scenario 66 rows sit between scenarios 26 and 27, in the same order as the labels.
constexpr vrkit::CastMember kCast24to27[] = {
    {"s24Stranger", kS24Stranger},
    {"s24FalsePresident", kS24FalsePresident},
    {"s24Clerk", kS24Clerk},
    {"s24ClerkWary", kS24ClerkWary},
    {"s24Man", kS24Stranger2},
    {"s24President", kS24President},
    {"s24Impostor", kS24Impostor},
    {"s25Thug", kS25Thug},
    {"s26Official", kS26Official},
    {"s66Priestess", kS66Priestess},
    {"s66PriestessOwnName", kS66PriestessOwnName},
    {"s66Villager", kS66Villager},
    {"s27Priest", kS27Priest},
    {"s27Mage", kS27Mage},
    {"s27Thug", kS27Thug},
    {"s27Leader", kS27Leader},
    {"s27Soldier", kS27Soldier},
    {"s27Captain", kS27Captain},
};

// Registers all eighteen rows of kCast24to27 as one table.
const vrkit::CastRegistration kRegistered24to27{kCast24to27};

} // namespace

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

// Fourteen rows, one per label above and in the same order; each "First" label has its own key,
// apart from the label of the named speaker.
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
const char kS33Messenger[] = "【　使いの者　】";
const char kS33YoungLord[] = "【　若様　】";
const char kS33Voice[] = "【　女の声　】";
const char kS34PeddlerFirst[] = "【　露店の男　】";
const char kS34Stranger[] = "【　岸辺の声　】";
const char kS36Leader[] = "【　魔物の頭目　】";

namespace {

// Six rows, covering scenarios 33, 34 and 36; no label in this block carries scenario 37's number.
constexpr vrkit::CastMember kCast33to37[] = {
    {"s33Messenger", kS33Messenger},
    {"s33YoungLord", kS33YoungLord},
    {"s33Voice", kS33Voice},
    {"s34PeddlerFirst", kS34PeddlerFirst},
    {"s34Stranger", kS34Stranger},
    {"s36Leader", kS36Leader},
};

// The last of the five registrations in this file; each one covers only its own block's table.
const vrkit::CastRegistration kRegistered33to37{kCast33to37};

} // namespace

} // namespace cast03
