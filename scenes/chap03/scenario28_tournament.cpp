// Scenario 28, slots 7 to 15: the sword on its altar inside a magic circle
// that ages whoever steps in; character 27 or 21 fetches it, or the
// nobleman gives it up; the tournament he wins without it (slot 9 runs
// slot 11); and the two closings.
#include "cast03.h"
#include "frame/kit.h"
#include "scenes.h"

using cast03::kS28Referee;
using cast03::kS28Sweetheart;
using cast03::kS28SweetheartVoice;
using vrkit::cast;
using vrkit::hero;
using vrkit::reg;
using vrkit::Role;

namespace {

// Cave map for every mapJump in c3scene28_07, readTheCircle and the three fetch-or-give-up
// helpers. The third argument picks the step. Steps play in the order the calls are written, not
// in numeric order: fetchedBy27 runs 17, then 13, then 14.
constexpr int kSwordCave = 62;
// Arena map, used only by c3scene28_11. That slot walks its steps as 0 to 8, then 11, 12, 9, 13,
// 10, 14 and 15.
constexpr int kArena = 321;
// The nobleman's character id. removeParty is given kNoble - 20, which is 16. Changing this value
// therefore also changes which member c3scene28_09 and c3scene28_15 remove.
constexpr int kNoble = 36; // member 16 of the party

// Character 27 fetches the sword: her ageless years keep her safe in the
// circle.
void fetchedBy27(VrScenario* c)
{
    // Called only from c3scene28_07, and only when 27 is in the party. 27 is tested before 21, so
    // she fetches even when 21 is also present.
    mapJump(c, kSwordCave, 17, 0);
    playMidi(c, 4, 0);
    vrkit::talk(c, {{cast(27), {"私が行きます。"}},
                    {cast(kNoble), {"危険だ！"}},
                    {cast(27), {"私は長く生きる種族です。", "少しくらい歳をとっても平気ですよ。"}},
                    {hero(), {"……頼む。"}}});
    mapJump(c, kSwordCave, 13, 0);
    vrkit::talk(c, {{cast(27), {"取ってきました。"}},
                    {cast(kNoble), {"ありがとう……！"}},
                    {hero(), {"大丈夫か？"}},
                    {cast(27), {"ええ、何ともありません。"}},
                    {hero(), {"よかった。"}},
                    {cast(kNoble), {"これが伝説の剣……。"}},
                    {cast(27), {"ひとつ、言わせてください。"}},
                    {cast(kNoble), {"何だ？"}},
                    {cast(27), {"剣に頼りすぎないでください。"}},
                    {cast(kNoble), {"……どういう意味だ。"}},
                    {cast(27), {"勝つのは剣ではなく、あなたです。"}},
                    {cast(27), {"それを忘れないで。"}},
                    {cast(kNoble), {"……肝に銘じよう。"}}});
    mapJump(c, kSwordCave, 14, 0);
    // c3scene28_07 tests 12821 with flagZero, so setting it here skips the first-visit walk-in on
    // a later run of that slot. 12822 records that 27 fetched the sword. c3scene28_13 reads it to
    // choose who speaks about the sword: 27 herself, or the hero naming her.
    reg(c, 12821) = 1;
    reg(c, 12822) = 1;
    // fetchedBy21 ends with the same two calls. givenUp skips mapJumpScene062_23 and sets
    // REG_PROGRESS to 2806 instead.
    mapJumpScene062_23(c);
    destinationScene21600(c);
}

// Character 21 fetches the sword: the circle does not touch her.
void fetchedBy21(VrScenario* c)
{
    // Reached only when 27 is out of the party and 21 is in. So 27 can never be picked below, and
    // 21 is left out because she is the one walking in.
    playMidi(c, 4, 0);
    vrkit::page(c, hero(), {"アイネ、まさか……。"});
    mapJump(c, kSwordCave, 15, 0);
    vrkit::talk(c, {{cast(21), {"私が行きます。"}}, {cast(22), {"ガウッ！"}}});

    switch (const int id = vrkit::pick(c, vrkit::companionsBut({21, 27}))) {
    case 24:
        vrkit::talk(c, {{cast(id), {"アイネさん、無茶です！"}},
                        {hero(), {vrkit::wordedBy(c, vrkit::inParty(c, 23), "セリカ、止めなくていいのか？", "止めても聞かないさ。")}}});
        break;
    case 25:
        vrkit::talk(c, {{cast(id), {"魔法陣の中では……。"}}, {hero(), {"分かってる。"}}});
        break;
    case 29:
        vrkit::page(c, cast(id), {"本気？"});
        if (vrkit::inParty(c, 23))
            vrkit::page(c, cast(23), {"……見守りましょう。"});
        break;
    default:
        // The table holds lines for 23, 26, 28, 30 and 31. When companionLine returns false, the
        // hero and the nobleman speak instead.
        if (!vrkit::companionLine(c, id,
                                  {{23, "待ちなさい！"},
                                   {26, "アイネ！"},
                                   {28, "気をつけて！"},
                                   {30, "まったく、無茶な子ね。"},
                                   {31, "大丈夫なの？"}}))
            vrkit::talk(c, {{hero(), {"アイネ、無理はするな。"}}, {cast(kNoble), {"君、危険だぞ！"}}});
        break;
    }

    vrkit::talk(c, {{cast(21), {"大丈夫です。たぶん、私なら。"}}, {hero(), {"……信じるぞ。"}}});
    mapJump(c, kSwordCave, 16, 0);

    // Who reacts after 21 comes through depends on 23. With her in the party she may be picked;
    // without her, the pick list also drops 23.
    if (vrkit::inParty(c, 23)) {
        switch (const int id = vrkit::pick(c, vrkit::companionsBut({21, 27}))) {
        case 24:
            vrkit::talk(c, {{cast(id), {"変わっていない……？"}}, {hero(), {"何ともないみたいだな。"}}});
            break;
        case 25:
            vrkit::talk(c, {{cast(id), {"魔法陣が反応していません。"}},
                            {hero(), {"どういうことだ？"}},
                            {cast(id), {"わかりません……。"}}});
            break;
        default:
            vrkit::standardArm(c, vrkit::companionsBut({21, 27}), id, "平気みたい……。", "平気なのか……。");
            break;
        }
    } else {
        switch (const int id = vrkit::pick(c, vrkit::companionsBut({21, 23, 27}))) {
        case 24:
        case 26:
        case 29:
            vrkit::talk(c, {{cast(id), {"アイネ、何ともないの？"}},
                            {hero(), {"そうらしい。"}},
                            {cast(kNoble), {"信じられない……。"}}});
            break;
        case 31:
            vrkit::talk(c, {{cast(id), {"すごーい！"}}, {cast(kNoble), {"どうなっている……。"}}});
            break;
        default:
            // The listed and null-cast test sends any id not in the pick list, or without a cast,
            // to the hero-and-nobleman fallback. A pick that finds no one therefore still plays a
            // reaction.
            if (vrkit::listed(vrkit::companionsBut({21, 23, 27}), id) && cast(id) != nullptr)
                vrkit::page(c, cast(id), {"平気みたい……。"});
            else
                vrkit::talk(c, {{hero(), {"何ともないのか。"}}, {cast(kNoble), {"信じられない……。"}}});
            break;
        }
    }

    mapJump(c, kSwordCave, 18, 0);
    vrkit::talk(c, {{cast(21), {"取ってきました。"}}, {hero(), {"よくやった。"}}, {cast(21), {"はい、どうぞ。"}}});
    mapJump(c, kSwordCave, 19, 0);
    vrkit::talk(c, {{cast(21), {"この剣、少し重いですね。"}}, {cast(kNoble), {"ありがとう、本当に。"}}});
    // The hero asks 21 himself only when 23 is out of the party. With 23 present, 23 asks instead.
    if (vrkit::outOfParty(c, 23)) {
        vrkit::talk(c, {{hero(), {"アイネ、なぜ平気だったんだ？"}},
                        {cast(21), {"わかりません。"}},
                        {hero(), {"眼鏡で光ったのと関係あるのか。"}},
                        {cast(21), {"かもしれません。"}},
                        {cast(21), {"でも、今はいいんです。"}},
                        {hero(), {"そうか。"}}});
    } else {
        vrkit::talk(c, {{cast(23), {"あなた、何者なの？"}}, {cast(21), {"私にも、わからないんです。"}}, {hero(), {"今はいいさ。"}}});
    }
    if (vrkit::flag(c, 12891))
        vrkit::page(c, cast(kNoble), {"やはり眼鏡の光は、君のことだったのか。"});
    vrkit::talk(c, {{cast(kNoble), {"これで大会に勝てる。"}},
                    {hero(), {"油断するなよ。"}},
                    {cast(21), {"ひとつ、いいですか。"}},
                    {cast(kNoble), {"何だろう。"}},
                    {cast(kNoble), {"遠慮なく言ってくれ。"}},
                    {hero(), {"聞いておけ。"}},
                    {cast(21), {"剣に頼りすぎないでください。"}},
                    {cast(kNoble), {"……。"}},
                    {cast(21), {"戦うのは、あなたです。"}},
                    {cast(kNoble), {"分かった。"}},
                    {cast(21), {"約束ですよ。"}},
                    {cast(21), {"きっと勝てます。"}},
                    {cast(kNoble), {"ああ、約束しよう。"}}});
    mapJump(c, kSwordCave, 20, 0);
    // Same 12821 mark as fetchedBy27, but with 12823 instead of 12822. This lets c3scene28_13 tell
    // the two fetchers apart.
    reg(c, 12821) = 1;
    reg(c, 12823) = 1;
    mapJumpScene062_23(c);
    destinationScene21600(c);
}

// Nobody can step into the circle: the nobleman gives the sword up.
void givenUp(VrScenario* c)
{
    // Reached from c3scene28_07 only when neither 27 nor 21 is in the party.
    playMidi(c, 4, 0);
    vrkit::page(c, hero(), {"これじゃ取りようがないな。"});
    // With 10801 set, the hero offers to ask someone long-lived and the nobleman declines. Both
    // branches lead into the same resolve to fight with his own sword.
    if (vrkit::flag(c, 10801))
        vrkit::talk(c, {{hero(), {"長生きの知り合いがいる。", "頼んでみようか？"}}, {cast(kNoble), {"いや、それには及ばない。"}}});
    else
        vrkit::page(c, cast(kNoble), {"……諦めよう。"});
    vrkit::talk(c, {{cast(kNoble), {"剣に頼ろうとしたのが間違いだった。"}},
                    {hero(), {"いいのか？"}},
                    {cast(kNoble), {"自分の剣で戦う。"}}});

    // 21 and 27 are left out of the pick, though on this path neither is in the party anyway.
    switch (const int id = vrkit::pick(c, vrkit::companionsBut({21, 27}))) {
    case 31:
        vrkit::talk(c, {{cast(id), {"かっこいいじゃん。"}}, {cast(kNoble), {"からかわないでくれ。"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companionsBut({21, 27}), id, "それがいいと思います。", "いい覚悟だ。");
        break;
    }

    vrkit::talk(c, {{cast(kNoble), {"付き合わせてすまなかった。"}}, {cast(kNoble), {"町へ戻ろう。"}}});
    // Only 12821 is set here, neither 12822 nor 12823. c3scene28_13 therefore falls back to the
    // hero as teller and names no fetcher.
    reg(c, 12821) = 1;
    reg(c, REG_PROGRESS) = 2806;
    mapJump(c, kSwordCave, 22, 0);
    destinationScene21600(c);
}

// Character 23 reads the circle's script and shows what it does.
void readTheCircle(VrScenario* c)
{
    // Called from c3scene28_07 only when 23 is in the party, after that slot has shown step 8.
    // This is why its own steps run 2 to 7 and then 9 to 12.
    vrkit::talk(c, {{cast(23), {"この文字、読めるわ。"}},
                    {cast(kNoble), {"本当か！"}},
                    {cast(23), {"「踏み入る者に歳月を」……。"}},
                    {hero(), {"歳をとるってことか？"}},
                    {cast(kNoble), {"そんな……。"}}});
    // Steps 2 to 6 each show one page, giving five pages of the same line.
    for (int step = 2; step <= 6; ++step) {
        mapJump(c, kSwordCave, step, 0);
        vrkit::page(c, cast(23), {"見てて。"});
    }
    mapJump(c, kSwordCave, 7, 0);
    vrkit::talk(c, {{cast(23), {"ほら、一歩でこれよ。"}}, {hero(), {"髪が……！"}}, {cast(23), {"すぐ戻るわ、心配しないで。"}}});
    playMidi(c, 12, 0);
    mapJump(c, kSwordCave, 9, 0);
    vrkit::page(c, hero(), {"本当に戻るんだろうな。"});
    mapJump(c, kSwordCave, 10, 0);
    // The drawBU picture stays on screen through the talks and the companion line that follow,
    // until clearCG(c, 1) removes it.
    drawBU(c, 3, 4, 1, 1);
    vrkit::talk(c, {{cast(23), {"外に出れば元どおり。"}}, {cast(23), {"でも奥まで行けば、戻れないほど歳をとるわ。"}}});
    // 23 is left out of the list because she is the one speaking.
    vrkit::pickLine(c, vrkit::companionsBut({23}), "恐ろしい魔法陣ですね。", "恐ろしい仕掛けだ。");
    vrkit::talk(c, {{cast(23), {"普通の人には無理ね。"}},
                    {cast(23), {"歳をとらない者なら別だけど。"}},
                    {cast(23), {"そんな人、いるかしら。"}}});
    clearCG(c, 1);
    vrkit::talk(c, {{hero(), {"助かった、セリカ。"}}, {cast(23), {"どういたしまして。"}}});
    mapJump(c, kSwordCave, 11, 0);
    vrkit::talk(c, {{cast(23), {"さて、どうする？"}}, {hero(), {"考えよう。"}}});
    mapJump(c, kSwordCave, 12, 0);
}

} // namespace

int c3scene28_07(VrScenario* c)
{
    // An aborted scenario returns 0 before any music or map change.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 4, 0);
    // The first-visit block runs only while 12821 is zero. fetchedBy27, fetchedBy21 and givenUp
    // each set it to 1, so a replay starts at the nobleman's question below.
    if (vrkit::flagZero(c, 12821)) {
        mapJump(c, kSwordCave, 1, 0);
        vrkit::talk(c, {{hero(), {"あれが剣か。"}}, {cast(kNoble), {"祭壇の上だ……！"}}});

        switch (const int id = vrkit::pick(c, vrkit::companions())) {
        case 24:
        case 26:
        case 28:
            vrkit::talk(c, {{cast(id), {"床に何か描いてあります。"}}, {hero(), {"魔法陣か。"}}});
            break;
        default:
            vrkit::standardArm(c, vrkit::companions(), id, "床の模様、気になります。", "妙な模様だな。");
            break;
        }

        vrkit::page(c, cast(kNoble), {"すぐそこなのに……。"});
        // Progress is set before the choice, so it is 2804 whatever the answer.
        reg(c, REG_PROGRESS) = 2804;
        // The answer is compared with 1 and 2, the two options in listed order. Only answer 1
        // reaches addHurt. Any other value plays neither branch.
        const int answer = vrkit::choose(c, {"剣を取りに行く", "様子を見る"});
        if (answer == 1) {
            vrkit::talk(c, {{hero(), {"俺が取ってくる。"}},
                            {cast(kNoble), {"気をつけてくれ。"}},
                            {hero(), {"うっ……体が重い……！"}},
                            {cast(kNoble), {"戻れ！"}}});
            switch (const int id = vrkit::pick(c, vrkit::companions())) {
            case 29:
                vrkit::talk(c, {{cast(id), {"ちょっと、大丈夫！？"}}, {hero(), {"何とか……。"}}});
                break;
            default:
                vrkit::standardArm(c, vrkit::companions(), id, "大丈夫ですか！", "危なかった……。");
                break;
            }
            addHurt(c, 0, 1);
        } else if (answer == 2) {
            vrkit::page(c, hero(), {"迂闊に踏み込まないほうがいいな。"});
        }
    }

    vrkit::talk(c, {{cast(kNoble), {"あの魔法陣は何なのだ。"}},
                    {hero(), {"罠だろうな。"}},
                    {cast(kNoble), {"剣を守るための……。"}},
                    {cast(kNoble), {"どうすればいい。"}}});
    // Step 8 is shown here, outside readTheCircle, so it plays whether or not 23 is in the party.
    mapJump(c, kSwordCave, 8, 1);

    // If neither party test holds, nothing plays between this jump and the fetch.
    if (vrkit::outOfParty(c, 23))
        vrkit::page(c, cast(kNoble), {"誰か、あの文字が読めれば……。"});
    else if (vrkit::inParty(c, 23))
        readTheCircle(c);

    // 27 is checked first. With both 21 and 27 in the party, 27 fetches; with neither, the
    // nobleman gives the sword up.
    if (vrkit::inParty(c, 27))
        fetchedBy27(c);
    else if (vrkit::inParty(c, 21))
        fetchedBy21(c);
    else
        givenUp(c);
    return 0;
}

int c3scene28_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    // With no companion, the nobleman thanks the hero alone. Otherwise he thanks everyone and one
    // picked companion answers.
    if (vrkit::alone(c, vrkit::companions())) {
        vrkit::talk(c, {{cast(kNoble), {"ここからは一人で行く。", "君には世話になった。"}}, {hero(), {"頑張れよ。"}}});
    } else {
        vrkit::page(c, cast(kNoble), {"ここからは一人で行く。", "皆には世話になった。"});
        switch (const int id = vrkit::pick(c, vrkit::companions())) {
        case 26:
        case 27:
        case 28:
        case 31:
            vrkit::talk(c, {{cast(id), {"応援してるからね！"}}, {hero(), {"客席で見てるぞ。"}}});
            break;
        default:
            // An id not in the companions list, or without a cast, adds nothing after the
            // nobleman's page.
            if (vrkit::listed(vrkit::companions(), id) && cast(id) != nullptr)
                vrkit::page(c, cast(id), {"頑張ってください。"});
            break;
        }
    }
    // Member 16, that is kNoble - 20, leaves the party here. This slot sets 12825, while
    // c3scene28_15 removes the same member and sets 12824.
    removeParty(c, kNoble - 20);
    reg(c, 12825) = 1;
    mapJump(c, 56, 1, 0);
    reg(c, REG_PROGRESS) = 2808;
    // Slot 9 runs slot 11 directly and returns its result. c3scene28_11 replaces the 2808 progress
    // with 2810 at its end, unless it sees an abort and returns at once.
    return c3scene28_11(c);
}

int c3scene28_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, kArena, 0, 0);
    playMidi(c, 3, 0);
    mapJump(c, kArena, 1, 0);
    vrkit::page(c, hero(), {"すごい人だな。"});
    mapJump(c, kArena, 2, 0);
    vrkit::page(c, cast(kNoble), {"来てくれたのか。"});
    vrkit::pickLine(c, vrkit::companions(), "応援に来ました！", "勝てよ。");
    vrkit::talk(c, {{cast(kNoble), {"ああ、見ていてくれ。"}}, {cast(kNoble), {"行ってくる。"}}});

    playMidi(c, 9, 0);
    mapJump(c, kArena, 3, 0);
    vrkit::page(c, kS28Referee, {"これより決勝戦を行う！"});
    mapJump(c, kArena, 4, 0);
    vrkit::page(c, kS28Referee, {"両者、前へ！"});
    playMidi(c, 121, 0);
    mapJump(c, kArena, 5, 0);
    vrkit::talk(c, {{cast(Role::commentAlt), {"激しい打ち合いが始まった。"}}, {cast(Role::commentAlt), {"ラーナは押されている。"}}});
    for (int step = 6; step <= 8; ++step) {
        mapJump(c, kArena, step, 0);
        vrkit::page(c, cast(Role::commentAlt), {"剣と剣がぶつかり合う。"});
    }
    // The music is stopped before the jump to step 11 and restarted on the call after it.
    stopMidi(c, -1);
    mapJump(c, kArena, 11, 0);
    playMidi(c, 3, 0);
    vrkit::page(c, hero(), {"まずいな……。"});

    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 29:
        vrkit::talk(c, {{cast(id), {"負けちゃうよ！"}}, {hero(), {"まだだ。"}}, {cast(id), {"がんばれー！"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companions(), id, "しっかり！", "踏ん張れ！");
        break;
    }

    vrkit::talk(c, {{cast(kNoble), {"くっ……。"}}, {cast(kNoble), {"ここまでか……。"}}});
    // The music stops before the sweetheart's voice is heard, then a new track starts for her at
    // step 12.
    stopMidi(c, -1);
    vrkit::page(c, kS28SweetheartVoice, {"ラーナ！　負けないで！"});
    playMidi(c, 2, 0);
    mapJump(c, kArena, 12, 0);
    vrkit::talk(c, {{cast(kNoble), {"リディア……！"}}, {kS28Sweetheart, {"信じてる！"}}});

    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 24:
        vrkit::talk(c, {{cast(id), {"恋人さんでしょうか。"}},
                        {hero(), {"そうらしいな。"}},
                        {kS28Sweetheart, {"ラーナ、がんばって！"}}});
        break;
    case 26:
        vrkit::page(c, cast(id), {"ひゅーひゅー！"});
        break;
    case 31:
        vrkit::talk(c, {{cast(id), {"いいなあ。"}}, {kS28Sweetheart, {"ラーナ！"}}, {cast(id), {"あたしも応援する！"}}});
        break;
    default:
        if (vrkit::listed(vrkit::companions(), id) && cast(id) != nullptr)
            vrkit::page(c, cast(id), {"あの人のために戦っていたんですね。"});
        else
            vrkit::page(c, hero(), {"そういうことか。"});
        // This page follows both branches of the default, so any picked id other than 24, 26 and
        // 31 is followed by it.
        vrkit::page(c, kS28Sweetheart, {"負けないで！"});
        break;
    }

    vrkit::talk(c, {{cast(kNoble), {"うおおお！"}},
                    {hero(), {"いけ！"}},
                    {cast(kNoble), {"これで、終わりだ！"}},
                    {kS28Sweetheart, {"ラーナ！"}}});
    mapJump(c, kArena, 9, 0);
    vrkit::page(c, kS28Referee, {"そこまで！"});
    mapJump(c, kArena, 13, 0);
    vrkit::page(c, kS28Referee, {"勝者、ラーナ！"});
    playMidi(c, 122, 0);
    mapJump(c, kArena, 10, 0);
    vrkit::page(c, kS28Referee, {"優勝おめでとう！"});
    playMidi(c, 2, 0);
    mapJump(c, kArena, 14, 0);
    vrkit::talk(c, {{kS28Sweetheart, {"おめでとう、ラーナ。"}}, {cast(kNoble), {"君のおかげだ。"}}});
    // 12826 is set after the result is announced.
    reg(c, 12826) = 1;
    mapJump(c, kArena, 15, 0);
    mapShow(c, 54, 0, 1, 11, 0);
    // REG_SCENARIO_STATE is left at 1 here. c3scene28_13 writes 0 to it as its first register
    // step.
    reg(c, REG_PROGRESS) = 2810;
    reg(c, REG_SCENARIO_STATE) = 1;
    return 0;
}

int c3scene28_13(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 2, 0);
    reg(c, REG_SCENARIO_STATE) = 0;
    // worded chooses between the singular and the plural thanks, using the companions list.
    vrkit::page(c, cast(kNoble),
                {vrkit::worded(c, vrkit::companions(), "君のおかげで勝てた。ありがとう。", "皆のおかげで勝てた。ありがとう。")});

    // by27 takes precedence, and by21 can hold only when by27 is false. Example: 12822 set, 27 out
    // of the party, 12823 unset. Both are false, and the else branch below names 27 through
    // told27.
    const bool by27 = vrkit::flag(c, 12822) && vrkit::inParty(c, 27);
    const bool by21 = !by27 && vrkit::flag(c, 12823) && vrkit::inParty(c, 21);
    // The teller is 27 if by27 holds, then 21 if by21 holds, otherwise the hero.
    vrkit::page(c, by27 ? cast(27) : by21 ? cast(21) : hero(), {"実は、あの剣のことなんですが。"});
    vrkit::page(c, cast(kNoble), {"剣が、どうかしたのか？"});
    if (by27) {
        vrkit::talk(c, {{cast(27), {"あれは、ただの剣です。"}},
                        {cast(kNoble), {"何だって！？"}},
                        {cast(27), {"伝説の力なんて、ありませんでした。"}},
                        {cast(27), {"勝ったのは、あなたの力です。"}}});
    } else if (by21) {
        vrkit::talk(c, {{cast(21), {"あれは、ただの剣です。"}},
                        {cast(kNoble), {"何だって！？"}},
                        {cast(21), {"伝説の力なんて、ありませんでした。"}},
                        {cast(21), {"勝ったのは、あなたの力です。"}}});
    } else {
        // The one who fetched the sword is away: the hero names her.
        const bool told27 = vrkit::flag(c, 12822) && vrkit::outOfParty(c, 27);
        // If neither fetch flag is set, as after givenUp, the hero names no one and goes straight
        // to his own telling.
        if (told27 || (vrkit::flag(c, 12823) && vrkit::outOfParty(c, 21)))
            vrkit::page(c, hero(),
                        {vrkit::wordedBy(c, told27, "ユーリエに、大会が終わるまで黙っていろと言われてたんだが。",
                                         "アイネに、大会が終わるまで黙っていろと言われてたんだが。")});
        vrkit::talk(c, {{hero(), {"あれは、ただの剣だ。"}},
                        {cast(kNoble), {"何だって！？"}},
                        {hero(), {"勝ったのは、あんたの腕さ。"}}});
    }
    vrkit::talk(c, {{cast(kNoble), {"……そうだったのか。"}},
                    {cast(kNoble), {"剣に頼らず戦えた、ということか。"}},
                    {cast(kNoble), {"ありがとう。大切なことを教わった。"}}});
    vrkit::pickLine(c, vrkit::companions(), "お幸せに。", "元気でな。");
    vrkit::page(c, cast(kNoble), {"また会おう。"});
    mapJump(c, 56, 2, 0);
    // Passes the same flag, code and progress to closeScenario as c3scene28_15.
    vrkit::closeScenario(c, {.flag = 12801, .code = 2800, .progress = 2899});
    return 0;
}

int c3scene28_15(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 115, 0);
    mapJump(c, 61, 1, 0);
    vrkit::page(c, cast(kNoble), {"ここでお別れだ。"});
    // The farewell pick leaves out 21 and 27.
    vrkit::pickLine(c, vrkit::companionsBut({21, 27}), "お元気で。", "達者でな。");
    vrkit::page(c, cast(kNoble), {"世話になった。"});
    mapJump(c, 61, 2, 0);
    // Removes member 16 as c3scene28_09 does, but sets 12824 rather than 12825.
    removeParty(c, kNoble - 20);
    reg(c, 12824) = 1;
    // Here closeScenario runs before mapShow, while c3scene28_11 shows its map before its register
    // writes.
    vrkit::closeScenario(c, {.flag = 12801, .code = 2800, .progress = 2899});
    mapShow(c, 11, 0, 1, 15, 0);
    return 0;
}
