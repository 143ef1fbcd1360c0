// Scenario 17, slots 10 to 13: the dark priest's story of character 21's
// errand, the hero's resolve to ask the gate guards, the two gates (by
// REG_SCENE_VALUE: 50 and 49) with the conclusion once both are asked, and
// character 22 joining (value 54).
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"

using cast02::kDarkPriest;
using cast02::kDarkPriestTitle;
using cast02::kGateGuard;
using cast02::kGateGuardIdle;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::reg;
using vrkit::Role;

namespace {

constexpr int kScenarioEnded = 11701;
constexpr int kPriestAsked = 11706;
constexpr int kResolved = 11707;
constexpr int kWestGateAsked = 11708;  // value 49
constexpr int kEastGateAsked = 11709;  // value 50
constexpr int kConcluded = 11710;
constexpr int kWestGateCounter = 22168;
constexpr int kEastGateCounter = 22169;

// A gate's idle guard: a first line while the counter is 0 (which moves it
// to 1), a second line while it is 1, nothing at any other value.
void idleGuard(VrScenario* c, int counter)
{
    if (vrkit::flagZero(c, counter)) {
        vrkit::page(c, kGateGuardIdle, {"ふあ……何か用かい？"});
        reg(c, counter) += 1;
    } else if (vrkit::flag(c, counter)) {
        vrkit::page(c, kGateGuardIdle, {"今日も平和だねえ。"});
    }
}

} // namespace

int c2scene17_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);
    if (vrkit::flagNotZero(c, kPriestAsked)) {
        if (!(vrkit::flagNotZero(c, kWestGateAsked) && vrkit::flagNotZero(c, kEastGateAsked)))
            vrkit::page(c, kDarkPriestTitle, {"アイネさんなら、じきに戻られますよ。"});
        return 0;
    }
    vrkit::talk(c, {{hero(), {"神父、アイネを知らないか？"}},
                    {kDarkPriest, {"おや、お聞きになっていませんか。"}},
                    {hero(), {"何をだ。"}},
                    {kDarkPriest, {"アイネさんには、朝早く使いを頼みました。"}},
                    {kDarkPriest, {"隣町の教会へ、手紙を届けていただいたのです。"}},
                    {hero(), {"俺たちに何も言わずにか？"}},
                    {kDarkPriest, {"皆さんを起こしたくないとおっしゃって。"}},
                    {hero(), {"……モフも置いてか。"}},
                    {kDarkPriest, {"急ぎの用でしたので。"}}});
    switch (const int id = vrkit::pick(c, {25, 27, 28, 31})) {
    case 28:
        vrkit::talk(c, {{cast(id), {"アイネさんらしくないです。"}}, {hero(), {"ああ。"}}});
        break;
    default:
        vrkit::companionLine(c, id,
                             {{25, "隣町まで、歩いて半日はかかります。"},
                              {27, "本当でしょうか……。"},
                              {31, "アイネ、モフを置いてくなんてしないよ。"}},
                             {hero(), {"……そうか。"}});
        break;
    }
    vrkit::talk(c, {{kDarkPriest, {"ご心配なく。夕方には戻られるでしょう。"}},
                    {kDarkPriest, {"それまで、村でお休みください。"}},
                    {hero(), {"……わかった。"}}});
    switch (const int id = vrkit::pick(c, {23, 26, 29, 30})) {
    case 23:
    case 26:
        vrkit::talk(c, {{cast(id), {"ねえ、本当に信じるの？"}}, {cast(id), {"あの神父、目が泳いでたわ。"}}, {hero(), {"わかってる。"}}});
        break;
    case 29:
        vrkit::page(c, cast(id), {"嘘の匂いがするな。"});
        break;
    case 30:
        vrkit::talk(c, {{cast(id), {"見え透いた嘘ね。"}}, {cast(id), {"ねえ、モフ。"}}, {cast(22), {"ウゥ……。"}}});
        break;
    default:
        vrkit::page(c, hero(), {"……何か隠してるな。"});
        break;
    }
    vrkit::talk(c, {{hero(), {"モフ、アイネの匂いはわかるか？"}}, {cast(22), {"クゥン……。"}}});
    reg(c, kPriestAsked) = 1;
    return 0;
}

int c2scene17_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 102, 0);
    if (vrkit::flagNotZero(c, kResolved))
        return 0;
    vrkit::talk(c, {{hero(), {"アイネが村を出たなら、門番が見ているはずだ。"}},
                    {cast(22), {"ワン！"}},
                    {hero(), {"東と西、両方の門で聞いてみよう。"}},
                    {cast(22), {"ワンワン！"}}});
    switch (const int id = vrkit::pick(c, {23, 26, 29, 30})) {
    case 23:
        vrkit::talk(c, {{cast(id), {"賢いわね、モフ。"}},
                        {cast(id), {"あなたもアイネが心配なのね。"}},
                        {cast(22), {"ワン！"}},
                        {hero(), {"行くぞ。"}}});
        break;
    case 26:
        vrkit::talk(c, {{cast(id), {"ねえモフ、アイネの匂いする？"}},
                        {cast(22), {"クゥン……。"}},
                        {hero(), {"匂いは教会で途切れてるみたいだ。"}},
                        {cast(id), {"じゃあ、教会にいるの？"}},
                        {hero(), {"かもしれない。"}},
                        {cast(id), {"じゃあ探しに行こうよ！"}},
                        {hero(), {"証拠がないと、神父はとぼけるだけだ。"}},
                        {cast(id), {"むう……。"}},
                        {cast(22), {"ワン！"}},
                        {hero(), {"まずは門番に聞こう。"}},
                        {hero(), {"神父の嘘を確かめるんだ。"}}});
        break;
    case 29:
        vrkit::talk(c, {{cast(id), {"門番なら、夜明けの出入りも見ている。"}},
                        {cast(id), {"嘘ならすぐにわかる。"}},
                        {cast(id), {"行こう。"}},
                        {cast(22), {"ワン！"}},
                        {hero(), {"ああ。"}}});
        break;
    case 30:
        vrkit::talk(c, {{cast(id), {"地道な聞き込みね。"}}, {cast(id), {"付き合ってあげる。"}}, {cast(22), {"ワン！"}}, {hero(), {"頼む。"}}});
        break;
    default:
        vrkit::talk(c, {{hero(), {"モフ、お前も来い。"}},
                        {cast(22), {"ワン！"}},
                        {hero(), {"アイネの匂いがしたら教えてくれ。"}},
                        {cast(22), {"ワンワン！"}},
                        {hero(), {"よし。"}}});
        break;
    }
    switch (const int id = vrkit::pick(c, {24, 25, 27, 28, 31})) {
    case 31:
        vrkit::talk(c, {{cast(id), {"ねえ、アイネ、大丈夫かな。"}},
                        {hero(), {"大丈夫だ。"}},
                        {cast(id), {"ほんとに？"}},
                        {hero(), {"ああ、必ず見つける。"}},
                        {cast(id), {"……うん。"}},
                        {cast(id), {"あたしも一緒に探す。"}},
                        {hero(), {"頼りにしてる。"}},
                        {cast(id), {"えへへ。"}},
                        {hero(), {"行くぞ。"}},
                        {cast(id), {"うん！"}}});
        break;
    case 24:
    case 25:
    case 27:
    case 28:
        vrkit::talk(c, {{cast(id), {"アイネさん、無事だといいですね。"}}, {hero(), {"ああ。"}}, {hero(), {"急ごう。"}}});
        break;
    default:
        vrkit::page(c, hero(), {"待ってろよ、アイネ。"});
        break;
    }
    reg(c, kResolved) = 1;
    return 0;
}

int c2scene17_13(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 102, 0);
    switch (reg(c, REG_SCENE_VALUE)) {
    case 54:
        vrkit::talk(c, {{hero(), {"モフ、一緒に来てくれるか？"}},
                        {cast(22), {"ワン！"}},
                        {hero(), {"アイネを探すには、お前の鼻が頼りだ。"}},
                        {cast(22), {"ワンワン！"}}});
        reg(c, 11724) = 0;
        reg(c, 11726) = 1;
        vrkit::page(c, cast(Role::partyParameter), {"モフが仲間に加わった。"});
        addParty(c, 2);
        break;
    case 50:
        if (vrkit::flagZero(c, kEastGateAsked) && flag(c, kResolved)) {
            vrkit::page(c, hero(), {"ちょっと聞きたいことがある。"});
            switch (const int id = vrkit::pick(c, {25, 27, 28})) {
            case 25:
                vrkit::talk(c, {{cast(id), {"今朝早く、ここを通った人はいますか？"}},
                                {cast(id), {"白い服の女性です。"}},
                                {hero(), {"見なかったか？"}}});
                break;
            case 27:
                vrkit::talk(c, {{cast(id), {"門番様、お尋ねします。"}},
                                {hero(), {"今朝、若い女が通らなかったか？"}},
                                {cast(id), {"神官の服を着た方です。"}},
                                {hero(), {"どうだ？"}}});
                break;
            case 28:
                vrkit::talk(c, {{cast(id), {"あの、すみません！"}},
                                {hero(), {"ティセ、落ち着け。"}},
                                {cast(id), {"だって……。"}},
                                {hero(), {"今朝、ここを通った女はいないか？"}},
                                {cast(id), {"アイネさんっていうんです。"}}});
                break;
            default:
                break;
            }
            vrkit::talk(c, {{kGateGuard, {"今朝？　誰も通っちゃいないよ。"}},
                            {hero(), {"本当か？"}},
                            {kGateGuard, {"夜明けからずっとここにいたが、誰も見てないね。"}},
                            {hero(), {"……そうか。"}}});
            reg(c, kEastGateAsked) = 1;
        } else if (flag(c, kEastGateAsked) && vrkit::flagZero(c, kScenarioEnded)) {
            vrkit::page(c, kGateGuard, {"今朝は誰も通ってないって言ったろう。"});
        } else {
            idleGuard(c, kEastGateCounter);
        }
        break;
    case 49:
        if (vrkit::flagZero(c, kWestGateAsked) && flag(c, kResolved)) {
            vrkit::page(c, hero(), {"今朝、誰かここを通らなかったか？"});
            switch (const int id = vrkit::pick(c, {23, 26, 29, 30})) {
            case 23:
                vrkit::talk(c, {{cast(id), {"神官の服の、金髪の子よ。"}},
                                {hero(), {"白い犬を連れていたかもしれない。"}},
                                {cast(id), {"いえ、犬は置いていったのよね。"}},
                                {hero(), {"ああ。"}},
                                {cast(id), {"背はこれくらいで……。"}},
                                {hero(), {"どうだ？"}},
                                {cast(id), {"よく思い出して。"}}});
                break;
            case 26:
                vrkit::talk(c, {{cast(id), {"アイネ見なかった？"}}, {hero(), {"それじゃわからないだろう。"}}, {cast(id), {"えー。"}}, {hero(), {"神官の女だ。"}}});
                break;
            case 29:
                vrkit::talk(c, {{cast(id), {"正直に答えろ。"}},
                                {hero(), {"フィオ、脅すな。"}},
                                {cast(id), {"脅してなどいない。"}},
                                {cast(id), {"……たぶん。"}},
                                {cast(22), {"ワン。"}}});
                break;
            case 30:
                vrkit::talk(c, {{cast(id), {"ねえ、門番さん。"}}, {hero(), {"色仕掛けか。"}}, {cast(id), {"聞き込みよ。"}}, {hero(), {"……。"}}});
                break;
            default:
                break;
            }
            vrkit::talk(c, {{kGateGuard, {"いや、今朝は誰も通らなかったよ。"}}, {hero(), {"こっちもか……。"}}});
            reg(c, kWestGateAsked) = 1;
        } else if (flag(c, kWestGateAsked) && vrkit::flagZero(c, kScenarioEnded)) {
            vrkit::page(c, kGateGuard, {"誰も通ってないってば。"});
        } else {
            idleGuard(c, kWestGateCounter);
        }
        break;
    default:
        break;
    }

    if (flag(c, kWestGateAsked) && flag(c, kEastGateAsked) && vrkit::flagZero(c, kConcluded)) {
        vrkit::page(c, hero(), {"どちらの門も、誰も通っていない……神父は嘘をついている。"});
        switch (const int id = vrkit::pick(c, {23, 25, 27, 29})) {
        case 23:
        case 27:
            vrkit::talk(c, {{cast(id), {"やっぱりね。"}},
                            {hero(), {"アイネはまだ村の中だ。"}},
                            {cast(id), {"教会が怪しいわ。"}},
                            {hero(), {"ああ。"}},
                            {cast(id), {"乗り込みましょう。"}},
                            {hero(), {"行くぞ。"}}});
            break;
        case 25:
            vrkit::talk(c, {{cast(id), {"村を出ていないなら……。"}},
                            {hero(), {"教会だ。"}},
                            {cast(id), {"急ぎましょう。"}},
                            {hero(), {"ああ。"}},
                            {hero(), {"待ってろ、アイネ。"}}});
            break;
        case 29:
            vrkit::talk(c, {{cast(id), {"神父を締め上げるか。"}}, {hero(), {"その前に教会を調べる。"}}, {cast(id), {"わかった。"}}, {hero(), {"行こう。"}}});
            break;
        default:
            vrkit::page(c, hero(), {"教会を調べるしかない。"});
            break;
        }
        reg(c, kConcluded) = 1;
        reg(c, REG_PROGRESS) = 1706;
    }
    return 0;
}
