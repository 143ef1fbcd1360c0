// Scenario 38 (slot 2, its only scene): three strangers before the tower;
// their cloaked leader questions the hero about the ancient power, the hero
// takes a side, and the strangers withdraw once the leader has given his
// name. The scenario starts and ends within the scene.
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"

using cast04::k38Burly;
using cast04::k38Cloaked;
using cast04::k38CloakedName;
using cast04::k38Short;
using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// Plays the whole of scenario 38 in one function: companion talk on the approach, the scenario
// start at the tower, the leader's questioning broken up by companion reactions, a three-way
// choice that changes the values for index 0, and the strangers' departure ending in
// closeScenario. Each companion beat calls vrkit::pick and switches on the returned id. Ids
// without written lines go to vrkit::standardArm with a fallback line. Most beats play a solo line
// instead when vrkit::alone reports no companions. kTower is the map for every mapJump here,
// stepping through steps 5 to 11.
constexpr int kTower = 32;
// Scenario code given to startScenario and closeScenario and written to REG_PROGRESS; the close
// stores kCode + 99, that is 3899, as the final progress.
constexpr int kCode = 3800;
constexpr int kStarted = 13800;
constexpr int kOver = 13801;
// Written only in the fourth companion beat and read only in the last. The two beats pick
// independently, so the follow-up plays only when both picks return 30.
constexpr int kRosettaAnswered = 13802; // character 30 has spoken up to the cloaked man

// The leader's answer and the short man's remark when the hero stays out
// of the quarrel alone or takes the cloaked man's side.
void leaderPressesOn(VrScenario* c)
{
    talk(c, {{k38Cloaked, {"ほう、あの女の肩を持たぬと？"}},
             {hero(), {"肩を持つも何も、何も知らないんだ。"}},
             {k38Cloaked, {"ならば覚えておけ。"}},
             {hero(), {"……何をだ。"}},
             {k38Cloaked, {"あの力は、人の手に余るものだ。"}},
             {hero(), {"あんたの手には余らないのか？"}},
             {k38Short, {"口の減らない奴だ。"}}});
}

} // namespace

// Returns 0 on every path; an aborted scenario returns before any music or dialogue.
int c4scene38_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 114, 0);

    // With no companions only the hero remarks on the tower; otherwise a companion line and the
    // hero's reply about the ancient power come before a per-companion exchange.
    if (vrkit::alone(c, companions())) {
        page(c, hero(), {"塔が見えてきた。"});
    } else {
        vrkit::pickLine(c, companions(), "あれが噂の塔ね。", nullptr);
        page(c, hero(), {"ああ、あそこに古の力が眠っているらしい。"});
        // Only ids 24, 26 and 27 have scripted exchanges; every other id goes to standardArm with
        // its own fallback line.
        switch (const int id = vrkit::pick(c, companions())) {
        case 24:
            talk(c, {{cast(24), {"なんだか、怖い感じがします。"}}, {hero(), {"大丈夫、俺がついてる。"}}});
            break;
        case 26:
            page(c, cast(26), {"古の力ねえ。お宝もあるかな。"});
            if (vrkit::inParty(c, 31))
                talk(c, {{hero(), {"盗るなよ。"}}, {cast(31), {"カルナならやりかねませんね。"}}, {cast(26), {"ひどいなあ。"}}});
            else
                talk(c, {{hero(), {"盗るなよ。"}}, {cast(26), {"わかってるって。"}}});
            break;
        case 27:
            talk(c, {{cast(27), {"古の力……。"}},
                     {cast(27), {"書物で読んだことがあります。"}},
                     {hero(), {"どんな力なんだ？"}},
                     {cast(27), {"詳しくは、わかりません。"}}});
            // A second pick over companionsBut({27}). Ids 23–25 and 28–31 share one line spoken by
            // whoever was picked, 21 and 26 have their own, and any other id falls to the hero's
            // line.
            switch (const int inner = vrkit::pick(c, vrkit::companionsBut({27}))) {
            case 21:
                talk(c, {{cast(21), {"ユーリエさんでもわからないなんて。"}},
                         {cast(21), {"よほど古いものなんですね。"}},
                         {hero(), {"行ってみるしかないな。"}}});
                break;
            case 23:
            case 24:
            case 25:
            case 28:
            case 29:
            case 30:
            case 31:
                page(c, cast(inner), {"行ってみればわかるわ。"});
                break;
            case 26:
                page(c, cast(26), {"ま、行けばわかるさ。"});
                // The extra exchange about character 22 plays only when 22 is in the party;
                // otherwise 26's single line stands.
                if (vrkit::inParty(c, 22))
                    talk(c, {{cast(26), {"ね、モフ？"}},
                             {cast(26), {"あんたも気になるよね。"}},
                             {cast(21), {"モフ、返事をしてあげて。"}},
                             {cast(21), {"ふふ、眠そうですね。"}},
                             {hero(), {"のんきな奴だ。"}},
                             {hero(), {"さあ、行こう。"}}});
                break;
            default:
                page(c, hero(), {"行ってみればわかるさ。"});
                break;
            }
            // Character 27 closes this branch whatever the inner pick returned.
            page(c, cast(27), {"気をつけて参りましょう。"});
            break;
        default:
            vrkit::standardArm(c, companions(), id, "気を引き締めていきましょう。", nullptr);
            break;
        }
    }

    page(c, hero(), {"……塔の前に誰かいるな。"});
    if (vrkit::alone(c, companions())) {
        page(c, hero(), {"三人組か。近づいてみよう。"});
    } else {
        // Ids 21, 26, 27 and 28 share one suspicion line, and 29 and 31 share a longer exchange,
        // each spoken by the picked id.
        switch (const int id = vrkit::pick(c, companions())) {
        case 21:
        case 26:
        case 27:
        case 28:
            talk(c, {{cast(id), {"怪しい人たちですね。"}}, {hero(), {"ああ、用心しよう。"}}});
            break;
        case 29:
        case 31:
            talk(c, {{cast(id), {"三人いる。"}},
                     {hero(), {"見たところ、旅の者じゃないな。"}},
                     {cast(id), {"……強そう。"}},
                     {hero(), {"声をかけてみよう。"}}});
            break;
        default:
            vrkit::standardArm(c, companions(), id, "誰かしら。", nullptr);
            break;
        }
    }

    // The scenario opens here, partway into the scene. kStarted is set, startScenario runs with
    // kCode, and REG_PROGRESS becomes 3800, all before the first jump to the tower.
    reg(c, kStarted) = 1;
    startScenario(c, kCode);
    reg(c, REG_PROGRESS) = kCode;
    mapJump(c, kTower, 5, 0);
    page(c, hero(), {"あんたたち、ここで何をしている？"});

    mapJump(c, kTower, 6, 0);
    playMidi(c, 8, 0);
    drawBU(c, 46, 1, 1, 1);
    talk(c, {{k38Cloaked, {"人に名を尋ねる前に、名乗るのが礼儀だろう。"}},
             {hero(), {"名前は聞いてない。"}},
             {hero(), {"何をしているのかと聞いたんだ。"}},
             {k38Burly, {"生意気な小僧だ。"}},
             {hero(), {"小僧で悪かったな。"}}});

    // This beat has no solo branch: without companions the exchange with the leader goes straight
    // on.
    if (!vrkit::alone(c, companions())) {
        switch (const int id = vrkit::pick(c, companions())) {
        case 24:
            page(c, cast(24), {"け、喧嘩はだめです。"});
            if (vrkit::inParty(c, 21))
                talk(c, {{cast(21), {"落ち着いてください。"}}, {cast(22), {"きゅう。"}}});
            else
                page(c, hero(), {"わかってるよ。"});
            break;
        default:
            vrkit::standardArm(c, companions(), id, "穏やかじゃないわね。", nullptr);
            break;
        }
    }

    talk(c, {{k38Burly, {"お頭、どうします？"}},
             {k38Cloaked, {"待て。"}},
             {k38Cloaked, {"お前たちも、この塔の力を求めて来たのか。"}},
             {hero(), {"だったら、どうする。"}},
             {k38Cloaked, {"あの力が何か、知っているのか。"}},
             {hero(), {"古の力、としか聞いていない。"}},
             {k38Cloaked, {"何も知らずに来たか。"}},
             {hero(), {"知らないから、確かめに来たんだ。"}},
             {k38Cloaked, {"愚かだな。"}},
             {hero(), {"何だと？"}},
             {hero(), {"あんたは何を知っているんだ。"}}});

    // Alone, the hero concedes the leader will not answer. With companions, ids 21, 23, 24, 27, 28
    // and 30 share one complaint and 31 warns the hero.
    if (vrkit::alone(c, companions())) {
        talk(c, {{hero(), {"……答える気はなさそうだな。"}}, {hero(), {"一人じゃ分が悪いか。"}}});
    } else {
        switch (const int id = vrkit::pick(c, companions())) {
        case 21:
        case 23:
        case 24:
        case 27:
        case 28:
        case 30:
            talk(c, {{cast(id), {"偉そうな人ですね。"}}, {cast(id), {"答えてくれないのかしら。"}}});
            break;
        case 31:
            talk(c, {{cast(31), {"この人、ただ者じゃありません。"}}, {hero(), {"ああ、わかってる。"}}});
            break;
        default:
            vrkit::standardArm(c, companions(), id, "感じ悪い……。", nullptr);
            break;
        }
    }

    talk(c, {{k38Cloaked, {"あの力は、ある女が狙っている。"}},
             {hero(), {"女？"}},
             {k38Cloaked, {"そうだ。あの女に渡せば、世界が滅ぶ。"}},
             {k38Cloaked, {"我らはそれを阻むために来た。"}},
             {hero(), {"……にわかには信じられないな。"}}});

    if (vrkit::alone(c, companions())) {
        page(c, hero(), {"その女ってのは、誰のことだ。"});
    } else {
        // The picked id is not kept because no arm needs it after the switch. The default arm
        // plays nothing, so any id without an arm gets no line here, unlike the other beats, which
        // fall back to standardArm.
        switch (vrkit::pick(c, companions())) {
        case 21:
            talk(c, {{cast(21), {"世界が滅ぶなんて、大げさです。"}}, {hero(), {"だよな。"}}});
            break;
        case 23:
            talk(c, {{cast(23), {"ちょっと、あんた。"}},
                     {cast(23), {"いきなり出てきて何様のつもり？"}},
                     {cast(23), {"話を聞いてれば勝手なことばかり。"}},
                     {k38Cloaked, {"小娘には関わりのないことだ。"}},
                     {hero(), {"セリカ、よせ。"}},
                     {hero(), {"相手の出方を見よう。"}},
                     {hero(), {"今は話を聞くんだ。"}}});
            break;
        case 24:
            talk(c, {{cast(24), {"こ、怖い話です……。"}}, {hero(), {"大丈夫だ。"}}, {hero(), {"まだ本当と決まったわけじゃない。"}}});
            break;
        case 25:
            talk(c, {{cast(25), {"その女の人とは、どなたです？"}}, {hero(), {"俺も聞きたいね。"}}});
            break;
        case 26:
            talk(c, {{cast(26), {"ふーん、世界がねえ。"}},
                     {cast(26), {"で、あんたは正義の味方ってわけ？"}},
                     {cast(26), {"胡散臭いったらないね。"}},
                     {hero(), {"カルナ、挑発するな。"}},
                     {hero(), {"相手は三人だ。"}},
                     {hero(), {"下手に動くな。"}}});
            break;
        case 27:
            page(c, cast(27), {"古の力が、世界を……。"});
            break;
        case 28:
            talk(c, {{cast(28), {"せかい、ほろぶの？"}}, {hero(), {"そんなことにはさせないさ。"}}});
            break;
        case 29:
            talk(c, {{cast(29), {"……うそ、ついてない。"}}, {hero(), {"わかるのか？"}}, {hero(), {"……そうか。"}}});
            break;
        case 30:
            talk(c, {{cast(30), {"あなた、その女を知っているのね。"}},
                     {cast(30), {"まるで仇のような口ぶりだわ。"}},
                     {k38Cloaked, {"……鋭い娘だ。"}},
                     {hero(), {"そうなのか？"}},
                     {hero(), {"何があったんだ。"}}});
            // Recorded only in the arm for 30, after the leader's reply, for the closing beat to
            // check.
            reg(c, kRosettaAnswered) = 1;
            break;
        case 31:
            talk(c, {{cast(31), {"この気配……。"}},
                     {cast(31), {"何か来ます！"}},
                     {k38Cloaked, {"ほう、気づいたか。"}},
                     {hero(), {"何だ？"}}});
            // Only the arm for 31 adds a map step (10) and a sound-effect line, spoken through
            // Role::soundEffect, before the dialogue resumes.
            mapJump(c, kTower, 10, 0);
            talk(c, {{cast(Role::soundEffect), {"ゴゴゴゴ……。"}},
                     {cast(31), {"塔が、震えています。"}},
                     {k38Cloaked, {"力が目覚めかけている。"}},
                     {hero(), {"本当だったのか……。"}},
                     {hero(), {"話を続けてくれ。"}}});
            break;
        default:
            break;
        }
    }

    talk(c, {{k38Cloaked, {"その女の名はセレスティア。"}},
             {k38Cloaked, {"聖女と呼ばれる女だ。"}},
             {k38Cloaked, {"さあ、お前はどちらにつく。"}},
             {hero(), {"どちらって……。"}}});

    // choose returns the 1-based index of the chosen option: 1 sides with the saint, 2 stays
    // neutral and 3 sides with the cloaked man. Index 0 gains 1 love on option 1. On option 3 it
    // loses 1 love and gains 1 hurt. Any other return value skips every effect.
    switch (vrkit::choose(c, {"セレスティアの味方をする", "よくわからないので中立", "マントの男の味方をする"})) {
    case 1:
        if (vrkit::alone(c, companions())) {
            page(c, hero(), {"聖女様の味方をさせてもらう。"});
        } else {
            switch (const int id = vrkit::pick(c, companions())) {
            case 21:
                talk(c, {{cast(21), {"わたしも、同じ気持ちです。"}}, {cast(22), {"きゅっ！"}}});
                break;
            default:
                vrkit::standardArm(c, companions(), id, "聖女様を疑う理由はないわ。", nullptr);
                break;
            }
        }
        page(c, k38Cloaked, {"そうか。ならば敵同士だな。"});
        addLove(c, 0, 1);
        break;
    // With companions the neutral answer adds nothing, and the farewell follows at once; alone,
    // the leader presses on as for option 3, but no values change.
    case 2:
        if (vrkit::alone(c, companions()))
            leaderPressesOn(c);
        break;
    case 3:
        leaderPressesOn(c);
        subLove(c, 0, 1);
        addHurt(c, 0, 1);
        break;
    default:
        break;
    }

    talk(c, {{k38Cloaked, {"いずれ、また会うことになろう。"}},
             {k38Cloaked, {"その時までに答えを出しておけ。"}},
             {hero(), {"待て！"}}});
    clearCG(c, 1);
    page(c, k38Cloaked, {"行くぞ。"});

    mapJump(c, kTower, 7, 0);
    talk(c, {{k38Burly, {"お頭、こいつら放っておくんで？"}},
             {k38Cloaked, {"構わん。"}},
             {hero(), {"あんた、名前くらい名乗ったらどうだ。"}},
             {k38Cloaked, {"……よかろう。"}},
             {hero(), {"……。"}},
             {k38Cloaked, {"一度しか言わぬ。"}}});

    // The speaker switches from k38Cloaked to k38CloakedName only on the line where he gives his
    // name.
    mapJump(c, kTower, 8, 0);
    talk(c, {{k38Cloaked, {"我が名は――"}},
             {hero(), {"……。"}},
             {k38Cloaked, {"……覚えておけ。"}},
             {k38CloakedName, {"ヴァルク。それが我が名だ。"}}});

    mapJump(c, kTower, 9, 0);
    page(c, hero(), {"行ってしまったか……。"});

    if (!vrkit::alone(c, companions())) {
        // Ids 26 and 27 share one exchange and 28 and 29 another, each spoken by the picked id.
        switch (const int id = vrkit::pick(c, companions())) {
        case 24:
            talk(c, {{cast(24), {"こ、怖かったです。"}}, {hero(), {"もう大丈夫だ。"}}});
            break;
        case 26:
        case 27:
            talk(c, {{cast(id), {"妙な連中だったね。"}}, {cast(id), {"また会うことになりそう。"}}, {hero(), {"ああ。"}}});
            break;
        case 28:
        case 29:
            talk(c, {{cast(id), {"あのひと、こわい。"}},
                     {hero(), {"そうだな。"}},
                     {cast(id), {"でも、かなしそうだった。"}},
                     {hero(), {"……そうかもな。"}}});
            break;
        case 30:
            talk(c, {{cast(30), {"あの男、何かを背負っているわ。"}}, {cast(30), {"目を見ればわかる。"}}, {hero(), {"ロゼッタ……。"}}});
            // Needs this pick and the earlier one both to have returned 30; otherwise 30 speaks
            // only the first two lines before the hero's closing line.
            if (vrkit::flag(c, kRosettaAnswered))
                talk(c, {{cast(30), {"聖女を仇のように語っていた。"}},
                         {cast(30), {"放っておけない気がするの。"}},
                         {hero(), {"気にかけておこう。"}}});
            page(c, hero(), {"とにかく、塔を調べよう。"});
            break;
        case 31:
            talk(c, {{cast(31), {"あの人の力、本物でした。"}},
                     {cast(31), {"戦えば、ただでは済みません。"}},
                     {hero(), {"そうだな。"}},
                     {cast(31), {"気をつけてください。"}},
                     {hero(), {"ああ。"}}});
            break;
        default:
            vrkit::standardArm(c, companions(), id, "何だったのかしら。", nullptr);
            break;
        }
    }

    // Step 11 is the last map jump; closeScenario then records kOver and sets progress to 3899.
    mapJump(c, kTower, 11, 0);
    vrkit::closeScenario(c, {.flag = kOver, .code = kCode, .progress = kCode + 99});
    return 0;
}
