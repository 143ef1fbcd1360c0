// Scenario 30, slots 3 to 11: the tavern master points the party to the
// ruins of an old port town; three searches of a drawer of letters turn up
// a ring of the rare metal; the ring goes back to the inventor, which
// finishes the scenario; the test flight.
#include "cast03.h"
#include "frame/kit.h"
#include "scenes.h"

using cast03::kS29Inventor;
using vrkit::cast;
using vrkit::hero;
using vrkit::reg;
using vrkit::Role;

namespace {

// Plays the ring search of scenario 30 in six scene entry points chained by registers.
// c3scene30_03 sets 12903, which c3scene30_05 needs. c3scene30_06 takes three visits to a drawer
// and on the third sets 13023 and adds item kRing. c3scene30_07 needs 13023 and sets 13024.
// c3scene30_09 takes kRing back and closes the scenario when 13024 is set and 13001 is still zero,
// and c3scene30_11 plays the flight on map kWorkshop. Each entry point returns 0 at once when
// vrkit::aborted is true, and REG_PROGRESS moves 3002, 3004, 3014.
constexpr int kWorkshop = 28;
// kRing is the item number added on the third drawer visit and passed to subItem in c3scene30_09.
constexpr int kRing = 110;

} // namespace

int c3scene30_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    vrkit::talk(c, {{hero(), {"親父さん、珍しい金属の噂を知らないか？"}},
                    {vrkit::tavernMaster(), {"金属？"}},
                    {hero(), {"魔力を集めるっていう。"}},
                    {vrkit::tavernMaster(), {"ああ、聞いたことがある。"}},
                    {hero(), {"本当か！"}},
                    {vrkit::tavernMaster(), {"昔、港町で扱っていたそうだ。"}}});

    // Companions 21/27, 23/29/31 and 28 have fixed lines. Any other id speaks one page only if it
    // is in vrkit::companions() and cast returns non-null; otherwise the hero asks the master.
    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 21:
    case 27:
        vrkit::talk(c, {{cast(id), {"港町、ですか。"}}, {hero(), {"行ってみる価値はあるな。"}}});
        break;
    case 23:
    case 29:
    case 31:
        vrkit::talk(c, {{cast(id), {"どこの港町？"}}, {hero(), {"それを今聞いてる。"}}, {cast(id), {"そうだったわね。"}}});
        break;
    case 28:
        vrkit::talk(c, {{cast(id), {"港町の歌なら知ってます。"}},
                        {vrkit::tavernMaster(), {"ほう。"}},
                        {cast(id), {"海に沈んだ町の歌です。"}},
                        {hero(), {"縁起でもないな。"}},
                        {cast(id), {"すみません……。"}}});
        break;
    default:
        if (vrkit::listed(vrkit::companions(), id) && cast(id) != nullptr)
            vrkit::page(c, cast(id), {"港町……。"});
        else
            vrkit::talk(c, {{hero(), {"どこの港町だ？"}}, {vrkit::tavernMaster(), {"まあ待て。"}}});
        break;
    }

    vrkit::talk(c, {{hero(), {"それで？"}},
                    {hero(), {"今もあるのか、その町は。"}},
                    {vrkit::tavernMaster(), {"とうに廃墟だ。"}},
                    {hero(), {"廃墟か……。"}}});
    // Character 25 in the party gives the ruins' location instead of the tavern master.
    if (vrkit::inParty(c, 25))
        vrkit::talk(c, {{cast(25), {"古い港町の跡なら、本で読みました。"}}, {cast(25), {"南の海辺にあるはずです。"}}});
    else
        vrkit::talk(c, {{vrkit::tavernMaster(), {"南の海辺に跡が残っている。"}}, {vrkit::tavernMaster(), {"今は誰も住んじゃいない。"}}});
    vrkit::talk(c, {{hero(), {"行ってみるか。"}},
                    {vrkit::tavernMaster(), {"気をつけろよ。"}},
                    {vrkit::tavernMaster(), {"廃墟には魔物も出る。"}},
                    {vrkit::tavernMaster(), {"無理はするな。"}},
                    {hero(), {"わかってる。"}}});
    // 12903 is the flag c3scene30_05 requires before the arrival talk can play.
    reg(c, 12903) = 1;
    reg(c, REG_PROGRESS) = 3002;
    return destinationScene24000(c);
}

int c3scene30_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 117, 0);
    // Returns early if 13002 is already non-zero or 12903 was never set; 13002 is set at the end,
    // so the arrival plays once.
    if (vrkit::flagNotZero(c, 13002) || !vrkit::flag(c, 12903))
        return 0;
    vrkit::page(c, hero(), {"ここが港町の跡か。"});

    const VrCharList first{21, 25, 28, 31};
    const int id = vrkit::pick(c, first);
    // If the id is listed but cast gives nullptr, the hero's fallback line plays instead.
    if (vrkit::listed(first, id) && cast(id) != nullptr)
        vrkit::talk(c, {{cast(id), {"寂しい所ですね。"}},
                        {hero(), {"昔は賑わっていたんだろうな。"}},
                        {cast(id), {"面影もありません。"}},
                        {hero(), {"探そう。"}}});
    else
        vrkit::page(c, hero(), {"静かなもんだ。"});

    // This list shares no id with first, so the second speaker is never the one who spoke above.
    switch (const int next = vrkit::pick(c, {23, 24, 26, 27, 29})) {
    case 23:
    case 27:
    case 29:
        vrkit::talk(c, {{cast(next), {"どこから探す？"}}, {hero(), {"建物の中からだな。"}}});
        break;
    case 24:
        vrkit::talk(c, {{cast(next), {"怖いです……。"}}, {hero(), {"大丈夫だ。"}}, {hero(), {"俺がついてる。"}}});
        break;
    case 26:
        vrkit::talk(c, {{cast(next), {"探検だ！"}},
                        {hero(), {"はしゃぐな。"}},
                        {cast(next), {"はーい。"}},
                        {hero(), {"まったく。"}}});
        break;
    default:
        vrkit::page(c, hero(), {"さて、手分けして探すか。"});
        break;
    }
    reg(c, 13002) = 1;
    return 0;
}

int c3scene30_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 117, 0);
    // Three visits in order. The first sets 13021 and shows the unreadable bundle, and the second
    // sets 13022 with nothing found. The third, with 13022 set and 13023 zero, finds the letter
    // and ring. A fourth visit fails the last gate and returns 0 silently.
    if (vrkit::flagZero(c, 13021)) {
        vrkit::talk(c, {{hero(), {"引き出しがある。"}},
                        {hero(), {"手紙の束だ。"}},
                        {hero(), {"読めるかな……。"}},
                        {cast(Role::comment), {"……港の……船が……"}},
                        {cast(Role::comment), {"……ほとんど読めない。"}},
                        {hero(), {"駄目だ、傷みがひどい。"}}});
        reg(c, 13021) = 1;
        return 0;
    }
    if (vrkit::flagZero(c, 13022) && vrkit::flag(c, 13021)) {
        vrkit::page(c, hero(), {"もう一度調べたが、何もない。"});
        reg(c, 13022) = 1;
        return 0;
    }
    if (!(vrkit::flagZero(c, 13023) && vrkit::flag(c, 13022)))
        return 0;

    vrkit::talk(c, {{hero(), {"奥にもう一通あった。"}},
                    {cast(Role::comment), {"愛しい人へ。", "この指輪を預けます。"}},
                    {cast(Role::comment), {"必ず迎えに行きます。"}},
                    {hero(), {"読める手紙だ。"}},
                    {hero(), {"それに、指輪……。"}}});
    const VrCharList readers{23, 25, 27, 28};
    const int id = vrkit::pick(c, readers);
    if (vrkit::listed(readers, id) && cast(id) != nullptr)
        vrkit::talk(c, {{cast(id), {"恋文、ですね。"}}, {hero(), {"そうらしい。"}}, {cast(id), {"届かなかったのかしら。"}}});
    vrkit::page(c, hero(), {"この指輪、妙な光り方をする。"});
    const VrCharList experts{21, 23, 25, 31};
    // A separate pick from experts; when it yields no listed actor the hero guesses the metal
    // himself, so both paths end on the same conclusion.
    const int expert = vrkit::pick(c, experts);
    if (vrkit::listed(experts, expert) && cast(expert) != nullptr)
        vrkit::talk(c, {{cast(expert), {"魔力を感じます。"}}, {hero(), {"じゃあ、これが……。"}}, {hero(), {"探していた金属か。"}}});
    else
        vrkit::talk(c, {{hero(), {"もしかして、これが……。"}}, {hero(), {"探していた金属か。"}}});
    vrkit::talk(c, {{cast(Role::parameter), {"金属の指輪を手に入れた。"}},
                    {hero(), {"持ち帰ろう。"}},
                    {hero(), {"手紙もだ。"}}});
    // 13023 ends the drawer sequence and unlocks c3scene30_07; addItem gives one kRing.
    reg(c, 13023) = 1;
    evtSet(c, 41, 1);
    addItem(c, kRing, 1);
    reg(c, REG_PROGRESS) = 3004;
    return 0;
}

int c3scene30_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 117, 0);
    // Needs 13023 from the drawer and 13024 still zero.
    if (!(vrkit::flag(c, 13023) && vrkit::flagZero(c, 13024)))
        return 0;
    vrkit::page(c, hero(), {"ドルフの所へ戻ろう。"});

    switch (const int id = vrkit::pick(c, {25, 26, 27, 29, 30})) {
    case 25:
        vrkit::page(c, cast(id), {"はい。"});
        break;
    case 26:
        vrkit::talk(c, {{cast(id), {"空の旅だ！"}}, {hero(), {"気が早い。"}}});
        break;
    case 27:
    case 30:
        vrkit::talk(c, {{cast(id), {"指輪、渡してしまうの？"}}, {hero(), {"約束だからな。"}}, {cast(id), {"……そうね。"}}});
        break;
    case 29:
        vrkit::talk(c, {{cast(id), {"やっと帰れる。"}}, {hero(), {"疲れたか？"}}, {cast(id), {"ちょっとね。"}}, {hero(), {"もう少しだ。"}}});
        break;
    default:
        break;
    }
    vrkit::page(c, hero(), {"行くぞ。"});
    reg(c, 13007) = 1;
    // 13024 is one of the two conditions c3scene30_09 tests before closing the scenario.
    reg(c, 13024) = 1;
    return destinationScene20100(c);
}

int c3scene30_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // No flag gate here, so each call replays the hand-over and calls subItem for kRing again.
    playMidi(c, 111, 0);
    vrkit::talk(c, {{kS29Inventor, {"おお、戻ったか！"}}, {hero(), {"これでどうだ。"}}, {kS29Inventor, {"これは……まさしく！"}}});

    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 26:
        vrkit::talk(c, {{cast(id), {"本当に飛べる？"}}, {hero(), {"たぶんな。"}}, {cast(id), {"たぶん！？"}}, {hero(), {"冗談だ。"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companions(), id, "よかったですね。", "役に立ちそうか？");
        break;
    }

    vrkit::talk(c, {{kS29Inventor, {"恩に着る。"}},
                    {hero(), {"大事に使ってくれ。"}},
                    {cast(Role::parameter), {"金属の指輪をドルフに渡した。"}},
                    {kS29Inventor, {"さっそく機関に組み込もう。"}}});
    subItem(c, kRing, 1);
    reg(c, 12904) = 1;
    reg(c, REG_PROGRESS) = 3014;
    // The scenario closes only when 13024 from c3scene30_07 is set and 13001 is still zero. 13001
    // is the flag handed to closeScenario along with code 3000 and progress 3099. In the same
    // block, 21 and 24 each get subLove 6 and addHurt 5.
    if (vrkit::flagZero(c, 13001) && vrkit::flag(c, 13024)) {
        subLove(c, 21, 6);
        addHurt(c, 21, 5);
        subLove(c, 24, 6);
        addHurt(c, 24, 5);
        vrkit::closeScenario(c, {.flag = 13001, .code = 3000, .progress = 3099});
    }
    // The jump to map 29 runs whether or not the block above closed the scenario.
    mapJump(c, 29, 2, 0);
    return 0;
}

int c3scene30_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // No flag is checked on entry; 12905 is only set at the end. The kWorkshop jumps step through
    // positions 9, 10, 11, 12, 14, 13, 15 and 16, in that order.
    playMidi(c, 12, 0);
    vrkit::page(c, hero(), {"いよいよ試験飛行か。"});
    mapJump(c, kWorkshop, 9, 0);
    vrkit::page(c, kS29Inventor, {"見ていてくれ。"});
    mapJump(c, kWorkshop, 10, 0);
    vrkit::page(c, kS29Inventor, {"機関、始動！"});
    mapJump(c, kWorkshop, 11, 0);
    vrkit::talk(c, {{cast(Role::soundEffect), {"ブォォォン……"}}, {kS29Inventor, {"よし、いいぞ！"}}});
    if (const int id = vrkit::pick(c, vrkit::companions()); vrkit::listed(vrkit::companions(), id) && cast(id) != nullptr)
        vrkit::page(c, cast(id), {"浮いた！"});
    else
        vrkit::talk(c, {{hero(), {"浮いたぞ！"}}, {kS29Inventor, {"当然だ！"}}, {hero(), {"すごいな。"}}});
    vrkit::talk(c, {{kS29Inventor, {"さあ、空へ！"}}, {kS29Inventor, {"行くぞ！"}}});
    mapJump(c, kWorkshop, 12, 0);
    vrkit::talk(c, {{kS29Inventor, {"ははは、飛んでいる！"}}, {hero(), {"本当に飛んだ……。"}}});
    mapJump(c, kWorkshop, 14, 0);
    vrkit::talk(c, {{cast(Role::soundEffect), {"ヒュゥゥゥ……"}}, {hero(), {"戻ってきた。"}}});
    mapJump(c, kWorkshop, 13, 0);

    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 31:
        vrkit::talk(c, {{cast(id), {"あたしも乗りたい！"}}, {hero(), {"順番な。"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companions(), id, "見事でした！", "見事だった。");
        break;
    }

    mapJump(c, kWorkshop, 15, 0);
    vrkit::page(c, kS29Inventor, {"大成功だ！"});
    // anyCompanion selects the inventor's thanks: the first wording when vrkit::anyPartyMark finds
    // a companion, the second otherwise.
    const bool anyCompanion = vrkit::anyPartyMark(c, vrkit::companions());
    vrkit::page(c, kS29Inventor, {vrkit::wordedBy(c, anyCompanion, "皆のおかげだ。", "君のおかげだ。")});
    vrkit::page(c, kS29Inventor, {"今度は皆を乗せよう。"});
    mapJump(c, kWorkshop, 16, 0);
    vrkit::pickLine(c, vrkit::companions(), "楽しみです。", "楽しみにしてる。");
    reg(c, 12905) = 1;
    return 0;
}
