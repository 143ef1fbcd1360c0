// Scenario 20, slots 17 to 24: the sewers and battle 1023 (slot 17, then
// the sample in c2scene20_17a, which plays slot 18), the academy's
// experiment and battle 1024 (slot 22, then the reward and the end in
// c2scene20_22a), and the companions who stayed behind coming back (slot
// 24).
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast02::kAcademyMage;
using vrkit::AwayOrder;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// The sewer map, used for the battle in slot 17 and its aftermath.
constexpr int kSewers = 39;
// The academy map. Slot 22 and its follow-up jump to places 2 to 8 on it.
constexpr int kAcademy = 401;
// The item id of the sample. Slot 17a adds one and slot 22 removes it.
constexpr int kSample = 106;

// The complaints after the reward, and what each costs the companion.
struct Complaint {
    int id;
    int own;
    int heroPages;
    // Row 29 is the only one with 0, so its hurt of 0 is never applied either.
    int love;  // 0: no change
    int hurt;
};
// There are eight rows: 21 and 23 to 29. For example, row {25, 2, 2, 6, 3} gives two pages to 25
// and two to the hero if 25 is picked. Whoever is picked, it then calls subLove(25, 6) and
// addHurt(25, 3).
constexpr Complaint kComplaints[] = {{21, 3, 2, 2, 1}, {23, 2, 2, 4, 3}, {24, 3, 3, 2, 3}, {25, 2, 2, 6, 3},
                                     {26, 4, 4, 4, 1}, {27, 4, 4, 2, 1}, {28, 2, 1, 2, 1}, {29, 1, 1, 0, 0}};

// A companion's welcome back: the long talk (its pages) or the short one.
struct Welcome {
    int id;
    int own;
    int heroPages;
};
// Seven rows: 23 to 28 and 30. Character 21, with 22, is handled before the loop that reads this
// table. Characters 29 and 31 have no row.
constexpr Welcome kWelcomes[] = {{23, 3, 2}, {24, 2, 1}, {25, 3, 2}, {26, 3, 2}, {27, 3, 2}, {28, 2, 1}, {30, 3, 2}};

} // namespace

// Slot 17 needs flag 12007, which slot 13 sets when the request is accepted, and needs 12009
// clear. Register 12009 is set before the battle starts, so the mushroom scene plays once.
int c2scene20_17(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 9, 0);
    if (vrkit::flagNotZero(c, 12009) || !flag(c, 12007))
        return 0;
    page(c, hero(), {"なんだ、この巨大なキノコは……。"});
    // Only characters 29 and 31 are asked. The default runs when neither is picked.
    switch (vrkit::pick(c, {29, 31})) {
    case 29: vrkit::bankedRun(c, {{cast(29), 2, {"兄ちゃん、虫がいっぱいだよ！", "キノコに群がってる！"}}, {hero(), 2, {"これが原因か。", "下がってろ！"}}}); break;
    case 31:
        vrkit::bankedRun(c, {{cast(31), 4, {"……胞子が舞っている。", "……吸うな。", "……虫どもが来る。", "……構えろ。"}}, {hero(), 3, {"毒か？", "わかった。", "来るぞ！"}}});
        break;
    default: talk(c, {{hero(), {"虫どもがキノコに群がっている。"}}, {hero(), {"来るぞ！"}}}); break;
    }
    // Registers 12091 and 12092 record which of the two were present before battle 1023.
    reg(c, 12009) = 1;
    if (inParty(c, 29))
        reg(c, 12091) = 1;
    if (inParty(c, 31))
        reg(c, 12092) = 1;
    mapJump(c, kSewers, 1, 0);
    // The battle gets c2scene20_17a as its follow-up, so the sample and slot 18 come from there,
    // not from this function, which returns 0 right after.
    vrkit::battleFrame(c, {.number = 1023, .jump = vrkit::MapPlace{kSewers, 2}, .followUp = c2scene20_17a});
    return 0;
}

int c2scene20_17a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    page(c, hero(), {"片付いたか……。"});
    // When both are present they share one fixed exchange. When only one is present, or neither,
    // the pick below chooses the version.
    if (inParty(c, 29) && inParty(c, 31)) {
        talk(c, {{cast(29), {"やったね、兄ちゃん！"}},
                 {hero(), {"ああ、二人ともよくやった。"}},
                 {cast(31), {"……キノコはどうする。"}},
                 {hero(), {"一部を持ち帰ろう。"}},
                 {cast(29), {"おいらが切るよ！"}},
                 {hero(), {"気をつけろよ。"}},
                 {cast(31), {"……胞子を吸うなよ。"}}});
    } else {
        switch (vrkit::pick(c, {29, 31})) {
        case 29:
            vrkit::bankedRun(c, {{cast(29), 3, {"やったね、兄ちゃん！", "このキノコ、どうするの？", "おいらが切るよ！"}}, {hero(), 3, {"ああ、よくやった。", "一部を持ち帰ろう。", "気をつけろよ。"}}});
            break;
        case 31: vrkit::bankedRun(c, {{cast(31), 2, {"……片付いた。", "……キノコを持ち帰るか。"}}, {hero(), 2, {"ああ、助かった。", "そうしよう。"}}}); break;
        default: talk(c, {{hero(), {"このキノコが原因だろうな。"}}, {hero(), {"一部を持ち帰ろう。"}}}); break;
        }
    }
    mapJump(c, kSewers, 3, 0);
    talk(c, {{cast(Role::soundEffect), {"ザクッ"}}, {hero(), {"よし、これを学院に届けよう。"}}});
    addItem(c, kSample, 1);
    // Slot 24 needs register 12010. The scene then sets destination 11000 and returns what the map
    // show returns.
    reg(c, 12010) = 1;
    reg(c, REG_PROGRESS) = 2010;
    setDestination(c, 11000);
    return mapShowScene62_1_0_27_0(c);
}

int c2scene20_22(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    mapJump(c, kAcademy, 2, 0);
    talk(c, {{kAcademyMage, {"おお、来てくれたか。"}},
             {hero(), {"下水道で巨大なキノコを見つけた。"}},
             {kAcademyMage, {"それが原因かね。見せてくれ。"}},
             {hero(), {"これだ。"}}});
    // This removes the sample that c2scene20_17a added.
    subItem(c, kSample, 1);
    page(c, kAcademyMage, {"ふむ、これは興味深い。"});
    // The first call passes a hero reply. The second passes nullptr, so that group gets no reply.
    vrkit::pickLine(c, {29, 31}, "何に使うの？", "どうするんだ？");
    vrkit::pickLine(c, {21, 24, 27, 28}, "嫌な予感がする……。", nullptr);
    page(c, kAcademyMage, {"さっそく確かめてみよう。"});
    mapJump(c, kAcademy, 3, 0);
    talk(c, {{kAcademyMage, {"この虫に食べさせてみる。"}}, {hero(), {"おい、待て……！"}}});
    // The music stops before the jump to place 4 and the battle music starts after it.
    stopMidi(c, 0);
    mapJump(c, kAcademy, 4, 0);
    playMidi(c, 9, 0);
    const int id = vrkit::pick(c, vrkit::companions());
    switch (id) {
    case 21:
    case 23:
    case 25:
    case 26:
    case 27: vrkit::bankedRun(c, {{cast(id), 2, {"きゃあっ、大きくなった！", "どうするのよ、これ！"}}, {hero(), 1, {"言わんこっちゃない！"}}}); break;
    case 24: talk(c, {{cast(Role::comment), {"ミルテは悲鳴も上げずに固まった。"}}, {hero(), {"ミルテ！"}}, {hero(), {"しっかりしろ！"}}}); break;
    case 28:
        vrkit::bankedRun(c, {{cast(28), 3, {"うそでしょ……。", "あたし、帰っていい？", "冗談よ、冗談！"}}, {hero(), 2, {"だめだ。", "構えろ！"}}});
        break;
    case 29:
    case 31: page(c, cast(id), {"でかくなった！"}); break;
    case 30: vrkit::bankedRun(c, {{cast(30), 1, {"まあ、なんてことを！"}}, {hero(), 1, {"下がってろ！"}}}); break;
    default: page(c, hero(), {"巨大化した……！"}); break;
    }
    mapJump(c, kAcademy, 7, 0);
    talk(c, {{kAcademyMage, {"素晴らしい！　原因はこのキノコだ！"}}, {kAcademyMage, {"では、後始末は頼んだよ。"}}, {hero(), {"ふざけるな！"}}});
    // Six characters can be picked. The fury bank has four lines and the calm bank three, so 26's
    // four and three pages use every line, while 29's two and one use the first ones. Any other
    // result gets the hero's lines and the mage's reply.
    const VrCharList kAngry{21, 23, 25, 26, 29, 31};
    const int angry = vrkit::pick(c, kAngry);
    const std::initializer_list<const char*> fury = {"なんてことしてくれるのよ！", "信じられない！", "あとで覚えてなさい！", "もう！"};
    const std::initializer_list<const char*> calm = {"文句は後だ！", "来るぞ！", "やるしかない！"};
    switch (angry) {
    case 21:
    case 23:
    case 25:
    case 31: vrkit::bankedRun(c, {{cast(angry), 3, fury}, {hero(), 2, calm}}); break;
    case 26: vrkit::bankedRun(c, {{cast(26), 4, fury}, {hero(), 3, calm}}); break;
    case 29: vrkit::bankedRun(c, {{cast(29), 2, fury}, {hero(), 1, calm}}); break;
    default: talk(c, {{hero(), {"何を考えてるんだ！"}}, {hero(), {"来るぞ！"}}, {kAcademyMage, {"がんばりたまえ。"}}}); break;
    }
    mapJump(c, kAcademy, 5, 0);
    // Register 12014 is written before battle 1024. The reward and the close happen in
    // c2scene20_22a.
    reg(c, 12014) = 1;
    vrkit::battleFrame(c, {.number = 1024, .jump = vrkit::MapPlace{kAcademy, 6}, .followUp = c2scene20_22a});
    return 0;
}

int c2scene20_22a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    page(c, hero(), {"はあ、はあ……片付いた。"});
    // Character 24 gets its own two-page exchange. Any other result goes to standardArm over the
    // remaining four, with no hero line.
    const int id = vrkit::pick(c, {24, 27, 28, 29, 30});
    if (id == 24)
        vrkit::bankedRun(c, {{cast(24), 2, {"こ、怖かったです……。", "もう虫は見たくありません。"}}, {hero(), 1, {"よく頑張ったな。"}}});
    else
        vrkit::standardArm(c, {27, 28, 29, 30}, id, "ひどい目にあった……。", nullptr);
    talk(c, {{kAcademyMage, {"いやあ、ご苦労だった。"}},
             {hero(), {"ご苦労じゃない。"}},
             {kAcademyMage, {"これが報酬だ。"}},
             {hero(), {"……確かに。"}},
             {cast(Role::parameter), {"1000ゴールドを受け取った。"}}});
    // 1000 gold is added after the line that announces it.
    addGold(c, 1000);
    reg(c, 12015) = 1;
    page(c, hero(), {"帰ってみんなに報告するか。"});
    // The companions complain about the job: the pages of the one picked,
    // then everyone's affection and hurt, whoever spoke.
    const int picked = vrkit::pick(c, vrkit::companionsBut({30, 31}));
    // Only the row whose id matches picked plays. When picked matches no row, no complaint is
    // heard. For example, if 26 is picked, both sides play four pages, which uses every line of
    // both banks.
    for (const Complaint& k : kComplaints)
        if (k.id == picked)
            vrkit::bankedRun(c, {{cast(k.id), k.own, {"もう虫の仕事は受けないでよね。", "ひどい目にあったわ。", "報酬、山分けよね？", "次は断ってよ。"}}, {hero(), k.heroPages, {"悪かったって。", "わかった、わかった。", "次は気をつける。", "……すまん。"}}});
    // There is no party check, so absent companions lose affection too. For example, row 25 loses
    // 6 love and gains 3 hurt.
    for (const Complaint& k : kComplaints) {
        if (k.love == 0)
            continue;
        subLove(c, k.id, k.love);
        addHurt(c, k.id, k.hurt);
    }
    reg(c, 12016) = 1;
    reg(c, REG_PROGRESS) = 2016;
    // This is the same close that slot 13 uses when the request is declined. The jump to place 8
    // comes after it.
    vrkit::closeScenario(c, {.flag = 12001, .code = 2000, .progress = 2099});
    mapJump(c, kAcademy, 8, 0);
    return 0;
}

// Slot 24 plays only when the sample was brought back (12010) and 12001 is set.
int c2scene20_24(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    if (!flag(c, 12010) || !flag(c, 12001))
        return 0;
    // Character 22 comes back with character 21, on 21's mark alone.
    if (flag(c, awayFromPartyRegister(21))) {
        vrkit::bankedRun(c, {{cast(21), 2, {"おかえり、アルト！", "虫、大丈夫だった？"}}, {hero(), 1, {"ああ、なんとかな。"}}});
        // Register 12011 is set after character 21's welcome, so the welcomes in the loop below
        // all use the short line.
        reg(c, 12011) = 1;
        page(c, cast(Role::partyParameter), {"アイネが仲間に戻った。"});
        vrkit::bringBack(c, {{21}}, AwayOrder::markFirst);
        page(c, cast(Role::partyParameter), {"モフが仲間に戻った。"});
        // Character 22's away register is cleared and party member 2 is added directly, not
        // through bringBack.
        reg(c, awayFromPartyRegister(22)) = 0;
        addParty(c, 2);
    }
    // Only rows whose away register is set take part. The first of them gets the long talk and
    // sets 12011, and each later one gets the short line.
    for (const Welcome& w : kWelcomes) {
        if (!flag(c, awayFromPartyRegister(w.id)))
            continue;
        const char* shortTalk = "おかえり。待ちくたびれたわよ。";
        if (vrkit::flagZero(c, 12011)) {
            // Character 23's long talk ends on the short talk's page, after
            // the flag.
            const int own = w.id == 23 ? w.own - 1 : w.own;
            // For example, row 25 plays three own pages from the three-line bank and two hero
            // pages.
            vrkit::bankedRun(c, {{cast(w.id), own, {"おかえりなさい！", "虫の退治、終わったのね。", "怪我はない？"}}, {hero(), w.heroPages, {"ただいま。", "ああ、終わったよ。"}}});
            reg(c, 12011) = 1;
            if (w.id == 23)
                page(c, cast(23), {shortTalk});
        } else {
            page(c, cast(w.id), {shortTalk});
        }
        page(c, cast(Role::partyParameter), {"仲間が戻った。"});
        vrkit::bringBack(c, {{w.id}}, AwayOrder::markFirst);
    }
    if (flag(c, 12011))
        mapJump(c, 38, 264, 0);
    reg(c, 12011) = 1;
    return 0;
}
