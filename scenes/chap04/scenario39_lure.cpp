// Scenario 39, the lure (slot 12): at the inn the stranger tells what he
// knows of the black dog; character 21, disguised as a village girl with
// the innkeeper's clothes, leaves the party with character 22 to draw it
// out, asks the hero how she looks, and the stranger joins as the guest
// member 19 to follow her with the hero.
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k39Innkeeper;
using cast04::k39Stranger;
using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

namespace {

// Plays the lure setup in one function. The stranger explains his plan, character 21 volunteers,
// the charm is handed over, and party members 1 and 2 leave. The outfit is then revealed with a
// three-way choice, and the guest member joins. The choice is the only branch with lasting
// effects. Only its first option sets kPraised, which the report at the inn needs before it hands
// over to scenario 55. staying() supplies the companion list for the beats about character 21. The
// scene ends by setting kLureSet and moving REG_PROGRESS to 3908.
constexpr int kInn = 231;
// Read by the report scene together with character 21's love.
constexpr int kPraised = 13907;
constexpr int kLureSet = 13906;
// Item number added once, with count 1, when the charm is handed over.
constexpr int kCharm = 101;
// Party id added at the end; the post-battle scene removes the same id.
constexpr int kGuestMember = 19;

// The companions who stay with the hero while character 21 is the lure.
VrCharList staying() { return vrkit::companionsBut({21}); }

} // namespace

int c4scene39_12(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    talk(c, {{k39Stranger, {"奴は若い娘の匂いに惹かれる。"}},
             {k39Stranger, {"夜、一人で歩く娘を狙う。"}},
             {hero(), {"なら、囮を立てればいい。"}}});
    vrkit::pickLine(c, companions(), "囮、ですか？", "危険だが、それしかない。");
    talk(c, {{k39Stranger, {"囮には度胸が要る。"}},
             {k39Stranger, {"そして、奴に気づかれぬこと。"}},
             {k39Stranger, {"奴は鼻が利く。"}},
             {k39Stranger, {"旅人の匂いでは近寄らん。"}},
             {hero(), {"村の娘の格好をすればいいか。"}}});
    vrkit::pickLine(c, companions(), "誰がやるの？", nullptr);
    talk(c, {{hero(), {"アイネ、頼めるか。"}},
             {k39Stranger, {"その娘なら、清らかな匂いがする。"}},
             {k39Stranger, {"奴は必ず来る。"}},
             {hero(), {"危険な役だが……。"}},
             {k39Stranger, {"俺とお前で見張ればいい。"}}});
    vrkit::pickLine(c, companions(), "大丈夫かな……。", nullptr);
    talk(c, {{k39Stranger, {"決まりだな。"}}, {hero(), {"ああ。"}}});
    if (vrkit::inParty(c, 29))
        page(c, cast(29), {"……きを、つけて。"});
    talk(c, {{k39Stranger, {"奴の牙には気をつけろ。"}},
             {hero(), {"わかった。"}},
             {k39Stranger, {"噛まれたら終わりだ。"}},
             {k39Stranger, {"精気を吸われる。"}},
             {hero(), {"肝に銘じておく。"}}});
    // The music stops before the jump to step 2, and a new piece starts once 21 volunteers.
    stopMidi(c, -1);
    mapJump(c, kInn, 2, 0);
    page(c, cast(21), {"わたし、やります。"});
    playMidi(c, 2, 0);
    mapJump(c, kInn, 3, 0);
    page(c, hero(), {"いいのか、アイネ。"});
    mapJump(c, kInn, 4, 0);
    page(c, cast(21), {"はい。村の人たちのためですから。"});
    // The fallback here is a stranger line rather than nullptr.
    vrkit::pickLine(c, staying(), "無理しないでね。", {k39Stranger, {"いい覚悟だ。"}});
    talk(c, {{cast(21), {"でも、村娘の服がありません。"}}, {cast(21), {"どうしましょう。"}}});
    // Ids 30 and 31 are also left out of the clothing suggestion. Entries 27 and 28 carry only
    // .text; the others carry follow-up lines.
    vrkit::pickReply(c, vrkit::companionsBut({21, 30, 31}),
                     {.lines = {{.id = 23, .then = {{cast(23), {"宿のおかみさんに借りれば？"}},
                                                    {cast(23), {"娘さんの服があるかも。"}},
                                                    {hero(), {"それだ。"}}}},
                                {.id = 24, .then = {{cast(24), {"宿の方に聞いてみましょう。"}},
                                                    {cast(24), {"きっと貸してくれます。"}},
                                                    {hero(), {"そうだな。"}}}},
                                {.id = 25, .then = {{cast(25), {"宿の主人に頼んでみよう。"}},
                                                    {cast(25), {"わたしから話そう。"}},
                                                    {cast(21), {"ありがとうございます。"}}}},
                                {.id = 26, .text = "宿で借りればいいじゃん。", .then = {{cast(21), {"そうですね。"}}}},
                                {.id = 27, .text = "宿の方にお願いしてみては？"},
                                {.id = 28, .text = "やどのひとにきく！"},
                                {.id = 29, .then = {{cast(29), {"……やど。"}},
                                                    {cast(29), {"……ふく、ある。"}},
                                                    {hero(), {"宿で借りようってことか。"}}}}}});
    talk(c, {{cast(21), {"宿のご主人に聞いてみます。"}},
             {cast(22), {"きゅう。"}},
             {hero(), {"モフも一緒に行くのか。"}},
             {k39Stranger, {"獣がいれば、いざという時に役立つ。"}}});
    mapJump(c, kInn, 5, 0);
    page(c, cast(vrkit::Role::parameter), {"お守りを手に入れた。"});
    // The charm is announced through Role::parameter, then added.
    addItem(c, kCharm, 1);
    talk(c, {{cast(21), {"これは？"}},
             {cast(21), {"お守り、ですか。"}},
             {hero(), {"持っていけ。"}},
             {k39Stranger, {"奴の牙を一度だけ防ぐ。"}},
             {k39Stranger, {"肌身離さず持っていろ。"}}});
    mapJump(c, kInn, 6, 0);
    talk(c, {{cast(21), {"ご主人、お願いがあります。"}},
             {k39Innkeeper, {"なんだい？"}},
             {cast(21), {"村娘の服を貸していただけませんか。"}},
             {k39Innkeeper, {"娘の服ならあるよ。"}},
             {cast(21), {"ありがとうございます。"}}});
    // Party members 1 and 2 leave here; slot 17 of the closing scene adds both back.
    removeParty(c, 1);
    removeParty(c, 2);
    mapJump(c, kInn, 7, 0);
    talk(c, {{cast(21), {"着替えてきますね。"}}, {hero(), {"ああ。"}}});
    mapJump(c, kInn, 8, 0);
    {
        // Ids 29, 30 and 31 have their own exchanges, and any other staying companion shares one.
        // An id outside staying() leaves the hero speaking alone.
        const int id = vrkit::pick(c, staying());
        if (id == 29) {
            talk(c, {{cast(29), {"……アイネ、だいじょうぶ？"}},
                     {hero(), {"あいつなら大丈夫だ。"}},
                     {cast(29), {"……しんぱい。"}},
                     {hero(), {"俺たちがついてる。"}},
                     {cast(29), {"……うん。"}},
                     {hero(), {"行くぞ。"}}});
        } else if (id == 30) {
            talk(c, {{cast(30), {"アイネさんの村娘姿。"}},
                     {hero(), {"どうした？"}},
                     {cast(30), {"少し楽しみですわ。"}},
                     {cast(30), {"不謹慎かしら。"}},
                     {hero(), {"少しな。"}}});
        } else if (id == 31) {
            talk(c, {{cast(31), {"あの子に囮なんてできるのかね。"}},
                     {cast(31), {"心配だよ。"}},
                     {hero(), {"信じるしかない。"}}});
        } else if (vrkit::listed(staying(), id)) {
            talk(c, {{cast(id), {"アイネさん、大丈夫かな。"}}, {hero(), {"信じて待とう。"}}});
        } else {
            talk(c, {{hero(), {"遅いな。"}}, {hero(), {"女の着替えは長いもんだ。"}}});
        }
    }
    mapJump(c, kInn, 9, 0);
    playMidi(c, 3, 0);
    // The image drawn here is cleared in every numbered choice arm. Option 1 clears it after the
    // praise, options 2 and 3 before their dialogue, and the default arm leaves it.
    drawBU(c, 1, 4, 1, 1);
    page(c, cast(21), {"お待たせしました。"});
    vrkit::pickLine(c, staying(), "わあ、見違えた！", nullptr);
    talk(c, {{hero(), {"……。"}}, {cast(21), {"どう、ですか？"}}});
    // Option 1 sets kPraised and adds 1 love for character 21. Option 2 adds 2 hurt, and option 3
    // takes 1 love and adds 3 hurt. For example, love of 89 before option 1 becomes 90, which
    // meets kNightTalkLove at the report if nothing else lowers it.
    switch (vrkit::choose(c, {"とても似合ってる\xF0\x41", "ノーコメント", "馬子にも衣装だな"})) {
    case 1:
        talk(c, {{hero(), {"とても似合ってる。"}}, {cast(21), {"本当ですか！　うれしいです。"}}});
        clearCG(c, 1);
        reg(c, kPraised) = 1;
        addLove(c, 21, 1);
        break;
    case 2:
        clearCG(c, 1);
        talk(c, {{hero(), {"……ノーコメントだ。"}},
                 {cast(21), {"えっ。"}},
                 {hero(), {"いや、その。"}},
                 {cast(21), {"似合いませんか？"}},
                 {hero(), {"そうは言ってない。"}},
                 {cast(21), {"じゃあ、どうなんですか。"}},
                 {hero(), {"……言わせるな。"}},
                 {cast(21), {"もう。"}}});
        {
            // Only option 2 has a companion reaction. Ids 29 and 31 have scripted teasing, other
            // staying companions share a line, and an unlisted id adds nothing before the hurt is
            // applied.
            const int id = vrkit::pick(c, staying());
            if (id == 29) {
                talk(c, {{cast(29), {"……アルト、ずるい。"}},
                         {cast(29), {"……ちゃんと、いう。"}},
                         {cast(21), {"フィオさん……。"}},
                         {hero(), {"……わかったよ。"}}});
            } else if (id == 31) {
                talk(c, {{cast(31), {"はっきり言いなよ。"}},
                         {cast(31), {"似合ってるってさ。"}},
                         {cast(21), {"えっ？"}},
                         {hero(), {"シェラ！"}},
                         {cast(31), {"照れてるだけだよ。"}},
                         {hero(), {"余計なことを。"}},
                         {cast(31), {"図星だろ？"}},
                         {cast(21), {"ふふ。"}},
                         {hero(), {"……。"}}});
            } else if (vrkit::listed(staying(), id)) {
                talk(c, {{cast(id), {"素直じゃないなあ。"}}, {hero(), {"うるさい。"}}});
            }
        }
        addHurt(c, 21, 2);
        break;
    case 3:
        clearCG(c, 1);
        talk(c, {{hero(), {"馬子にも衣装だな。"}},
                 {cast(21), {"……それ、褒めていますか？"}},
                 {hero(), {"褒めてる、つもりだ。"}},
                 {cast(21), {"ひどいです。"}},
                 {hero(), {"悪かった。"}},
                 {cast(21), {"知りません。"}}});
        subLove(c, 21, 1);
        addHurt(c, 21, 3);
        break;
    default:
        break;
    }
    talk(c, {{cast(21), {"では、行ってきます。"}}, {cast(21), {"ちゃんと見ていてくださいね。"}}, {k39Stranger, {"俺たちは後をつける。"}}});
    // kLureSet is written before the guest member is announced and added.
    reg(c, kLureSet) = 1;
    mapJump(c, kInn, 10, 0);
    page(c, cast(vrkit::Role::partyParameter), {"外套の男が仲間に加わった。"});
    addParty(c, kGuestMember);
    mapJump(c, kInn, 11, 0);
    page(c, hero(), {"行くぞ。"});
    // Progress moves from 3906, set on the first night, to 3908.
    reg(c, REG_PROGRESS) = 3908;
    return 0;
}
