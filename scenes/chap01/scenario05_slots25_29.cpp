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

const VrCharList kListT{23, 27, 28, 30, 31};
const VrCharList kListU{23, 24, 27, 28, 30, 31};

// Who heard the hero's joke in slot 2 and is still with him: the joke's
// register, the character, and whether the character has the last word.
struct JokeWitness {
    int heard;
    int id;
    bool lastWord;
    const char* line;
};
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

int c1scene05_25(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    reg(c, REG_SCENARIO_STATE) = 0;
    playMidi(c, 5, 0);
    talk(c, {{hero(), {"ノエラの容体は？"}}, {vrkit::tavernMaster(), {"命に別状はない。今は眠っているよ。"}}});

    constexpr const char* kWhy = "なぜ実を奪う必要があったんだ……？";
    switch (vrkit::pick(c, vrkit::companionsBut({21, 24, 25}))) {
    case 23: page(c, cast(23), {"ただの物盗りじゃなさそうね。"}); break;
    case 26: page(c, cast(26), {"売るつもりなら私たちを狙えばよかったのに。"}); break;
    case 27: page(c, cast(27), {"実そのものが目当てではないのかもしれません。"}); break;
    case 28: page(c, cast(28), {kWhy}); break;
    case 29: page(c, cast(29), {"怪我人から奪うなんて、胸糞悪い。"}); break;
    case 30: page(c, cast(30), {"高く売れるからじゃないの？"}); break;
    case 31: page(c, cast(31), {"ひどいよ、こんなの。"}); break;
    default: page(c, hero(), {kWhy}); break;
    }

    talk(c, {{vrkit::tavernMaster(), {"実が欲しいなら、奪えばそれで済む話だ。"}}, {hero(), {"だが、わざわざ怪我までさせた。"}}});
    page(c, vrkit::tavernMaster(),
         {vrkit::worded(c, vrkit::companions(), "お前さんはどう思う？", "お前さんたちはどう思う？")});
    talk(c, {{hero(), {"実が欲しかったんじゃない……。"}},
             {vrkit::tavernMaster(), {"妹に治ってほしくない奴がいる、か。"}},
             {hero(), {"そういうことだ。"}}});

    switch (vrkit::pick(c, kListT)) {
    case 23: page(c, cast(23), {"そんな人、いるのかしら。"}); break;
    case 27: page(c, cast(27), {"恐ろしい考えですね。"}); break;
    case 28: page(c, cast(28), {"病が長引いて得をする者……。"}); break;
    case 30: page(c, cast(30), {"儲け話の匂いがするわね。"}); break;
    case 31: page(c, cast(31), {"そんなの、ひどすぎるよ。"}); break;
    default: page(c, vrkit::tavernMaster(), {"考えたくはないがな。"}); break;
    }

    talk(c, {{vrkit::tavernMaster(), {"実のことを知っていたのは誰だ？"}},
             {hero(), {"ノエラが誰かに話したのかもしれない。"}},
             {vrkit::tavernMaster(), {"本人に聞くしかないな。"}},
             {hero(), {"目を覚ますのを待とう。"}}});

    switch (vrkit::pick(c, kListT)) {
    case 23: page(c, cast(23), {"早く起きてくれるといいけど。"}); break;
    case 27: page(c, cast(27), {"私が看ていましょう。"}); break;
    case 28: page(c, cast(28), {"傷は浅いわ、じきに目を覚ます。"}); break;
    case 30: page(c, cast(30), {"待つのは苦手なのよね。"}); break;
    case 31: page(c, cast(31), {"ノエラ、がんばって。"}); break;
    default: page(c, vrkit::tavernMaster(), {"奥の部屋で寝かせてある。"}); break;
    }

    mapJump(c, 38, 1, 0);
    playMidi(c, 2, 0);
    talk(c, {{cast(25), {"う……ここは……？"}}, {hero(), {"気がついたか。"}}});
    mapJump(c, 38, 2, 0);

    switch (vrkit::pick(c, kListU)) {
    case 23: page(c, cast(23), {"無理に起きちゃだめよ。"}); break;
    case 24: page(c, cast(24), {"よかった、目が覚めた！"}); break;
    case 27: page(c, cast(27), {"どこか痛みますか？"}); break;
    case 28: page(c, cast(28), {"まだ横になっていなさい。"}); break;
    case 30: page(c, cast(30), {"心配かけないでよね。"}); break;
    case 31: page(c, cast(31), {"ノエラ、大丈夫？"}); break;
    default: page(c, vrkit::tavernMaster(), {"気分はどうだ？"}); break;
    }

    talk(c, {{cast(25), {"ごめんなさい、実を……。"}}, {hero(), {"いいんだ。何があった？"}}, {cast(25), {"帰り道で、いきなり……。"}}});

    switch (vrkit::pick(c, vrkit::companionsBut({21, 24, 25}))) {
    case 23: page(c, cast(23), {"相手の顔は見た？"}); break;
    case 26: page(c, cast(26), {"実のことを誰かに話した？"}); break;
    case 27: page(c, cast(27), {"ゆっくりで構いません。"}); break;
    case 28: page(c, cast(28), {"思い出せることを話して。"}); break;
    case 29: page(c, cast(29), {"誰にやられた？"}); break;
    case 30: page(c, cast(30), {"心当たりはないの？"}); break;
    case 31: page(c, cast(31), {"怖かったよね……。"}); break;
    default: talk(c, {{hero(), {"実のことは誰かに話したか？"}}, {vrkit::tavernMaster(), {"思い出してみろ。"}}}); break;
    }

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

    switch (vrkit::pick(c, vrkit::companionsBut({21, 25}))) {
    case 24: talk(c, {{cast(24), {"お医者さんなのに！"}}, {hero(), {"医者だからこそ、だ。"}}}); break;
    case 23: page(c, cast(23), {"乗り込むわよ！"}); break;
    case 26: page(c, cast(26), {"証拠を押さえないとね。"}); break;
    case 27: page(c, cast(27), {"癒す者が人を苦しめるなど……。"}); break;
    case 28: page(c, cast(28), {"医者の風上にも置けないわ。"}); break;
    case 29: page(c, cast(29), {"ぶっ飛ばしてやる。"}); break;
    case 30: page(c, cast(30), {"がめつい奴ね、私以上だわ。"}); break;
    case 31: page(c, cast(31), {"絶対に許さない！"}); break;
    default: page(c, vrkit::tavernMaster(), {"気をつけて行け。"}); break;
    }

    page(c, hero(), {"医者の家へ行くぞ！"});
    reg(c, 10523) = 1;
    reg(c, 10504) = 1;
    reg(c, REG_PROGRESS) = 524;
    return c1scene05_26(c);
}

int c1scene05_26(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, 38, 262, 0);
    return c1scene05_27(c);
}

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
        vrkit::pickLine(c, vrkit::companionsBut({24, 25}), "……聞いた？　全部あいつの仕業よ。", nullptr);
    }

    page(c, hero(), {"やはりそういうことか。"});

    // The joke of slot 2 remembered by the first witness still in the party.
    if (flag(c, 10537)) {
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
    reg(c, 10539) = 1;
    page(c, hero(), {"そこまでだ！"});
    mapJump(c, 404, 8, 0);
    page(c, kHenchman, {"な、なんだてめえは！"});
    page(c, cast01::kDoctor, {vrkit::worded(c, vrkit::companionsBut({25}), "き、貴様、何者だ！", "き、貴様ら、何者だ！")});
    mapJump(c, 404, 5, 0);

    // The demand.
    switch (vrkit::pick(c, vrkit::companionsBut({25}))) {
    case 21: talk(c, {{cast(21), {"その実を返しなさい。"}}, {cast(21), {"あなたが持つべきものじゃないわ。"}}}); break;
    case 24:
        talk(c, {{cast(24), {"ノエラの実、返して！"}},
                 {hero(), {"そういうことだ。"}},
                 {cast(24), {"返さないと怒るよ！"}},
                 {hero(), {"大人しく渡せ。"}}});
        break;
    case 23: page(c, cast(23), {"話は全部聞かせてもらったわ。"}); break;
    case 26: page(c, cast(26), {"言い逃れはできないわよ。"}); break;
    case 27: page(c, cast(27), {"医者としての誇りはないのですか。"}); break;
    case 28: page(c, cast(28), {"その実を置きなさい。"}); break;
    case 29: page(c, cast(29), {"観念しな。"}); break;
    case 30: page(c, cast(30), {"悪いことはできないものね。"}); break;
    case 31: page(c, cast(31), {"ノエラに謝って！"}); break;
    default: page(c, hero(), {"その実を返してもらおう。"}); break;
    }

    talk(c, {{cast01::kDoctor, {"お、おい、追い払え！"}},
             {kHenchman, {"へ、へい！"}},
             {cast01::kDoctor, {"何をしておる、早くせんか！"}},
             {kHenchman, {"で、でも先生……。"}}});
    mapJump(c, 404, 6, 0);
    page(c, kHenchman, {"こいつら、強そうですぜ……。"});
    mapJump(c, 404, 7, 0);
    page(c, kHenchman, {"あっしは降りやす！"});

    // The henchman gives up.
    switch (const int id = vrkit::pick(c, vrkit::companionsBut({25}))) {
    case 24:
        talk(c, {{cast(24), {"逃げちゃった。"}}, {kHenchman, {"命あっての物種でさあ！"}}, {hero(), {"賢明だな。"}}});
        break;
    case 28: talk(c, {{cast(28), {"賢い選択ね。"}}, {cast(28), {"二度と顔を見せないで。"}}, {kHenchman, {"へいっ！"}}}); break;
    case 29:
        talk(c, {{cast(29), {"待ちな。"}},
                 {cast(Role::soundEffect), {"ゴンッ！"}},
                 {kHenchman, {"いてっ！"}},
                 {cast(29), {"一発で勘弁してやる。"}},
                 {kHenchman, {"ひ、ひいい！"}}});
        break;
    case 21:
    case 23:
    case 26:
    case 27:
    case 30:
    case 31: page(c, cast(id), {"薄情な手下ね。"}); break;
    default: page(c, hero(), {"薄情な手下だな。"}); break;
    }

    page(c, cast01::kDoctor, {"く、くそっ……。"});
    mapJump(c, 404, 9, 0);
    talk(c, {{cast01::kDoctor, {"近寄るな！"}}, {cast01::kDoctor, {"近寄ればこの実を握りつぶすぞ！"}}});
    if (inParty(c, 21))
        talk(c, {{cast(21), {"やめなさい！"}}, {cast(21), {"その実はもう二度と手に入らないのよ！"}}});
    else
        page(c, hero(), {"やめろ！"});
    talk(c, {{cast01::kDoctor, {"……わかった、降参だ。"}}, {cast01::kDoctor, {"見逃してくれ、頼む。"}}});

    const int choice = vrkit::choose(c, {"実を返すなら許してやる　　　　　　　　　",
                                         "実はどうでもいい、医者を懲らしめる　　　",
                                         "実を取り返してから医者を懲らしめる　　　"});
    if (choice == 1) {
        // Forgiven.
        playMidi(c, 3, 0);
        if (vrkit::alone(c, vrkit::companionsBut({25}))) {
            talk(c, {{hero(), {"実を返せ。"}}, {hero(), {"そうすれば許してやる。"}}, {cast01::kDoctor, {"あ、ありがたい……。"}}});
        } else {
            switch (const int id = vrkit::pick(c, vrkit::companionsBut({25}))) {
            case 29:
                talk(c, {{cast(29), {"おい、本気か？"}},
                         {cast(29), {"こいつはノエラを傷つけたんだぞ。"}},
                         {hero(), {"実が戻ればそれでいい。"}},
                         {cast(29), {"……甘いな。"}}});
                break;
            case 21:
            case 23:
            case 24:
            case 26:
            case 27:
            case 28:
            case 30:
            case 31: page(c, cast(id), {"あなたらしいわね。"}); break;
            default: break;
            }
        }
        page(c, hero(), {"二度と悪事を働くなよ。"});
        reg(c, 10538) = 1;
        addLove(c, 21, 1);
        addLove(c, 24, 1);
        addHurt(c, 27, 1);
        addHurt(c, 29, 1);
    } else if (choice == 2) {
        // Punished, the fruit ignored.
        playMidi(c, 10, 0);
        talk(c, {{hero(), {"実なんかどうでもいい。"}}, {hero(), {"お前だけは許さない！"}}, {cast01::kDoctor, {"ひいっ！"}}});
        if (inParty(c, 29))
            talk(c, {{cast(29), {"そうこなくっちゃな。"}}, {cast(29), {"俺も混ぜろ。"}}});
        mapJump(c, 404, 1, 0);
        talk(c, {{cast01::kDoctor, {"ぐはっ！"}},
                 {cast(Role::comment), {"医者は床に転がった。"}},
                 {hero(), {"これはノエラの分だ。"}},
                 {cast01::kDoctor, {"も、もう勘弁してくれ……。"}}});
        switch (vrkit::pick(c, vrkit::companionsBut({25}))) {
        case 21:
            talk(c, {{cast(21), {"そのくらいにしておきなさい。"}},
                     {hero(), {"まだ足りない。"}},
                     {hero(), {"……いや、もういいか。"}},
                     {cast01::kDoctor, {"た、助かった……。"}}});
            break;
        case 23: talk(c, {{cast(23), {"いい気味ね。"}}, {hero(), {"自業自得だ。"}}, {cast01::kDoctor, {"うう……。"}}}); break;
        case 24: talk(c, {{cast(24), {"痛そう……。"}}, {hero(), {"見るな。"}}, {cast01::kDoctor, {"うう……。"}}}); break;
        case 26: talk(c, {{cast(26), {"やりすぎじゃない？"}}, {hero(), {"これでも足りない。"}}, {cast01::kDoctor, {"うう……。"}}}); break;
        case 28: talk(c, {{cast(28), {"手当てはしないわよ。"}}, {hero(), {"当然だ。"}}, {cast01::kDoctor, {"そ、そんな……。"}}}); break;
        case 27: talk(c, {{cast(27), {"暴力はいけません！"}}, {cast01::kDoctor, {"そ、そうだ、もっと言ってくれ……。"}}}); break;
        case 29: talk(c, {{cast(29), {"次は俺の番だな。"}}, {cast01::kDoctor, {"ひ、ひいい！"}}}); break;
        case 30:
            talk(c, {{cast(30), {"ついでに財布もいただこうかしら。"}},
                     {hero(), {"やめておけ。"}},
                     {cast01::kDoctor, {"か、金ならやる！"}},
                     {cast(30), {"あら、話がわかるじゃない。"}}});
            break;
        case 31:
            talk(c, {{cast(31), {"ノエラの分、私も！"}},
                     {hero(), {"もう十分だ。"}},
                     {cast01::kDoctor, {"た、助けて……。"}},
                     {cast(31), {"えー、まだ殴ってないのに。"}},
                     {hero(), {"我慢しろ。"}},
                     {cast(31), {"……はーい。"}}});
            break;
        default: page(c, hero(), {"少しは懲りたか。"}); break;
        }
        talk(c, {{hero(), {"実は返してもらうぞ。"}}, {cast(Role::parameter), {"命の樹の実を取り返した！"}}});
        playMidi(c, 108, 0);
        page(c, hero(), {vrkit::worded(c, vrkit::companionsBut({25}), "これで一件落着だ。", "みんな、帰ろう。")});
        talk(c, {{cast01::kDoctor, {"お、覚えていろ……。"}}, {kHenchman, {"先生、逃げやしょう！"}}});
        reg(c, 10524) = 1;
        reg(c, 10538) = 1;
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
        switch (vrkit::pick(c, vrkit::companionsBut({25}))) {
        case 21: page(c, cast(21), {"あら、気を失ったわ。"}); break;
        case 23: page(c, cast(23), {"ちょっと、倒れちゃったわよ。"}); break;
        case 24: page(c, cast(24), {"お医者さん、寝ちゃった？"}); break;
        case 26: page(c, cast(26), {"情けないわね、気絶なんて。"}); break;
        case 27: page(c, cast(27), {"気を失われたようです。"}); break;
        case 28: page(c, cast(28), {"脈はあるわ、ただの気絶よ。"}); break;
        case 29: page(c, cast(29), {"なんだ、まだ殴ってないぞ。"}); break;
        case 30: page(c, cast(30), {"拍子抜けね。"}); break;
        case 31: page(c, cast(31), {"あれ、倒れちゃった。"}); break;
        default: page(c, hero(), {"……気を失ったか。"}); break;
        }
        playMidi(c, 108, 0);
        page(c, hero(), {"懲らしめるのは目を覚ましてからだな。"});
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
        addLove(c, 21, 1);
        addLove(c, 23, 1);
        addLove(c, 24, 1);
        addLove(c, 26, 1);
        addLove(c, 27, 1);
        addLove(c, 28, 1);
    }

    reg(c, REG_PROGRESS) = 526;
    return mapJumpScene404_25(c);
}

int c1scene05_29(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{vrkit::tavernMaster(), {"聞いたか、あの医者、町を出ていったそうだ。"}}, {hero(), {"そうか。"}}});

    switch (vrkit::pick(c, vrkit::companionsBut({25}))) {
    case 21: page(c, cast(21), {"これで一安心ね。"}); break;
    case 23: page(c, cast(23), {"せいせいしたわ。"}); break;
    case 24: page(c, cast(24), {"よかったね！"}); break;
    case 26: page(c, cast(26), {"どこかでまた悪さをしないといいけど。"}); break;
    case 27: page(c, cast(27), {"改心してくれるとよいのですが。"}); break;
    case 28: page(c, cast(28), {"当然の結果ね。"}); break;
    case 29: page(c, cast(29), {"逃げ足の速い野郎だ。"}); break;
    case 30: page(c, cast(30), {"診療所、安く買えないかしら。"}); break;
    case 31: page(c, cast(31), {"もう戻ってこないでほしいな。"}); break;
    default: page(c, vrkit::tavernMaster(), {"この町も少しは静かになる。"}); break;
    }

    const bool alone = vrkit::alone(c, vrkit::companions());
    if (alone)
        page(c, hero(), {vrkit::wordedBy(c, flag(c, 10524), "一度懲らしめておいたからな。", "これで片がついた。")});
    else
        page(c, hero(), {vrkit::wordedBy(c, flag(c, 10524), "俺たちが懲らしめたからな。", "みんなのおかげで片がついた。")});
    page(c, vrkit::tavernMaster(), {"おっと、客だぞ。"});

    mapJump(c, 38, 4, 0);
    page(c, kNoelaSisterUnnamed, {"あの……こんにちは。"});
    mapJump(c, 38, 78, 0);
    page(c, hero(), {"君は？"});
    mapJump(c, 38, 6, 0);
    playMidi(c, 3, 0);
    drawBU(c, 5, 1, 1, 1);
    talk(c, {{cast(25), {"妹のリーナです。"}}, {cast(25), {"すっかり元気になりました！"}}});

    switch (vrkit::pick(c, vrkit::companionsBut({25}))) {
    case 21: page(c, cast(21), {"実が効いたのね。"}); break;
    case 23: page(c, cast(23), {"顔色がいいわね。"}); break;
    case 24: page(c, cast(24), {"よかったね、リーナちゃん！"}); break;
    case 26: page(c, cast(26), {"お姉さん思いの妹さんね。"}); break;
    case 27: page(c, cast(27), {"神のご加護でしょう。"}); break;
    case 28: page(c, cast(28), {"もう病の影はないわ。"}); break;
    case 29: page(c, cast(29), {"元気そうで何よりだ。"}); break;
    case 30: page(c, cast(30), {"報酬の話は後でいいわよ。"}); break;
    case 31: page(c, cast(31), {"初めまして、リーナ！"}); break;
    default: page(c, hero(), {"元気になってよかった。"}); break;
    }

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
    vrkit::closeScenario(c, {.flag = 10501, .code = 500, .progress = 599});
    return mapShow(c, 78, 0, 1, 10, 0);
}
