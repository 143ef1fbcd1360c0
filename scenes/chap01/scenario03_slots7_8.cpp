// Scenario 3 (the escort job), slot 7: the evening at the village church.
// The merchant leaves the party, the party meets character 24 and her elder
// sister, and the evening ends with the map show of slot 8 (the frame's).
#include "cast01.h"
#include "frame/chapter_frame.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrScenario.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::inParty;
using vrkit::reg;

namespace {

// The scene's own mark: 0 until the first companion has greeted.
constexpr int kGreeted = 10360;

} // namespace

int c1scene03_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);
    mapJump(c, 245, 1, 0);
    // The merchant stops being party member 12 as soon as the church scene starts. He keeps
    // speaking through cast01::kMerchant.
    removeParty(c, 12);

    vrkit::page(c, cast01::kMerchant, {"ここが村の教会です。"});
    mapJump(c, 245, 2, 0);
    vrkit::page(c, cast01::kElderSister, {"あら、ボルドさん。お久しぶりです。"});
    mapJump(c, 245, 3, 0);
    vrkit::page(c, cast01::kMerchant, {"今夜、この方々を泊めてほしいのです。"});

    // aloneAnyAnswer decides between the two greetings. The true branch gives the elder sister's
    // one-traveller welcome and no introductions. The false branch gives the group welcome, and
    // each companion present introduces herself.
    if (vrkit::aloneAnyAnswer(c, vrkit::companionsBut({24}))) {
        vrkit::page(c, cast01::kElderSister, {"まあ、旅のお方ですね。", "ようこそいらっしゃいました。"});
        mapJump(c, 245, 4, 0);
        vrkit::talk(c, {{cast01::kMerchant, {"護衛をしてくれた方です。"}}, {hero(), {"アルトだ。世話になる。"}}});
    } else {
        vrkit::page(c, cast01::kElderSister, {"まあ、大勢でにぎやかですね。", "ようこそいらっしゃいました。"});
        mapJump(c, 245, 4, 0);
        vrkit::talk(c, {{cast01::kMerchant, {"護衛をしてくれた皆さんです。"}}, {hero(), {"アルトだ。世話になる。"}}});
        // Each companion in the party greets in a fixed order; who greets
        // first says it differently from who follows.
        reg(c, kGreeted) = 0;
        // Id 21 always speaks ahead of the table and uses a single line either way, but it still
        // sets the mark. Everyone in the table then uses their later wording.
        if (inParty(c, 21)) {
            vrkit::page(c, cast(21), {"はじめまして、アイネです！"});
            reg(c, kGreeted) = 1;
        }
        struct Greeting {
            int id;
            const char* first;
            const char* later;
        };
        // The table order is the speaking order. For example, with 25 and 28 present but not 21,
        // 25 finds kGreeted at 0, says its first line and sets the mark. 28 then says "ティセもいるよ！".
        static constexpr Greeting kGreetings[] = {
            {23, "セリカよ。よろしく。", "私はセリカ。よろしく。"},
            {25, "ノエラと申します。", "ノエラです、お世話になります。"},
            {27, "ユーリエです。はじめまして。", "ユーリエです。よろしくお願いします。"},
            {28, "ティセだよ！よろしくね！", "ティセもいるよ！"},
            {29, "……フィオです。", "……フィオ、です。"},
            {30, "ロゼッタよ。よろしくね。", "ロゼッタよ、私もよろしく。"},
            {31, "シェラだ。世話になる。", "シェラだ。私も世話になる。"},
        };
        for (const Greeting& g : kGreetings) {
            if (!inParty(c, g.id))
                continue;
            const bool first = vrkit::flagZero(c, kGreeted);
            vrkit::page(c, cast(g.id), {vrkit::wordedBy(c, first, g.first, g.later)});
            if (first)
                reg(c, kGreeted) = 1;
        }
        // Id 26 speaks after the table with one fixed line and leaves kGreeted alone.
        if (inParty(c, 26))
            vrkit::page(c, cast(26), {"カルナもいるよ～。"});
    }

    vrkit::talk(c, {{cast01::kElderSister, {"リーネと申します。"}}, {cast01::kElderSister, {"妹を呼んできますね。"}}});
    playMidi(c, 3, 0);
    mapJump(c, 245, 5, 0);
    vrkit::talk(c, {{cast(24), {"……ミルテです。"}},
                    {hero(), {"よろしくな。"}},
                    {cast(24), {"……よろしく。"}}});
    mapJump(c, 245, 6, 0);
    vrkit::talk(c, {{hero(), {"無口な子だな。"}}, {cast(24), {"……。"}}});

    // Each of the three answers shows the same drawBU before 24's reply. Any other return shows
    // nothing, and the clearCG below runs either way.
    switch (vrkit::choose(c, {"かわいい子だな", "お姉さんに似てないな", "元気がないな"})) {
    case 1:
        drawBU(c, 4, 2, 1, 1);
        vrkit::page(c, cast(24), {"……そんなこと、ない。"});
        break;
    case 2:
        drawBU(c, 4, 2, 1, 1);
        vrkit::page(c, cast(24), {"……よく言われる。"});
        break;
    case 3:
        drawBU(c, 4, 2, 1, 1);
        vrkit::page(c, cast(24), {"……いつも、こう。"});
        break;
    default:
        break;
    }

    clearCG(c, 1);
    vrkit::talk(c, {{cast01::kElderSister, {"ごめんなさい、人見知りなんです。"}},
                    {cast(24), {"……姉さん。"}},
                    {cast01::kElderSister, {"さあ、夕食にしましょう。"}},
                    {hero(), {"ありがたい。"}},
                    {cast01::kMerchant, {"リーネさんの料理は絶品ですよ。"}},
                    {hero(), {"それは楽しみだ。"}},
                    {cast(24), {"……手伝う。"}},
                    {hero(), {"偉いな。"}}});

    // Only the first answer calls addLove for 24. That branch also moves the map to step 5 and
    // then to step 7.
    switch (vrkit::choose(c, {"ミルテに話しかける", "ミルテを見守る", "ミルテをからかう"})) {
    case 1:
        vrkit::page(c, hero(), {"料理、得意なのか？"});
        if (inParty(c, 31))
            vrkit::talk(c, {{cast(31), {"いい手つきだ。"}}, {hero(), {"だよな。"}}});
        vrkit::talk(c, {{cast(24), {"……少しだけ。"}}, {hero(), {"そうか。"}}});
        mapJump(c, 245, 5, 0);
        vrkit::talk(c, {{cast(24), {"……これ、食べて。"}},
                        {hero(), {"いいのか？"}},
                        {cast(24), {"……うん。"}},
                        {hero(), {"うまい！"}},
                        {cast(24), {"……よかった。"}}});
        mapJump(c, 245, 7, 0);
        addLove(c, 24, 4);
        break;
    case 2:
        vrkit::talk(c, {{hero(), {"……。"}}, {cast(24), {"……何？"}}, {hero(), {"いや、何でもない。"}}});
        drawBU(c, 4, 1, 1, 1);
        vrkit::page(c, cast(24), {"……変なの。"});
        clearCG(c, 1);
        break;
    case 3:
        vrkit::talk(c, {{hero(), {"つまみ食いはだめだぞ。"}},
                        {hero(), {"顔に書いてある。"}},
                        {cast(24), {"……してない。"}},
                        {hero(), {"冗談だよ。"}}});
        // The companion who reacts to the teasing is picked from everyone but 24.
        switch (const int id = vrkit::pick(c, vrkit::companionsBut({24}))) {
        case 21:
            vrkit::talk(c, {{cast(21), {"いじわるしちゃだめ！"}},
                            {cast(21), {"ミルテちゃん、かわいそう。"}},
                            {cast(24), {"……平気。"}}});
            break;
        case 23:
            vrkit::talk(c, {{cast(23), {"子供ね。"}},
                            {hero(), {"俺がか？"}},
                            {cast(23), {"他に誰がいるの。"}},
                            {cast(24), {"……ふふ。"}}});
            break;
        case 25: {
            vrkit::talk(c, {{hero(), {"ノエラ、どう思う？"}},
                            {cast(25), {"からかうのはよくないです。"}},
                            {hero(), {"そうか？"}},
                            {cast(25), {"そうです。"}},
                            {hero(), {"すまん。"}},
                            {cast(25), {"ミルテさんに謝ってください。"}}});
            // When 25 scolds, a second companion is picked from the list without 24 and 25. That
            // companion is looked up in the table, with the hero's apology passed as the exchange
            // that goes with it.
            const VrCharList others = vrkit::companionsBut({24, 25});
            vrkit::companionLine(c, vrkit::pick(c, others),
                                 {{21, "謝りなさい！"},
                                  {23, "自業自得ね。"},
                                  {26, "あやまれ～。"},
                                  {27, "謝るべきですね。"},
                                  {28, "あははっ、怒られてる！"},
                                  {29, "……謝って。"},
                                  {30, "ふふ、叱られちゃったわね。"},
                                  {31, "素直に謝れ。"}},
                                 {hero(), {"……ごめん、ミルテ。"}});
            break;
        }
        case 28:
            vrkit::talk(c, {{cast(28), {"ティセも混ぜて！"}}, {cast(28), {"つまみ食いしよう！"}}});
            break;
        case 29:
            vrkit::talk(c, {{cast(29), {"……かわいそう。"}}, {hero(), {"悪かったよ。"}}, {cast(29), {"……うん。"}}});
            break;
        case 30:
            vrkit::talk(c, {{cast(30), {"あら、楽しそう。"}},
                            {hero(), {"ロゼッタもやるか？"}},
                            {cast(30), {"遠慮しておくわ。"}},
                            {hero(), {"そうか。"}},
                            {cast(30), {"ほどほどにね。"}}});
            break;
        case 31:
            vrkit::talk(c, {{cast(31), {"やめておけ。"}},
                            {cast(24), {"……大丈夫。"}},
                            {cast(31), {"無理はするな。"}},
                            {cast(24), {"……うん。"}},
                            {cast(31), {"いい子だ。"}},
                            {hero(), {"俺は悪者か。"}}});
            break;
        default:
            // Ids 26 and 27 are covered here, with the merchant's laugh passed as the exchange
            // that goes with them.
            vrkit::companionLine(c, id, {{26, "カルナもつまみ食いする～！"}, {27, "お行儀が悪いですよ。"}},
                                 {cast01::kMerchant, {"はは、仲がよろしいですな。"}});
            break;
        }
        break;
    default:
        break;
    }

    // With the anyAnswer test true, the elder sister names the merchant and the hero. Otherwise
    // she addresses the whole table.
    if (vrkit::aloneWording(c, vrkit::companionsBut({24}), vrkit::AloneTest::anyAnswer))
        vrkit::page(c, cast01::kElderSister, {"ボルドさんもアルトさんも、", "たくさん召し上がってくださいね。"});
    else
        vrkit::page(c, cast01::kElderSister, {"皆さん、たくさん召し上がってくださいね。"});
    vrkit::talk(c, {{cast01::kElderSister, {"おかわりもありますから。"}},
                    {hero(), {"ありがとう。"}},
                    {cast01::kElderSister, {"旅のお話を聞かせてください。"}},
                    {cast01::kMerchant, {"それなら、道中の話を。"}},
                    {hero(), {"何事もなくてよかったよ。"}}});

    // 25's presence only changes who explains the quiet road.
    if (inParty(c, 25))
        vrkit::talk(c, {{cast(25), {"神様のおかげですね。"}}, {hero(), {"そうかもな。"}}, {cast01::kMerchant, {"違いありません。"}}});
    else
        vrkit::talk(c, {{cast01::kMerchant, {"魔物も出ませんでしたし。"}}, {cast01::kMerchant, {"運がよかった。"}}});

    vrkit::talk(c, {{cast01::kElderSister, {"この辺りも物騒になりましたから。"}}, {cast01::kMerchant, {"まったくです。"}}});
    // One companion other than 24 answers from the id table. The .otherwise exchange gives the
    // hero's line.
    vrkit::pickReply(c, vrkit::companionsBut({24}),
                     {.lines = {{21, "怖いね……。"},
                                {23, "物騒なのはどこも同じね。"},
                                {25, "心配です。"},
                                {26, "こわいこわい。"},
                                {27, "用心しないといけませんね。"},
                                {28, "ティセがやっつけるよ！"},
                                {29, "……こわい。"},
                                {30, "あら、怖いわね。"},
                                {31, "警戒は怠れないな。"}},
                      .otherwise = {{hero(), {"気を付けないとな。"}}}});

    mapJump(c, 245, 8, 0);
    playMidi(c, 2, 0);
    vrkit::talk(c, {{cast01::kMerchant, {"さて、夜も更けてきました。"}}, {cast01::kMerchant, {"そろそろ休みましょうか。"}}});
    // The entry for 26 uses the long form, so its .then exchange with the hero follows 26's line.
    vrkit::pickReply(c, vrkit::companionsBut({24}),
                     {.lines = {{.id = 26,
                                 .text = "まだ眠くないよ～。",
                                 .then = {{hero(), {"子供は寝る時間だ。"}},
                                          {cast(26), {"子供じゃないもん！"}},
                                          {hero(), {"はいはい。"}}}},
                                {21, "もう眠い……。"},
                                {23, "少し疲れたわ。"},
                                {25, "おやすみなさい。"},
                                {27, "今日はよく歩きましたね。"},
                                {28, "ふわぁ……。"},
                                {29, "……おやすみ。"},
                                {30, "ゆっくり休めそうね。"},
                                {31, "見張りは要らないか。"}},
                      .otherwise = {{hero(), {"ああ、休もう。"}}}});

    vrkit::talk(c, {{cast01::kElderSister, {"お部屋を用意してあります。"}},
                    {cast01::kMerchant, {"私は明日の朝、発ちます。"}},
                    {cast01::kElderSister, {"お気をつけて。"}}});
    vrkit::pickReply(c, vrkit::companionsBut({24}),
                     {.lines = {{21, "ボルドさん、またね。"},
                                {23, "商売がんばって。"},
                                {25, "道中ご無事で。"},
                                {26, "またね～。"},
                                {27, "お元気で。"},
                                {28, "またお仕事ちょうだいね！"},
                                {29, "……さよなら。"},
                                {30, "またどこかで。"},
                                {31, "達者でな。"}},
                      .otherwise = {{hero(), {"ボルドも元気でな。"}}}});

    vrkit::talk(c, {{cast01::kMerchant, {"皆さん、お世話になりました。"}},
                    {cast(24), {"……おやすみなさい。"}},
                    {cast01::kElderSister, {"ミルテ、もう寝なさい。"}},
                    {cast01::kMerchant, {"ミルテちゃんも大きくなった。"}},
                    {cast01::kElderSister, {"ええ、もう十六ですから。"}},
                    {cast(24), {"……子供扱い、しないで。"}},
                    {cast01::kElderSister, {"はいはい。"}},
                    {cast01::kMerchant, {"はっはっは。"}},
                    {hero(), {"仲のいい姉妹だな。"}},
                    {cast(24), {"……おやすみ。"}}});
    mapJump(c, 245, 9, 0);
    vrkit::page(c, cast01::kElderSister, {"それでは、ごゆっくり。"});

    // The prayer exchange with 25 adds two more map steps, 10 and 11, before the closing steps.
    if (inParty(c, 25)) {
        mapJump(c, 245, 10, 0);
        vrkit::talk(c, {{cast(25), {"リーネさん、お祈りをご一緒しても？"}},
                        {cast01::kElderSister, {"ええ、もちろん。"}},
                        {cast(25), {"ありがとうございます。"}},
                        {cast01::kElderSister, {"信心深いのですね。"}},
                        {cast(25), {"習慣なんです。"}},
                        {cast01::kMerchant, {"感心ですな。"}},
                        {hero(), {"俺は先に寝るよ。"}}});
        mapJump(c, 245, 11, 0);
        vrkit::page(c, cast(25), {"おやすみなさい。"});
    } else {
        vrkit::page(c, cast01::kMerchant, {"では、おやすみなさい。"});
    }

    // The music stops and progress 304 is written before the last map jump and the hand-off. The
    // scene returns the map show's result.
    stopMidi(c, -1);
    reg(c, REG_PROGRESS) = 304;
    mapJump(c, 245, 12, 0);
    return mapShowScene70_6_22_1_0(c);
}
