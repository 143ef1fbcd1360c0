// Scenario 7, slots 9 to 14: the seal at the ruins, the client's betrayal
// and the fight, and the guide's return to her parents' inn.
#include "cast01.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// The client, a ruins journalist, is character 33.
constexpr int kClient = 33;
constexpr int kGuide = 23;

} // namespace

int c1scene07_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 117, 0);
    mapJump(c, 76, 3, 0);
    mapJump(c, 76, 1, 0);
    page(c, cast(kGuide), {"この先の広間には入れないわ。"});
    switch (vrkit::pick(c, vrkit::companionsBut({23, 24}))) {
    case 21: page(c, cast(21), {"どうして入れないの？"}); break;
    case 25: page(c, cast(25), {"何か理由があるの？"}); break;
    case 26: page(c, cast(26), {"なんでだよ？"}); break;
    case 27: page(c, cast(27), {"入れない訳を聞かせて。"}); break;
    case 28: page(c, cast(28), {"え、どうして？"}); break;
    case 29: page(c, cast(29), {"ふーん、なんで？"}); break;
    case 30: page(c, cast(30), {"理由をお聞かせ願えますか。"}); break;
    case 31: page(c, cast(31), {"なぜだ。"}); break;
    default: page(c, hero(), {"どうしてだ？"}); break;
    }
    talk(c, {{cast(kGuide), {"大きな封印が扉を閉ざしているの。"}},
             {hero(), {"封印か……。"}}});
    mapJump(c, 76, 2, 0);
    switch (vrkit::pick(c, vrkit::companionsBut({23}))) {
    case 21: page(c, cast(21), {"すごい模様……。"}); break;
    case 24: page(c, cast(24), {"古い魔法の匂いがします。"}); break;
    case 25: page(c, cast(25), {"触らない方がよさそうね。"}); break;
    case 26:
        talk(c, {{cast(26), {"壊しちまえばいいんじゃねえか？"}},
                 {hero(), {"乱暴なことを言うな。"}}});
        break;
    case 27: page(c, cast(27), {"強い力を感じる。"}); break;
    case 28: page(c, cast(28), {"なんだか怖い……。"}); break;
    case 29:
        talk(c, {{cast(29), {"中にお宝があったりして。"}},
                 {hero(), {"期待するなよ。"}}});
        break;
    case 30:
        talk(c, {{cast(30), {"これほどの封印は初めて見ます。"}},
                 {hero(), {"詳しいのか？"}},
                 {cast(30), {"書物で読んだだけですわ。"}}});
        break;
    case 31:
        talk(c, {{cast(31), {"この封印、普通ではない。"}},
                 {hero(), {"分かるのか？"}},
                 {cast(31), {"勘だ。"}}});
        break;
    default: page(c, cast(kClient), {"これが噂の封印ね……。"}); break;
    }
    talk(c, {{cast(kGuide), {"奥には危険な力が眠っていると聞くわ。"}},
             {cast(kClient), {"ええ、知っているわ。"}},
             {cast(kGuide), {"え……？"}},
             {cast(kClient), {"私は記者なんかじゃないの。"}},
             {cast(kClient), {"その力を手に入れるために来たのよ。"}},
             {hero(), {"なんだって！？"}}});
    stopMidi(c, -1);
    mapJump(c, 76, 4, 0);
    removeParty(c, 13);
    playMidi(c, 10, 0);
    reg(c, REG_SCENARIO_STATE) = 1;
    talk(c, {{cast(kClient), {"案内ご苦労さま。"}},
             {cast(kClient), {"ここまで来られたのはあなたたちのおかげよ。"}},
             {cast(kGuide), {"騙していたのね！"}},
             {cast(kClient), {"封印の力は私がいただくわ。"}},
             {hero(), {"そんなことはさせない！"}},
             {cast(kClient), {"止められるものなら止めてごらんなさい。"}},
             {cast(kGuide), {"あの力は人の手に負えないわ！"}},
             {cast(kClient), {"それはどうかしら。"}},
             {cast(kClient), {"見ていなさい。"}}});
    switch (vrkit::pick(c, vrkit::companionsBut({23, 24}))) {
    case 21: page(c, cast(21), {"やめて！"}); break;
    case 25: page(c, cast(25), {"正気なの！？"}); break;
    case 26: page(c, cast(26), {"ふざけるな！"}); break;
    case 27: page(c, cast(27), {"愚かなことを。"}); break;
    case 28: page(c, cast(28), {"そんな……。"}); break;
    case 29: page(c, cast(29), {"最初から怪しいと思ってたんだ！"}); break;
    case 30: page(c, cast(30), {"お止めなさい！"}); break;
    case 31: page(c, cast(31), {"させるか。"}); break;
    default: page(c, hero(), {"待て！"}); break;
    }
    page(c, cast(kClient), {"もう遅いわ。"});
    mapJump(c, 76, 5, 0);
    page(c, cast(kGuide), {"封印が……！"});
    reg(c, REG_PROGRESS) = 708;
    c1scene07_11(c);
    c1scene07_12(c);
    return 0;
}

int c1scene07_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    mapJump(c, 76, 6, 0);
    page(c, cast(kClient), {"眠れる力よ、私に従いなさい！"});
    mapJump(c, 76, 7, 0);
    playMidi(c, 9, 0);
    talk(c, {{cast(kClient), {"ふふ、力が満ちてくる……。"}},
             {cast(kClient), {"さあ、消えなさい！"}},
             {cast(kGuide), {"させない……！"}}});
    removeParty(c, 3);
    mapJump(c, 76, 8, 0);
    talk(c, {{cast(kClient), {"なぜ！？　力が言うことを聞かない！"}},
             {cast(kGuide), {"私が力を抑えているうちに、早く！"}}});
    if (!vrkit::battleFrame(c, {.number = 1009,
                                .jump = vrkit::MapPlace{76, 9},
                                .state = vrkit::SceneState::aroundBattle,
                                .afterWin = [](VrScenario* c) { playMidi(c, 10, 0); }}))
        return 0;
    reg(c, REG_PROGRESS) = 710;
    return 0;
}

int c1scene07_12(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    reg(c, REG_SCENARIO_STATE) = 0;
    page(c, cast(kClient), {"力が……抜けていく……。"});
    if (inParty(c, 21))
        talk(c, {{cast(21), {"終わったの……？"}}, {cast(21), {"セリカは！？"}}});
    else
        page(c, hero(), {"終わったか……。"});
    mapJump(c, 76, 10, 0);
    talk(c, {{hero(), {"おい、しっかりしろ！"}},
             {cast(kGuide), {"……。"}},
             {hero(), {"気を失っているだけか。"}}});
    switch (vrkit::pick(c, vrkit::companionsBut({23}))) {
    case 21: page(c, cast(21), {"早く休ませてあげよう。"}); break;
    case 24: page(c, cast(24), {"力を使い果たしたようです。"}); break;
    case 25: page(c, cast(25), {"無理をしたのね。"}); break;
    case 26: page(c, cast(26), {"よく頑張ったな。"}); break;
    case 27: page(c, cast(27), {"息はある。大丈夫。"}); break;
    case 28: page(c, cast(28), {"セリカさん……。"}); break;
    case 29: page(c, cast(29), {"運んであげなきゃ。"}); break;
    case 30: page(c, cast(30), {"手当てが必要ですわ。"}); break;
    case 31: page(c, cast(31), {"私が背負おう。"}); break;
    default: page(c, hero(), {"俺が運ぶしかないな。"}); break;
    }
    page(c, hero(), {"荒野の町へ戻ろう。"});
    stopMidi(c, -1);
    reg(c, 10721) = 1;
    reg(c, REG_SCENARIO_STATE) = 1;
    mapJump(c, 76, 11, 0);
    return 0;
}

int c1scene07_14(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 2, 0);
    reg(c, REG_SCENARIO_STATE) = 0;
    talk(c, {{cast01::kInnkeeper, {"娘を連れて帰ってくれたのか。"}},
             {cast01::kInnkeeper, {"本当にありがとう。"}}});
    switch (vrkit::pick(c, {25, 26, 27, 28})) {
    case 25: page(c, cast(25), {"助けられたのは私たちの方です。"}); break;
    case 26: page(c, cast(26), {"あいつがいなきゃ危なかったぜ。"}); break;
    case 27: page(c, cast(27), {"彼女の力に救われた。"}); break;
    case 28: page(c, cast(28), {"セリカさんのおかげなんです。"}); break;
    default: page(c, hero(), {"礼を言うのはこっちの方です。"}); break;
    }
    page(c, cast01::kInnkeeper, {"そうか……あの子が。"});
    mapJump(c, 302, 10, 0);
    switch (vrkit::pick(c, {21, 25, 27, 30, 31})) {
    case 21: page(c, cast(21), {"セリカ、大丈夫かな。"}); break;
    case 25: page(c, cast(25), {"ゆっくり休ませてあげて。"}); break;
    case 27: page(c, cast(27), {"じきに目を覚ますはず。"}); break;
    case 30: page(c, cast(30), {"あの方の力、只者ではありませんわ。"}); break;
    case 31: page(c, cast(31), {"あの力は何だったのだ。"}); break;
    default: page(c, hero(), {"彼女は何者なんです？"}); break;
    }
    mapJump(c, 302, 11, 0);
    page(c, cast01::kInnkeeper, {"あの力を封じたのは、昔の私と妻なんだ。"});
    switch (vrkit::pick(c, {21, 24, 26, 27, 29})) {
    case 21: page(c, cast(21), {"ええっ、そうだったの！？"}); break;
    case 24: page(c, cast(24), {"まさか、あの封印を……。"}); break;
    case 26:
        talk(c, {{cast(26), {"おっさんが！？"}},
                 {cast(26), {"人は見かけによらねえな。"}},
                 {hero(), {"失礼だぞ。"}},
                 {cast01::kInnkeeper, {"はは、構わんよ。"}}});
        break;
    case 27: page(c, cast(27), {"それで封印が強かったのか。"}); break;
    case 29:
        talk(c, {{cast(29), {"すごい！　昔は冒険者だったの？"}},
                 {hero(), {"驚いたな。"}}});
        break;
    default: page(c, hero(), {"本当ですか！？"}); break;
    }
    talk(c, {{cast01::kInnkeeper, {"若い頃の話だ。"}},
             {cast01::kInnkeeper, {"もう封印を守る力は残っていない。"}}});
    switch (vrkit::pick(c, {21, 25, 26, 30})) {
    case 21: page(c, cast(21), {"だからセリカが……。"}); break;
    case 25: page(c, cast(25), {"そうだったんですね。"}); break;
    case 26: page(c, cast(26), {"なるほどな。"}); break;
    case 30: page(c, cast(30), {"腑に落ちましたわ。"}); break;
    default: page(c, hero(), {"そうでしたか。"}); break;
    }
    mapJump(c, 302, 12, 0);
    talk(c, {{cast01::kInnkeeperWife, {"あの子には生まれつき不思議な力があるの。"}},
             {hero(), {"だから封印の力を抑えられたのか。"}},
             {cast01::kInnkeeper, {"我々の力を受け継いだのだろう。"}}});
    switch (vrkit::pick(c, vrkit::companionsBut({23, 26}))) {
    case 21: page(c, cast(21), {"すごいなあ。"}); break;
    case 24: page(c, cast(24), {"素晴らしい才能です。"}); break;
    case 25: page(c, cast(25), {"頼もしいわね。"}); break;
    case 27: page(c, cast(27), {"得がたい力だ。"}); break;
    case 28: page(c, cast(28), {"かっこいい……。"}); break;
    case 29: page(c, cast(29), {"いいなあ。"}); break;
    case 30: page(c, cast(30), {"血筋というものですわね。"}); break;
    case 31: page(c, cast(31), {"なるほど。"}); break;
    default: page(c, hero(), {"大した娘さんだ。"}); break;
    }
    page(c, cast(kGuide), {"ん……ここは……？"});
    mapJump(c, 302, 13, 0);
    talk(c, {{cast01::kInnkeeperWife, {"気がついたのね。"}},
             {cast(kGuide), {"お母さん……。"}}});
    mapJump(c, 302, 14, 0);
    page(c, cast01::kInnkeeperWife, {"この方たちが運んでくれたのよ。"});
    mapJump(c, 302, 15, 0);
    talk(c, {{cast(kGuide), {"ありがとう。"}},
             {cast(kGuide), {"みんな無事でよかった。"}},
             {hero(), {"君のおかげだ。"}},
             {cast(kGuide), {"ううん、みんなが戦ってくれたから。"}},
             {cast01::kInnkeeper, {"よくやったな。"}}});
    playMidi(c, 3, 0);
    mapJump(c, 302, 16, 0);
    talk(c, {{cast(kGuide), {"お父さん、お母さん、お願いがあるの。"}},
             {cast(kGuide), {"私、この人と旅に出たい。"}},
             {cast01::kInnkeeper, {"……そう言うと思っていた。"}},
             {cast01::kInnkeeperWife, {"あなたの好きになさい。"}}});
    mapJump(c, 302, 17, 0);
    page(c, cast(kGuide), {"私を一緒に連れて行って。"});
    const int answer = vrkit::choose(c, {"一緒に行こう", "連れては行けない"});
    if (answer == 1) {
        if (getEpty(c) > 0) {
            page(c, hero(), {"ああ、一緒に行こう。"});
            mapJump(c, 302, 16, 0);
            talk(c, {{hero(), {"娘さんをお預かりします。"}},
                     {cast01::kInnkeeper, {"よろしく頼む。"}}});
            switch (vrkit::pick(c, vrkit::companionsBut({23}))) {
            case 21: page(c, cast(21), {"よろしくね、セリカ！"}); break;
            case 24: page(c, cast(24), {"心強いです。"}); break;
            case 25: page(c, cast(25), {"歓迎するわ。"}); break;
            case 26: page(c, cast(26), {"よろしくな。"}); break;
            case 27: page(c, cast(27), {"共に行こう。"}); break;
            case 28: page(c, cast(28), {"仲間が増えて嬉しい！"}); break;
            case 29:
                talk(c, {{cast(29), {"今度一緒に宝探ししようね！"}},
                         {cast(kGuide), {"ええ、喜んで。"}}});
                break;
            case 30: page(c, cast(30), {"よろしくお願いしますわ。"}); break;
            case 31: page(c, cast(31), {"頼りにしている。"}); break;
            default:
                talk(c, {{cast(kGuide), {"ありがとう！"}},
                         {cast(kGuide), {"精一杯がんばるわ。"}},
                         {cast01::kInnkeeper, {"無茶はするなよ。"}}});
                break;
            }
            mapJump(c, 302, 17, 0);
            page(c, cast(kGuide), {vrkit::worded(c, vrkit::companionsBut({23}), "あなたと一緒なら、どこへでも。",
                                                                                          "みんな、これからよろしくね。", vrkit::AloneTest::anyAnswer)});
            mapJump(c, 302, 18, 0);
            page(c, cast(Role::partyParameter), {"セリカが仲間に加わった。"});
            addParty(c, 3);
        } else {
            talk(c, {{hero(), {"連れて行きたいが、今は仲間がいっぱいだ。"}},
                     {cast(kGuide), {"そう……。"}},
                     {hero(), {"いつか必ず迎えに来る。"}},
                     {cast(kGuide), {"待ってるわ。"}}});
        }
    } else {
        talk(c, {{hero(), {"危険な旅だ。"}},
                 {hero(), {"君を連れては行けない。"}},
                 {cast(kGuide), {"……分かったわ。"}},
                 {cast(kGuide), {"でも、気が変わるまで待ってるから。"}}});
    }
    vrkit::closeScenario(c, {.flag = 10701, .code = 700, .progress = 799});
    mapJump(c, 302, 19, 0);
    return 0;
}
