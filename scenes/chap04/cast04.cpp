// Chapter 4's own speakers and their keys: a block for each group of
// scenarios, each with its labels, its table and the table's registration
// (a block's keys are unique across the chapter).
#include "cast04.h"

namespace cast04 {

// Affection scenario 70
const char k70OldMan[] = "【　老人　】";
const char k70OldWoman[] = "【　老婦人　】";
const char k70Priest[] = "【　司祭　】";
const char k70Townswoman[] = "【　町の女性　】";

namespace {

constexpr vrkit::CastMember kCast70[] = {
    {"s70OldMan", k70OldMan},
    {"s70OldWoman", k70OldWoman},
    {"s70Priest", k70Priest},
    {"s70Townswoman", k70Townswoman},
};

const vrkit::CastRegistration kRegistered70{kCast70};

} // namespace

// Scenarios 42 and 46 to 48
const char k42Merchant[] = "【　武器商人　】";
const char k42Alchemist[] = "【　錬金術師　】";
const char k42Innkeeper[] = "【　宿の亭主　】";
const char k42Scream[] = "【　男の悲鳴　】";
const char k42GuardCaptain[] = "【　警備隊長　】";
const char k42CaptainVoice[] = "【　警備隊長の声　】";
const char k42BlackArmour[] = "【　黒鎧の男　】";
const char k42Sword[] = "【　妖剣　】";
const char k42Possessed[] = "【　フィオ（妖剣）　】";
const char k42Silence[] = "【　‥‥　】";
const char k46OldWoman[] = "【　意地悪ばーさん　】";
const char k46VillageBartender[] = "【　村の酒場のマスター　】";
const char k46TownBartender[] = "【　港町の酒場のマスター　】";
const char k46ThirdBartender[] = "【　橋向こうの酒場のマスター　】";
const char k46Stranger[] = "【　謎の女　】";
const char k46Gravekeeper[] = "【　龍の墓守　】";
const char k46Adventurer[] = "【　山の冒険者　】";
const char k46Henchmen[] = "【　子分たち　】";
const char k46RearHenchmen[] = "【　後ろの子分たち　】";
const char k47CrystalBall[] = "【　水晶球　】";
const char k47HeroAnd31[] = "【　アルト＆シェラ　】";
const char k48VillageWoman[] = "【　隣のおばさん　】";
const char k48Priest[] = "【　村の神父　】";
const char k48Letter[] = "【　ばーさんの手紙　】";

namespace {

constexpr vrkit::CastMember kCast42To48[] = {
    {"s42Merchant", k42Merchant},
    {"s42Alchemist", k42Alchemist},
    {"s42Innkeeper", k42Innkeeper},
    {"s42Scream", k42Scream},
    {"s42GuardCaptain", k42GuardCaptain},
    {"s42CaptainVoice", k42CaptainVoice},
    {"s42BlackArmour", k42BlackArmour},
    {"s42Sword", k42Sword},
    {"s42Possessed", k42Possessed},
    {"s42Silence", k42Silence},
    {"s46OldWoman", k46OldWoman},
    {"s46VillageBartender", k46VillageBartender},
    {"s46TownBartender", k46TownBartender},
    {"s46ThirdBartender", k46ThirdBartender},
    {"s46Stranger", k46Stranger},
    {"s46Gravekeeper", k46Gravekeeper},
    {"s46Adventurer", k46Adventurer},
    {"s46Henchmen", k46Henchmen},
    {"s46RearHenchmen", k46RearHenchmen},
    {"s47CrystalBall", k47CrystalBall},
    {"s47HeroAnd31", k47HeroAnd31},
    {"s48VillageWoman", k48VillageWoman},
    {"s48Priest", k48Priest},
    {"s48Letter", k48Letter},
};

const vrkit::CastRegistration kRegistered42To48{kCast42To48};

} // namespace

} // namespace cast04
