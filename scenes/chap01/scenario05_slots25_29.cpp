// Scenario 5, slots 25 to 29: the thugs' master worked out at the tavern,
// the doctor exposed in his house and dealt with as the player chooses,
// and the end of the errand with the cured sister.
#include "cast01.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

using cast01::kHenchman;
using cast01::kHenchmanVoice;
using cast01::kNoelaSister;
using cast01::kNoelaSisterUnnamed;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// The ids match exactly the entries of the two pickReply calls that use this list, so whichever id
// is picked has a line.
const VrCharList kListT{23, 27, 28, 30, 31};
// Holds the ids of kListT plus 24, for the reply where 24 has a line too.
const VrCharList kListU{23, 24, 27, 28, 30, 31};

// Who heard the hero's joke in slot 2 and is still with him: the joke's
// register, the character, and whether the character has the last word.
struct JokeWitness {
    // The register c1scene05_02 sets to 1 for each companion present at the joke.
    int heard;
    int id;
    // When true, the witness adds "まったくね。" after the hero's answer.
    bool lastWord;
    // Spoken by cast(id) when this entry is the one chosen.
    const char* line;
};
// Order is priority: the loop in c1scene05_27 takes the first entry whose register is set and
// whose id is in the party. So 23 wins over every later entry when both qualify. Only 30 and 31
// have lastWord set.
constexpr JokeWitness kJokeWitnesses[] = {
    {10563, 23, false, "あの時の冗談、本当になったわね。"},
    {10564, 24, false, "お兄ちゃんが言ってた通りだ！"},
    {10566, 26, false, "あなたの冗談、笑えなくなったわ。"},
    {10567, 27, false, "酒場での冗談が、まさか的中するとは。"},
    {10568, 28, false, "冗談のつもりだったのよね？"},
    {10569, 29, false, "お前の言った通りになったな。"},
    {10570, 30, true, "ほら、私の言った通りでしょう？"},
    {10571, 31, true, "あの冗談、本当だったんだ……。"},
};

} // namespace

// Slot 25: with Noela hurt, the hero and the master reason that someone wants her sister to stay
// sick, and Noela names the doctor. The scene then sets 10523, 10504 and progress 524, and runs
// slots 26 and 27 in a direct chain of calls.
int c1scene05_25(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Cleared before any output; nothing in this slot writes it again.
    reg(c, REG_SCENARIO_STATE) = 0;
    playMidi(c, 5, 0);
    talk(c, {{hero(), {"ノエラの容体は？"}}, {vrkit::tavernMaster(), {"命に別状はない。今は眠っているよ。"}}});

    // Shared by 28's entry and the otherwise branch, so the same question is asked whether 28
    // answers or the hero does.
    constexpr const char* kWhy = "なぜ実を奪う必要があったんだ……？";
    vrkit::pickReply(c, vrkit::companionsBut({21, 24, 25}),
                     {.lines = {{23, "ただの物盗りじゃなさそうね。"},
                                {26, "売るつもりなら私たちを狙えばよかったのに。"},
                                {27, "実そのものが目当てではないのかもしれません。"},
                                {28, kWhy},
                                {29, "怪我人から奪うなんて、胸糞悪い。"},
                                {30, "高く売れるからじゃないの？"},
                                {31, "ひどいよ、こんなの。"}},
                      .otherwise = {{hero(), {kWhy}}}});

    talk(c, {{vrkit::tavernMaster(), {"実が欲しいなら、奪えばそれで済む話だ。"}}, {hero(), {"だが、わざわざ怪我までさせた。"}}});
    // worded chooses between the singular and the plural form of the master's question, based on
    // the companion list.
    page(c, vrkit::tavernMaster(),
         {vrkit::worded(c, vrkit::companions(), "お前さんはどう思う？", "お前さんたちはどう思う？")});
    talk(c, {{hero(), {"実が欲しかったんじゃない……。"}},
             {vrkit::tavernMaster(), {"妹に治ってほしくない奴がいる、か。"}},
             {hero(), {"そういうことだ。"}}});

    // Each id in kListT has its own line here. The master's line in .otherwise is the fallback.
    vrkit::pickReply(c, kListT,
                     {.lines = {{23, "そんな人、いるのかしら。"},
                                {27, "恐ろしい考えですね。"},
                                {28, "病が長引いて得をする者……。"},
                                {30, "儲け話の匂いがするわね。"},
                                {31, "そんなの、ひどすぎるよ。"}},
                      .otherwise = {{vrkit::tavernMaster(), {"考えたくはないがな。"}}}});

    talk(c, {{vrkit::tavernMaster(), {"実のことを知っていたのは誰だ？"}},
             {hero(), {"ノエラが誰かに話したのかもしれない。"}},
             {vrkit::tavernMaster(), {"本人に聞くしかないな。"}},
             {hero(), {"目を覚ますのを待とう。"}}});

    vrkit::pickReply(c, kListT,
                     {.lines = {{23, "早く起きてくれるといいけど。"},
                                {27, "私が看ていましょう。"},
                                {28, "傷は浅いわ、じきに目を覚ます。"},
                                {30, "待つのは苦手なのよね。"},
                                {31, "ノエラ、がんばって。"}},
                      .otherwise = {{vrkit::tavernMaster(), {"奥の部屋で寝かせてある。"}}}});

    mapJump(c, 38, 1, 0);
    playMidi(c, 2, 0);
    talk(c, {{cast(25), {"う……ここは……？"}}, {hero(), {"気がついたか。"}}});
    mapJump(c, 38, 2, 0);

    // kListU is used here because 24 has a line in this exchange, unlike the two kListT calls
    // before it.
    vrkit::pickReply(c, kListU,
                     {.lines = {{23, "無理に起きちゃだめよ。"},
                                {24, "よかった、目が覚めた！"},
                                {27, "どこか痛みますか？"},
                                {28, "まだ横になっていなさい。"},
                                {30, "心配かけないでよね。"},
                                {31, "ノエラ、大丈夫？"}},
                      .otherwise = {{vrkit::tavernMaster(), {"気分はどうだ？"}}}});

    talk(c, {{cast(25), {"ごめんなさい、実を……。"}}, {hero(), {"いいんだ。何があった？"}}, {cast(25), {"帰り道で、いきなり……。"}}});

    // Unlike the single-line fallbacks above, this fallback is a two-line exchange between the
    // hero and the master.
    vrkit::pickReply(
        c, vrkit::companionsBut({21, 24, 25}),
        {.lines = {{23, "相手の顔は見た？"},
                   {26, "実のことを誰かに話した？"},
                   {27, "ゆっくりで構いません。"},
                   {28, "思い出せることを話して。"},
                   {29, "誰にやられた？"},
                   {30, "心当たりはないの？"},
                   {31, "怖かったよね……。"}},
         .otherwise = {{hero(), {"実のことは誰かに話したか？"}}, {vrkit::tavernMaster(), {"思い出してみろ。"}}}});

    talk(c, {{cast(25), {"実のことは……先生にだけ。"}},
             {hero(), {"先生？"}},
             {cast(25), {"妹を診てくださっている、お医者様です。"}},
             {hero(), {"他には？"}},
             {cast(25), {"誰にも話していません。"}},
             {cast(25), {"先生はとても喜んでくださって……。"}},
             {hero(), {"……そうか。"}},
             {cast(25), {"まさか、先生が？"}},
             {hero(), {"まだわからない。確かめてくる。"}},
             {cast(25), {"お願いします……。"}}});

    mapJump(c, 38, 3, 0);
    playMidi(c, 10, 0);
    talk(c, {{hero(), {"あの医者、治す気がなかったんだ。"}},
             {vrkit::tavernMaster(), {"病人がいれば金になる、か。"}},
             {hero(), {"許せない。"}}});

    // Entry 24 has a follow-up from the hero in .then; every other entry is a single line.
    vrkit::pickReply(c, vrkit::companionsBut({21, 25}),
                     {.lines = {{.id = 24, .text = "お医者さんなのに！", .then = {{hero(), {"医者だからこそ、だ。"}}}},
                                {23, "乗り込むわよ！"},
                                {26, "証拠を押さえないとね。"},
                                {27, "癒す者が人を苦しめるなど……。"},
                                {28, "医者の風上にも置けないわ。"},
                                {29, "ぶっ飛ばしてやる。"},
                                {30, "がめつい奴ね、私以上だわ。"},
                                {31, "絶対に許さない！"}},
                      .otherwise = {{vrkit::tavernMaster(), {"気をつけて行け。"}}}});

    page(c, hero(), {"医者の家へ行くぞ！"});
    reg(c, 10523) = 1;
    reg(c, 10504) = 1;
    // Progress is written before the tail call, so it already reads 524 while slots 26 and 27 run.
    reg(c, REG_PROGRESS) = 524;
    return c1scene05_26(c);
}

// Slot 26 changes the map and passes straight on to slot 27. It keeps its own abort check, so an
// abort can stop the chain here too.
int c1scene05_26(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, 38, 262, 0);
    return c1scene05_27(c);
}

// Slot 27: the doctor is overheard, confronted, and dealt with by a three-way choice. Every path
// sets 10539 and, after the choice, sets progress to 526 before the map jump that ends the slot.
int c1scene05_27(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    talk(c, {{cast01::kDoctor, {"くくく、これが命の樹の実か。"}},
             {kHenchmanVoice, {"先生、そいつをどうするんで？"}},
             {kHenchmanVoice, {"高く売れるんでしょう？"}},
             {cast01::kDoctor, {"売りはせんよ。"}},
             {kHenchmanVoice, {"へ？"}},
             {cast01::kDoctor, {"あの娘の妹が治ってしまっては困るのだ。"}},
             {cast01::kDoctor, {"薬代が入らなくなるからな。"}},
             {cast01::kDoctor, {"この実は私が預かっておく。"}},
             {kHenchmanVoice, {"さすが先生、悪どい。"}},
             {cast01::kDoctor, {"人聞きの悪いことを言うな。"}},
             {kHenchmanVoice, {"へへっ、すいやせん。"}},
             {cast01::kDoctor, {"あの冒険者どもには気づかれておらんだろうな？"}},
             {kHenchmanVoice, {"ご心配なく。"}},
             {cast01::kDoctor, {"ならばよい。"}}});

    // Overhearing them.
    if (!vrkit::alone(c, vrkit::companionsBut({25}))) {
        // Runs only when at least one companion other than 25 is present; 24 is also left out of
        // the pick.
        vrkit::pickLine(c, vrkit::companionsBut({24, 25}), "……聞いた？　全部あいつの仕業よ。", nullptr);
    }

    page(c, hero(), {"やはりそういうことか。"});

    // The joke of slot 2 remembered by the first witness still in the party.
    if (flag(c, 10537)) {
        // The witness must have heard the joke and still be in the party now. Example: with 10563
        // and 10567 set but 23 gone, the loop skips 23 and stops at 27. 27's line plays with no
        // follow-up, because its lastWord is false. With no match at all, the hero speaks the
        // fallback line himself.
        const JokeWitness* witness = nullptr;
        for (const JokeWitness& w : kJokeWitnesses)
            if (flag(c, w.heard) && inParty(c, w.id)) {
                witness = &w;
                break;
            }
        if (witness == nullptr) {
            page(c, hero(), {"冗談のつもりが、本当になってしまったな。"});
        } else {
            page(c, cast(witness->id), {witness->line});
            page(c, hero(), {"笑えない話だ。"});
            if (witness->lastWord)
                page(c, cast(witness->id), {"まったくね。"});
        }
    }

    talk(c, {{cast01::kDoctor, {"さて、そろそろ往診の時間か。"}}, {cast01::kDoctor, {"あの娘の前では善人でいなければな。"}}});
    playMidi(c, 9, 0);
    mapJump(c, 404, 4, 0);
    // Set on every path before the confrontation, unlike 10524, which depends on the choice below.
    reg(c, 10539) = 1;
    page(c, hero(), {"そこまでだ！"});
    mapJump(c, 404, 8, 0);
    page(c, kHenchman, {"な、なんだてめえは！"});
    // worded, given the list without 25, picks the singular or the plural form of "who are you".
    page(c, cast01::kDoctor, {vrkit::worded(c, vrkit::companionsBut({25}), "き、貴様、何者だ！", "き、貴様ら、何者だ！")});
    mapJump(c, 404, 5, 0);

    // The demand.
    vrkit::pickReply(c, vrkit::companionsBut({25}),
                     {.lines = {{.id = 21,
                                 .text = "その実を返しなさい。",
                                 .then = {{cast(21), {"あなたが持つべきものじゃないわ。"}}}},
                                {.id = 24,
                                 .text = "ノエラの実、返して！",
                                 .then = {{hero(), {"そういうことだ。"}},
                                          {cast(24), {"返さないと怒るよ！"}},
                                          {hero(), {"大人しく渡せ。"}}}},
                                {23, "話は全部聞かせてもらったわ。"},
                                {26, "言い逃れはできないわよ。"},
                                {27, "医者としての誇りはないのですか。"},
                                {28, "その実を置きなさい。"},
                                {29, "観念しな。"},
                                {30, "悪いことはできないものね。"},
                                {31, "ノエラに謝って！"}},
                      .otherwise = {{hero(), {"その実を返してもらおう。"}}}});

    talk(c, {{cast01::kDoctor, {"お、おい、追い払え！"}},
             {kHenchman, {"へ、へい！"}},
             {cast01::kDoctor, {"何をしておる、早くせんか！"}},
             {kHenchman, {"で、でも先生……。"}}});
    mapJump(c, 404, 6, 0);
    page(c, kHenchman, {"こいつら、強そうですぜ……。"});
    mapJump(c, 404, 7, 0);
    page(c, kHenchman, {"あっしは降りやす！"});

    // The henchman gives up.
    vrkit::pickReply(c, vrkit::companionsBut({25}),
                     {.lines = {{.id = 24,
                                 .text = "逃げちゃった。",
                                 .then = {{kHenchman, {"命あっての物種でさあ！"}}, {hero(), {"賢明だな。"}}}},
                                {.id = 28,
                                 .text = "賢い選択ね。",
                                 .then = {{cast(28), {"二度と顔を見せないで。"}}, {kHenchman, {"へいっ！"}}}},
                                {.id = 29,
                                 .text = "待ちな。",
                                 .then = {{cast(Role::soundEffect), {"ゴンッ！"}},
                                          {kHenchman, {"いてっ！"}},
                                          {cast(29), {"一発で勘弁してやる。"}},
                                          {kHenchman, {"ひ、ひいい！"}}}}},
                      .line = "薄情な手下ね。",
                      .otherwise = {{hero(), {"薄情な手下だな。"}}}});

    page(c, cast01::kDoctor, {"く、くそっ……。"});
    mapJump(c, 404, 9, 0);
    talk(c, {{cast01::kDoctor, {"近寄るな！"}}, {cast01::kDoctor, {"近寄ればこの実を握りつぶすぞ！"}}});
    // Only 21 gets the plea about the fruit; without 21 in the party, the hero shouts alone.
    if (inParty(c, 21))
        talk(c, {{cast(21), {"やめなさい！"}}, {cast(21), {"その実はもう二度と手に入らないのよ！"}}});
    else
        page(c, hero(), {"やめろ！"});
    talk(c, {{cast01::kDoctor, {"……わかった、降参だ。"}}, {cast01::kDoctor, {"見逃してくれ、頼む。"}}});

    // choose returns 1, 2 or 3. Any other value runs none of the branches but still reaches the
    // progress update. 10538 is set in all three branches, 10524 only in the second and the third.
    const int choice = vrkit::choose(c, {"実を返すなら許してやる　　　　　　　　　",
                                         "実はどうでもいい、医者を懲らしめる　　　",
                                         "実を取り返してから医者を懲らしめる　　　"});
    if (choice == 1) {
        // Forgiven.
        playMidi(c, 3, 0);
        vrkit::aloneElsePick(c, {.ids = vrkit::companionsBut({25}),
                                 .alone = {{hero(), {"実を返せ。"}},
                                           {hero(), {"そうすれば許してやる。"}},
                                           {cast01::kDoctor, {"あ、ありがたい……。"}}},
                                 .replies = {.lines = {{.id = 29,
                                                        .text = "おい、本気か？",
                                                        .then = {{cast(29), {"こいつはノエラを傷つけたんだぞ。"}},
                                                                 {hero(), {"実が戻ればそれでいい。"}},
                                                                 {cast(29), {"……甘いな。"}}}}},
                                             .line = "あなたらしいわね。"}});
        page(c, hero(), {"二度と悪事を働くなよ。"});
        // Forgiving raises love for 21 and 24 and hurt for 27 and 29. It leaves 10524 unwritten,
        // and slot 29 reads that register to choose its wording.
        reg(c, 10538) = 1;
        addLove(c, 21, 1);
        addLove(c, 24, 1);
        addHurt(c, 27, 1);
        addHurt(c, 29, 1);
    } else if (choice == 2) {
        // Punished, the fruit ignored.
        playMidi(c, 10, 0);
        // Music track 10 is restarted for this branch, while the forgiving branch switches to 3.
        talk(c, {{hero(), {"実なんかどうでもいい。"}}, {hero(), {"お前だけは許さない！"}}, {cast01::kDoctor, {"ひいっ！"}}});
        if (inParty(c, 29))
            talk(c, {{cast(29), {"そうこなくっちゃな。"}}, {cast(29), {"俺も混ぜろ。"}}});
        mapJump(c, 404, 1, 0);
        talk(c, {{cast01::kDoctor, {"ぐはっ！"}},
                 {cast(Role::comment), {"医者は床に転がった。"}},
                 {hero(), {"これはノエラの分だ。"}},
                 {cast01::kDoctor, {"も、もう勘弁してくれ……。"}}});
        // Any companion except 25 can answer, and each listed entry carries its own follow-up in
        // .then. The hero's line in .otherwise is the fallback.
        vrkit::pickReply(
            c, vrkit::companionsBut({25}),
            {.lines = {{.id = 21,
                        .text = "そのくらいにしておきなさい。",
                        .then = {{hero(), {"まだ足りない。"}},
                                 {hero(), {"……いや、もういいか。"}},
                                 {cast01::kDoctor, {"た、助かった……。"}}}},
                       {.id = 23,
                        .text = "いい気味ね。",
                        .then = {{hero(), {"自業自得だ。"}}, {cast01::kDoctor, {"うう……。"}}}},
                       {.id = 24,
                        .text = "痛そう……。",
                        .then = {{hero(), {"見るな。"}}, {cast01::kDoctor, {"うう……。"}}}},
                       {.id = 26,
                        .text = "やりすぎじゃない？",
                        .then = {{hero(), {"これでも足りない。"}}, {cast01::kDoctor, {"うう……。"}}}},
                       {.id = 28,
                        .text = "手当てはしないわよ。",
                        .then = {{hero(), {"当然だ。"}}, {cast01::kDoctor, {"そ、そんな……。"}}}},
                       {.id = 27,
                        .text = "暴力はいけません！",
                        .then = {{cast01::kDoctor, {"そ、そうだ、もっと言ってくれ……。"}}}},
                       {.id = 29, .text = "次は俺の番だな。", .then = {{cast01::kDoctor, {"ひ、ひいい！"}}}},
                       {.id = 30,
                        .text = "ついでに財布もいただこうかしら。",
                        .then = {{hero(), {"やめておけ。"}},
                                 {cast01::kDoctor, {"か、金ならやる！"}},
                                 {cast(30), {"あら、話がわかるじゃない。"}}}},
                       {.id = 31,
                        .text = "ノエラの分、私も！",
                        .then = {{hero(), {"もう十分だ。"}},
                                 {cast01::kDoctor, {"た、助けて……。"}},
                                 {cast(31), {"えー、まだ殴ってないのに。"}},
                                 {hero(), {"我慢しろ。"}},
                                 {cast(31), {"……はーい。"}}}}},
             .otherwise = {{hero(), {"少しは懲りたか。"}}}});
        talk(c, {{hero(), {"実は返してもらうぞ。"}}, {cast(Role::parameter), {"命の樹の実を取り返した！"}}});
        playMidi(c, 108, 0);
        page(c, hero(), {vrkit::worded(c, vrkit::companionsBut({25}), "これで一件落着だ。", "みんな、帰ろう。")});
        talk(c, {{cast01::kDoctor, {"お、覚えていろ……。"}}, {kHenchman, {"先生、逃げやしょう！"}}});
        // 10524 is the register slot 29 reads through flag to choose the hero's closing remark.
        reg(c, 10524) = 1;
        reg(c, 10538) = 1;
        // Punishing raises love only for 29 and hurt for 21, 23, 24, 26 and 28.
        addLove(c, 29, 1);
        addHurt(c, 21, 1);
        addHurt(c, 23, 1);
        addHurt(c, 24, 1);
        addHurt(c, 26, 1);
        addHurt(c, 28, 1);
    } else if (choice == 3) {
        // The fruit first, then the doctor.
        page(c, hero(), {vrkit::worded(c, vrkit::companionsBut({25}), "まずは実を渡してもらおう。", "みんな、まずは実を取り返すぞ。")});
        talk(c, {{hero(), {"さあ、渡せ。"}}, {cast01::kDoctor, {"わ、わかった……ほら。"}}});
        vrkit::pickReply(c, vrkit::companionsBut({25}),
                         {.lines = {{21, "あら、気を失ったわ。"},
                                    {23, "ちょっと、倒れちゃったわよ。"},
                                    {24, "お医者さん、寝ちゃった？"},
                                    {26, "情けないわね、気絶なんて。"},
                                    {27, "気を失われたようです。"},
                                    {28, "脈はあるわ、ただの気絶よ。"},
                                    {29, "なんだ、まだ殴ってないぞ。"},
                                    {30, "拍子抜けね。"},
                                    {31, "あれ、倒れちゃった。"}},
                          .otherwise = {{hero(), {"……気を失ったか。"}}}});
        playMidi(c, 108, 0);
        page(c, hero(), {"懲らしめるのは目を覚ましてからだな。"});
        // The initialiser keeps id so the shared case can name the speaker. 24 and 25 are excluded
        // from the pick, and any value not listed falls to the default, where the hero says the
        // line alone.
        switch (const int id = vrkit::pick(c, vrkit::companionsBut({24, 25}))) {
        case 29:
            talk(c, {{cast(29), {"水でもぶっかけるか？"}}, {hero(), {"放っておけ。"}}, {cast(29), {"ちっ。"}}});
            break;
        case 21:
        case 23:
        case 26:
        case 27:
        case 28:
        case 30:
        case 31: talk(c, {{cast(id), {"実が無事でよかった。"}}, {hero(), {"ああ、本当に。"}}}); break;
        default: page(c, hero(), {"実が無事でよかった。"}); break;
        }
        page(c, hero(), {vrkit::worded(c, vrkit::companionsBut({25}), "ノエラのところへ戻ろう。", "みんな、ノエラのところへ戻ろう。")});
        reg(c, 10538) = 1;
        reg(c, 10524) = 1;
        // The careful route raises love by 1 for 21, 23, 24, 26, 27 and 28, and changes no hurt
        // values.
        addLove(c, 21, 1);
        addLove(c, 23, 1);
        addLove(c, 24, 1);
        addLove(c, 26, 1);
        addLove(c, 27, 1);
        addLove(c, 28, 1);
    }

    // Written after whichever branch ran, including none, just before the map jump that this
    // function returns.
    reg(c, REG_PROGRESS) = 526;
    return mapJumpScene404_25(c);
}

// Slot 29: the doctor has left town, the cured sister visits, and Noela stays on at the tavern.
// closeScenario then ends scenario 500.
int c1scene05_29(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{vrkit::tavernMaster(), {"聞いたか、あの医者、町を出ていったそうだ。"}}, {hero(), {"そうか。"}}});

    vrkit::pickReply(c, vrkit::companionsBut({25}),
                     {.lines = {{21, "これで一安心ね。"},
                                {23, "せいせいしたわ。"},
                                {24, "よかったね！"},
                                {26, "どこかでまた悪さをしないといいけど。"},
                                {27, "改心してくれるとよいのですが。"},
                                {28, "当然の結果ね。"},
                                {29, "逃げ足の速い野郎だ。"},
                                {30, "診療所、安く買えないかしら。"},
                                {31, "もう戻ってこないでほしいな。"}},
                      .otherwise = {{vrkit::tavernMaster(), {"この町も少しは静かになる。"}}}});

    // Computed once and used to pick between two pairs of lines. Inside each pair, wordedBy
    // chooses by flag 10524, which slot 27 sets only when the doctor was punished or the fruit
    // taken first.
    const bool alone = vrkit::alone(c, vrkit::companions());
    if (alone)
        page(c, hero(), {vrkit::wordedBy(c, flag(c, 10524), "一度懲らしめておいたからな。", "これで片がついた。")});
    else
        page(c, hero(), {vrkit::wordedBy(c, flag(c, 10524), "俺たちが懲らしめたからな。", "みんなのおかげで片がついた。")});
    page(c, vrkit::tavernMaster(), {"おっと、客だぞ。"});

    mapJump(c, 38, 4, 0);
    // The sister speaks as kNoelaSisterUnnamed until Noela names her, then as kNoelaSister.
    page(c, kNoelaSisterUnnamed, {"あの……こんにちは。"});
    mapJump(c, 38, 78, 0);
    page(c, hero(), {"君は？"});
    mapJump(c, 38, 6, 0);
    playMidi(c, 3, 0);
    drawBU(c, 5, 1, 1, 1);
    talk(c, {{cast(25), {"妹のリーナです。"}}, {cast(25), {"すっかり元気になりました！"}}});

    vrkit::pickReply(c, vrkit::companionsBut({25}),
                     {.lines = {{21, "実が効いたのね。"},
                                {23, "顔色がいいわね。"},
                                {24, "よかったね、リーナちゃん！"},
                                {26, "お姉さん思いの妹さんね。"},
                                {27, "神のご加護でしょう。"},
                                {28, "もう病の影はないわ。"},
                                {29, "元気そうで何よりだ。"},
                                {30, "報酬の話は後でいいわよ。"},
                                {31, "初めまして、リーナ！"}},
                      .otherwise = {{hero(), {"元気になってよかった。"}}}});

    talk(c, {{kNoelaSister, {"本当にありがとうございました。"}},
             {cast(25), {"私からもお礼を言わせてください。"}},
             {vrkit::tavernMaster(), {"ところでノエラ、これからどうする？"}},
             {cast(25), {"薬代のために働く必要はなくなりましたけど……。"}},
             {cast(25), {"このお店で働かせてもらえませんか？"}},
             {vrkit::tavernMaster(), {"もちろんだ。"}},
             {cast(25), {"ありがとうございます！"}},
             {vrkit::tavernMaster(), {"看板娘の誕生だな。"}},
             {cast(25), {"これからもよろしくお願いします。"}},
             {kNoelaSister, {"お姉ちゃん、がんばってね。"}}});
    clearCG(c, 1);
    mapJump(c, 38, 7, 0);
    // Closes with flag 10501, the same code 500 passed to startScenario in c1scene05_02, and final
    // progress 599.
    vrkit::closeScenario(c, {.flag = 10501, .code = 500, .progress = 599});
    // The slot's result is whatever mapShow returns, rather than the 0 the other slots return on
    // abort.
    return mapShow(c, 78, 0, 1, 10, 0);
}
