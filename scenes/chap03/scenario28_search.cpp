// Scenario 28, slots 1 to 6: a young nobleman brings a commission to the
// tavern - a legendary sword hidden in the mountains, for the tournament he
// must win; accepted, he joins the party; at the mountain his glasses show
// the time god's power, and the party searches the caves one by one until
// the glasses glow.
#include <cstdint>

#include "cast03.h"
#include "frame/kit.h"
#include "scenes.h"

using cast03::kS28NobleFirst;
using vrkit::cast;
using vrkit::hero;
using vrkit::reg;
using vrkit::Role;

namespace {

// The tavern map number used by every mapJump in c3scene28_01.
constexpr int kTavern = 38;
constexpr int kNoble = 36; // member 16 of the party while he travels with it

// The flag of the cave entered: a block of six caves for each way in, kept
// in scenario 27's flag block, which those scenes leave unused.
constexpr int kFirstWayCaves = 12772;
// The second way's block starts six below the first. With indices 0 to 5, way 2 covers 12766 to
// 12771 and way 1 covers 12772 to 12777.
constexpr int kSecondWayCaves = 12766;
// caveRegister checks against the whole 12700 to 12799 range, not against the six-cave blocks. For
// example, way 1 with index 30 gives 12802, which is out of range, so the result is 0.
constexpr int kCaveBlockFirst = 12700;
constexpr int kCaveBlockLast = 12799;

// The register of the cave REG_WORK_VALUE names on the way REG_MAP_ENTRY_B
// names, or 0 when no cave is recorded: a way other than 1 and 2, or an
// index that would reach a register outside the scenario's own block (the
// index comes from outside and is not trusted with any other register).
int caveRegister(VrScenario* c)
{
    // Any REG_MAP_ENTRY_B value other than 1 or 2, including 0, returns 0 before the index is
    // read.
    const int way = reg(c, REG_MAP_ENTRY_B);
    if (way != 1 && way != 2)
        return 0;
    // The sum is formed in 64 bits, so an extreme REG_WORK_VALUE cannot overflow int before the
    // range check. For example, way 2 with index 3 gives 12766 + 3 = 12769, and way 2 with index
    // -70 gives 12696, which is rejected.
    const std::int64_t n = std::int64_t{way == 1 ? kFirstWayCaves : kSecondWayCaves} + reg(c, REG_WORK_VALUE);
    return n >= kCaveBlockFirst && n <= kCaveBlockLast ? static_cast<int>(n) : 0;
}

} // namespace

// Runs the tavern commission. After the nobleman reads the poem, a two-way choice decides the
// outcome. Accepting adds him to the party, raises love for 24, 25 and 26, sets register 12800,
// starts scenario 2800 with progress 2800 and goes to destinationScene21600. Refusing sets
// register 12890 and adjusts love for each present companion. Register 12802 is set on every path
// past the aborted check.
int c3scene28_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    vrkit::talk(c, {{hero(), {"親父さん、何か面白い仕事はないか？"}},
                    {vrkit::tavernMaster(), {"そう都合よく転がってるかよ。"}},
                    {hero(), {"暇なんだよ。"}},
                    {vrkit::tavernMaster(), {"だったら皿でも洗え。"}},
                    {hero(), {"それは遠慮しとく。"}},
                    {vrkit::tavernMaster(), {"……噂をすれば、客だぞ。"}}});

    // Declaring id in the switch condition limits it to this switch. The later switches can then
    // each declare their own id.
    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 21:
    case 28:
        vrkit::talk(c, {{cast(id), {"お客さんでしょうか？"}}, {hero(), {"仕事だといいんだがな。"}}});
        break;
    case 23:
    case 26:
        vrkit::talk(c, {{cast(id), {"身なりのいい人ね。"}}, {vrkit::tavernMaster(), {"貴族さまだろうな。"}}});
        break;
    case 24:
    case 25:
        vrkit::talk(c, {{cast(id), {"こんな酒場に、どなたでしょう。"}},
                        {vrkit::tavernMaster(), {"こんなとは何だ。"}},
                        {hero(), {"まあまあ。"}}});
        break;
    case 27:
        vrkit::talk(c, {{cast(id), {"立派な服ですね。"}},
                        {hero(), {"金の匂いがするな。"}},
                        {vrkit::tavernMaster(), {"顔に出てるぞ。"}},
                        {hero(), {"気のせいだ。"}}});
        break;
    case 29:
    case 30:
    case 31:
        vrkit::talk(c, {{cast(id), {"ねえ、あの人こっちを見てるよ。"}},
                        {hero(), {"用があるのは俺たちらしいな。"}},
                        {cast(id), {"面白そう。"}}});
        break;
    default:
        vrkit::page(c, hero(), {"誰だ、あれは。"});
        break;
    }

    mapJump(c, kTavern, 26, 0);
    // The lambda captures c and performs the jump to tavern position 5. It is passed to pageWith
    // together with the two pages.
    vrkit::pageWith(c, kS28NobleFirst, {"失礼する。", "腕の立つ冒険者がいると聞いて来た。"},
                    [c] { mapJump(c, kTavern, 5, 0); });
    vrkit::page(c, vrkit::tavernMaster(), {"それならこいつだ。"});
    mapJump(c, kTavern, 27, 0);
    vrkit::talk(c, {{kS28NobleFirst, {"君が？"}}, {hero(), {"不満そうだな。"}}});
    mapJump(c, kTavern, 31, 0);
    vrkit::talk(c, {{kS28NobleFirst, {"いや、頼みたいことがある。"}},
                    {vrkit::tavernMaster(), {"まあ座りな。"}},
                    {kS28NobleFirst, {"一週間後の武術大会に、どうしても勝たねばならない。"}},
                    {hero(), {"それで俺に代わりに出ろと？"}},
                    {vrkit::tavernMaster(), {"早とちりするな。"}},
                    {kS28NobleFirst, {"伝説の剣を探してほしいのだ。"}},
                    {cast(kNoble), {"私はラーナ。この町の貴族の三男だ。"}},
                    {hero(), {"伝説の剣、ね。"}}});

    playMidi(c, 3, 0);
    // The speaker is chosen by priority: 24 first, then 21, then the tavern master. For example,
    // with both 21 and 24 in the party, 24 speaks; with neither, the master asks.
    const char* const doubter = vrkit::inParty(c, 24) ? cast(24) : vrkit::inParty(c, 21) ? cast(21) : vrkit::tavernMaster();
    vrkit::page(c, doubter, {"剣ひとつで勝てるものなのですか？"});
    vrkit::talk(c, {{cast(kNoble), {"ただの剣ではない。"}}, {cast(kNoble), {"時の神の力が宿るという。"}}});
    if (vrkit::inParty(c, 21))
        vrkit::page(c, cast(21), {"時の神……。"});
    vrkit::talk(c, {{hero(), {"手がかりはあるのか？"}}, {cast(kNoble), {"古い詩がひとつだけ。"}}});

    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 26:
    case 29:
        vrkit::talk(c, {{cast(id), {"詩で宝探し？　わくわくする！"}}, {hero(), {"遊びじゃないぞ。"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companions(), id, "詩、ですか。", "詩か……。");
        break;
    }

    vrkit::talk(c, {{vrkit::tavernMaster(), {"聞かせてみな。"}},
                    {cast(kNoble), {"「時の眠る山」で始まる詩だ。"}},
                    {cast(kNoble), {"だが、その山がどこなのか分からない。"}},
                    {hero(), {"親父さん、心当たりは？"}},
                    {cast(kNoble), {"頼む。"}}});

    // This pick leaves out member 28, so 28 gets no reaction in this exchange.
    switch (const int id = vrkit::pick(c, vrkit::companionsBut({28}))) {
    case 29:
        vrkit::talk(c, {{cast(id), {"詩の続きは？"}}, {cast(kNoble), {"今から読もう。"}}, {cast(23), {"静かに聞きましょ。"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companionsBut({28}), id, "続きを聞かせてください。", "続きは？");
        break;
    }

    vrkit::talk(c, {{cast(kNoble), {"では読もう。"}},
                    {cast(23), {"どうぞ。"}},
                    {cast(kNoble), {"こういう詩だ。"}},
                    {cast(Role::comment), {"時の眠る山に　剣は眠る", "七つの洞の　ひとつの奥に"}},
                    {cast(Role::commentAlt), {"光を見る目を持つ者のみ", "その刃に触れること叶う"}}});
    // Register 12805 records that 28 was in the party when the poem was read. c3scene28_04 lets 28
    // recite it only when this flag is set and 28 is still in the party.
    if (vrkit::inParty(c, 28))
        reg(c, 12805) = 1;
    vrkit::talk(c, {{hero(), {"時の眠る山……。"}},
                    {cast(kNoble), {"何か分かるか？"}},
                    {vrkit::tavernMaster(), {"北の連山の古い呼び名だな。"}},
                    {cast(kNoble), {"本当か！"}}});

    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 26:
        vrkit::talk(c, {{cast(id), {"親父さん、物知り！"}}, {hero(), {"年の功だな。"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companions(), id, "さすがですね。", "さすがだな。");
        break;
    }

    vrkit::talk(c, {{vrkit::tavernMaster(), {"洞窟だらけの山だ。"}},
                    {vrkit::tavernMaster(), {"探すのは骨だぞ。"}},
                    {vrkit::tavernMaster(), {"腕の立つ連中でないとな。"}},
                    {cast(kNoble), {"報酬ははずむ。"}},
                    {hero(), {"……。"}},
                    {cast(kNoble), {"どうか引き受けてほしい。"}},
                    {cast(kNoble), {"返事を聞かせてくれ。"}}});

    const int answer = vrkit::choose(c, {"引き受ける", "断る"});
    // Only answers 1 and 2 have branches. Any other return value skips both and reaches only the
    // register 12802 write at the end.
    if (answer == 1) {
        vrkit::talk(c, {{hero(), {"いいだろう、引き受けた。"}},
                        {cast(kNoble), {"ありがたい！　私も同行しよう。"}},
                        {cast(Role::partyParameter), {"ラーナが仲間に加わった。"}}});
        mapJump(c, kTavern, 28, 0);
        // The argument is 36 - 20 = 16.
        addParty(c, kNoble - 20);
        vrkit::page(c, cast(kNoble), {"よろしく頼む。"});
        // These same three ids, 24, 25 and 26, are the ones that lose 1 love in the refusal loop.
        // The two outcomes move them in opposite directions.
        addLove(c, 24, 1);
        addLove(c, 25, 1);
        addLove(c, 26, 1);
        reg(c, 12800) = 1;
        // The scenario is started before progress is written, and both happen before the scene
        // changes destination.
        startScenario(c, 2800);
        reg(c, REG_PROGRESS) = 2800;
        destinationScene21600(c);
    } else if (answer == 2) {
        playMidi(c, 108, 0);
        vrkit::talk(c, {{cast(kNoble), {"……駄目か。"}},
                        {hero(), {"剣に頼って勝っても仕方ないだろう。"}},
                        {cast(23), {"言うわね。"}},
                        {hero(), {"腕を磨くほうが先だ。"}},
                        {hero(), {"一週間あれば何とかなる。"}},
                        {cast(kNoble), {"君に何が分かる！"}}});

        switch (const int id = vrkit::pick(c, vrkit::companions())) {
        case 23:
            vrkit::talk(c, {{cast(id), {"落ち着いて。"}},
                            {cast(id), {"この人なりに考えてるのよ。"}},
                            {cast(kNoble), {"……すまない。"}},
                            {hero(), {"いや。"}}});
            break;
        case 24:
            vrkit::page(c, cast(id), {"お気持ちは分かりますけど……。"});
            if (vrkit::inParty(c, 21)) {
                vrkit::talk(c, {{cast(21), {"剣の力は、使う人次第です。"}},
                                {cast(21), {"頼りすぎれば、身を滅ぼします。"}},
                                {cast(id), {"アイネさんの言うとおりです。"}},
                                {cast(23), {"耳が痛いわね。"}},
                                {cast(23), {"でも本当のことよ。"}},
                                {cast(kNoble), {"……そうかもしれない。"}},
                                {hero(), {"分かってくれたか。"}}});
            } else {
                vrkit::page(c, hero(), {"悪いな。"});
            }
            break;
        case 25:
        case 31:
            vrkit::talk(c, {{cast(id), {"断っちゃうの？"}}, {hero(), {"ああ。"}}});
            break;
        case 26:
            vrkit::talk(c, {{cast(id), {"えー、宝探ししたかったのに。"}},
                            {hero(), {"遊びじゃないって言ったろ。"}},
                            {cast(23), {"残念ね。"}},
                            {hero(), {"お前もか。"}}});
            break;
        default:
            vrkit::companionLine(c, id,
                                 {{21, "仕方ありませんね。"},
                                  {27, "無理強いはできませんね。"},
                                  {28, "残念です……。"},
                                  {29, "ま、仕方ないか。"},
                                  {30, "賢明な判断ね。"}},
                                 {vrkit::tavernMaster(), {"残念だったな、坊ちゃん。"}});
            break;
        }

        vrkit::page(c, cast(kNoble), {"邪魔をした。"});
        mapJump(c, kTavern, 29, 0);

        switch (const int id = vrkit::pick(c, vrkit::companions())) {
        case 28:
            vrkit::talk(c, {{cast(id), {"あの、待ってください！"}},
                            {cast(id), {"詩の山、一緒に探しませんか？"}},
                            {cast(kNoble), {"君は？"}},
                            {cast(id), {"ただの歌い手です。"}},
                            {cast(kNoble), {"……気持ちだけ受け取ろう。"}},
                            {cast(id), {"そうですか……。"}}});
            break;
        default:
            vrkit::standardArm(c, vrkit::companions(), id, "行っちゃいましたね。", "行っちまったか。");
            break;
        }

        mapJump(c, kTavern, 228, 0);
        vrkit::page(c, cast(kNoble), {"ほかを当たるとしよう。"});
        mapJump(c, kTavern, 30, 0);
        reg(c, 12890) = 1;
        // The loop skips 28, 30 and 31, and any id that vrkit::present rejects. Among the rest,
        // 24, 25 and 26 lose 1 love and any other present id, such as 23, gains 1.
        for (int id : vrkit::companionsBut({28, 30, 31})) {
            if (!vrkit::present(c, id))
                continue;
            if (id == 24 || id == 25 || id == 26)
                subLove(c, id, 1);
            else
                addLove(c, id, 1);
        }
    }
    reg(c, 12802) = 1;
    return 0;
}

// Runs the party's arrival at the mountain. The nobleman recites the poem, or 28 does when
// register 12805 is set and 28 is in the party, and he shows the glasses. Whether 21 is out of the
// party decides between the plain order to search and the scene where 21 glows, which sets
// register 12891. Both paths then set register 12803 and events 41 to 44 to 0.
int c3scene28_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 113, 0);
    vrkit::page(c, hero(), {"ここが時の眠る山か。"});

    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 24:
    case 27:
    case 29:
        vrkit::talk(c, {{cast(id), {"洞窟がたくさんありますね。"}},
                        {cast(kNoble), {"七つあるはずだ。"}},
                        {hero(), {"手分けしたいところだな。"}}});
        break;
    case 26:
        vrkit::talk(c, {{cast(id), {"寒いー。"}}, {cast(kNoble), {"山だからな。"}}, {cast(id), {"知ってるよ。"}}});
        break;
    case 30:
        vrkit::talk(c, {{cast(id), {"埃っぽい山ね。"}},
                        {hero(), {"文句を言うな。"}},
                        {cast(id), {"言いたくもなるわよ。"}},
                        {cast(kNoble), {"すまない。"}},
                        {cast(id), {"あなたが謝ることじゃないわ。"}},
                        {hero(), {"行くぞ。"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companions(), id, "着きましたね。", "着いたな。");
        break;
    }

    vrkit::page(c, cast(kNoble), {"詩をもう一度確かめよう。"});
    if (vrkit::inParty(c, 28) && vrkit::flag(c, 12805)) {
        vrkit::talk(c, {{cast(28), {"時の眠る山に　剣は眠る……"}},
                        {cast(28), {"光を見る目を持つ者のみ……ですよね。"}},
                        {cast(kNoble), {"一度聞いただけで覚えたのか。"}},
                        {cast(28), {"歌い手ですから。"}}});
    } else {
        vrkit::talk(c, {{cast(kNoble), {"時の眠る山に　剣は眠る。"}}, {cast(kNoble), {"光を見る目を持つ者のみ……。"}}});
    }
    vrkit::talk(c, {{hero(), {"光を見る目って何だ？"}},
                    {cast(kNoble), {"これだ。家に伝わる眼鏡だ。"}},
                    {hero(), {"眼鏡？"}},
                    {cast(kNoble), {"時の神の力を帯びたものが光って見える。"}}});

    // Both picks in this scene leave out 21. Member 21's lines appear only in the in-party branch
    // below.
    switch (const int id = vrkit::pick(c, vrkit::companionsBut({21}))) {
    case 26:
    case 28:
    case 30:
    case 31:
        vrkit::talk(c, {{cast(id), {"私にもかけさせて！"}}, {cast(kNoble), {"あとでな。"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companionsBut({21}), id, "便利な眼鏡ですね。", "便利なもんだな。");
        break;
    }

    if (vrkit::outOfParty(c, 21)) {
        vrkit::talk(c, {{cast(kNoble), {"さあ、洞窟を順に調べよう。"}}, {cast(kNoble), {"光があれば、そこが当たりだ。"}}});
    } else {
        vrkit::talk(c, {{cast(kNoble), {"……ん？"}},
                        {cast(kNoble), {"君、光っているぞ。"}},
                        {hero(), {"アイネが？"}},
                        {cast(kNoble), {"間違いない。"}}});
        switch (const int id = vrkit::pick(c, vrkit::companionsBut({21}))) {
        case 24:
            vrkit::talk(c, {{cast(id), {"アイネさんが光って……？"}}, {hero(), {"どういうことだ。"}}});
            break;
        default:
            vrkit::standardArm(c, vrkit::companionsBut({21}), id, "どういうことでしょう。", "どういうことだ？");
            break;
        }
        vrkit::talk(c, {{cast(kNoble), {"時の神と縁があるのか？"}}, {cast(21), {"……わかりません。"}}});
        vrkit::pickLine(c, vrkit::companionsBut({21}), "不思議ですね。", "不思議だな。");
        vrkit::talk(c, {{cast(kNoble), {"まあいい、先を急ごう。"}},
                        {cast(21), {"はい……。"}},
                        {hero(), {"気にするな、アイネ。"}}});
        reg(c, 12891) = 1;
    }
    reg(c, 12803) = 1;
    // These four event writes happen after register 12803 is set, on both branches.
    evtSet(c, 41, 0);
    evtSet(c, 42, 0);
    evtSet(c, 43, 0);
    evtSet(c, 44, 0);
    return 0;
}

// Handles a cave that is not the sword cave, checking in a fixed order. Once register 12820 is
// set, every such cave shows one line and writes nothing. The first cave ever entered sets
// register 12806 and marks its own register. A later unmarked cave gets marked. Anything else is
// reported as already searched.
int c3scene28_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 113, 0);
    // The register is computed once before the checks. A 0 result skips the first branch's write
    // and fails the third test, so that visit falls through to the already-searched line. For
    // example, way 1 with index 2 gives 12774; entering it twice produces the search line first
    // and the already-searched line second.
    const int cave = caveRegister(c);
    if (vrkit::flag(c, 12820)) {
        vrkit::page(c, cast(kNoble), {"ここには何もない。剣の洞窟へ戻ろう。"});
    } else if (vrkit::flagZero(c, 12806)) {
        vrkit::talk(c, {{hero(), {"最初の洞窟だ。"}}, {cast(kNoble), {"……光は見えないな。"}}});
        reg(c, 12806) = 1;
        if (cave != 0)
            reg(c, cave) = 1;
    } else if (cave != 0 && vrkit::flagZero(c, cave)) {
        vrkit::talk(c, {{hero(), {"ここはどうだ？"}}, {cast(kNoble), {"駄目だ、ここも違う。"}}});
        reg(c, cave) = 1;
    } else {
        vrkit::page(c, cast(kNoble), {"ここはもう調べた。"});
    }
    // This runs on all four branches, including the ones that write nothing.
    backWardInView(c, 0, -1, -1);
    return 0;
}

int c3scene28_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 113, 0);
    // The early return makes the discovery play only while register 12820 is zero, so it plays
    // once.
    if (vrkit::flagNotZero(c, 12820))
        return 0;
    vrkit::page(c, cast(kNoble), {"……光っている！　かすかだが、奥だ！"});
    vrkit::pickLine(c, vrkit::companions(), "やりましたね！", "ついに見つけたか。");
    vrkit::talk(c, {{hero(), {"ここが剣の洞窟か。"}},
                    {cast(kNoble), {"ああ、間違いない。"}},
                    {cast(kNoble), {"行こう。"}}});
    // Register 12820 is the first thing c3scene28_05 checks, so after this write every other cave
    // shows only the line about returning to the sword cave.
    reg(c, 12820) = 1;
    reg(c, REG_PROGRESS) = 2802;
    return 0;
}
