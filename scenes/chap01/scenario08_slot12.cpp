// Scenario 8, slot 12: the wounded elf in the forest - who tends her, the
// elf captain, and her joining the party.
#include "cast01.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

using cast01::kElfCaptain;
using cast01::kInnerVoice;
using vrkit::alone;
using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

namespace {

// Character id of the wounded elf, used with cast(). The companionsBut exclusions in this file
// write 27 as a literal instead, so those literals and this constant must change together.
constexpr int kElf = 27;

// Her picture before one of her pages.
void show(VrScenario* c, int variant) { drawBU(c, 7, variant, 1, 1); }

} // namespace

// Plays the whole slot in one call. It decides who treats the elf from the party and items, lets
// her wake and ask to come along, then adds her to the party and writes the registers that later
// slots read. Every path shown returns 0.
int c1scene08_12(VrScenario* c)
{
    // When the scenario is aborted, the slot ends before any music, register or dialogue change.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    // The scenario state register is cleared to 0 before the first page, whichever treatment
    // branch follows.
    reg(c, REG_SCENARIO_STATE) = 0;
    page(c, hero(), {"誰か倒れている！"});
    // The four treatments are tried in this order. Character 21 heals first. Character 24 heals
    // only when 21 is out. An item is used only when both are out and one of items 1 to 3 reports
    // nonzero. Otherwise the hero must choose. Example: with 21 and 24 both in the party, only
    // this first branch runs.
    if (vrkit::inParty(c, 21)) {
        talk(c, {{cast(21), {"ひどい怪我……私に任せて。"}}, {hero(), {"頼む、アイネ。"}}});
        // These two jumps and the two after the closing line form a fixed four-step sequence
        // within map 36. The second healer branch mirrors it, with 9 and 6 in place of 8 and 5.
        mapJump(c, 36, 7, 0);
        mapJump(c, 36, 8, 0);
        page(c, cast(21), {"これで大丈夫。"});
        mapJump(c, 36, 5, 0);
        mapJump(c, 36, 10, 0);
        // Register 10807 is set only by the two healer branches. The item and choice routes leave
        // it as it was.
        reg(c, 10807) = 1;
    } else if (vrkit::inParty(c, 24) && vrkit::outOfParty(c, 21)) {
        talk(c, {{hero(), {"ミルテ、手当てできるか？"}},
                 {cast(24), {"やってみます。"}},
                 {hero(), {"頼んだ。"}},
                 {cast(24), {"癒しの光よ……。"}}});
        mapJump(c, 36, 7, 0);
        mapJump(c, 36, 9, 0);
        page(c, cast(24), {"もう大丈夫です。"});
        mapJump(c, 36, 6, 0);
        mapJump(c, 36, 10, 0);
        reg(c, 10807) = 1;
    } else if (vrkit::outOfParty(c, 24) && vrkit::outOfParty(c, 21) &&
               (cmdItem(c, 1, 1) != 0 || cmdItem(c, 2, 1) != 0 || cmdItem(c, 3, 1) != 0)) {
        // This branch is entered only after cmdItem reported at least one of items 1 to 3 as
        // nonzero, so the loop below has one to remove.
        talk(c, {{hero(), {"ひどい怪我だ。"}}, {hero(), {"薬を使おう。"}}});
        // Unlike the healer branches, this route makes a single jump, to place 10, before the
        // shared wake-up.
        mapJump(c, 36, 10, 0);
        // Exactly one item: the first of 1 to 3 that can be used.
        for (int item = 1; item <= 3; ++item) {
            // The first nonzero item wins. Example: item 1 reports 0 and item 2 reports nonzero,
            // so item 2 loses one and the break stops the loop before item 3 is checked.
            if (cmdItem(c, item, 1) != 0) {
                subItem(c, item, 1);
                break;
            }
        }
    } else {
        // Fallback when none of the three conditions above held. The hero is left with a three-way
        // choice.
        talk(c, {{hero(), {"ひどい怪我だ。"}}, {hero(), {"薬もないし、どうすれば……。"}}});
        // chooseCounted gives the chosen option as a number matching the case labels 1 to 3. Any
        // other value hits default, skips the captain block below and goes straight to the shared
        // wake-up.
        const int choice = vrkit::chooseCounted(c, {"大声で隊長を呼ぶ", "村まで運んでいく", "とりあえずキスしてみる"});
        switch (choice) {
        case 1:
            talk(c, {{hero(), {"誰か！　怪我人だ！"}}, {kElfCaptain, {"今行く！"}}});
            // Case 1 makes its own jump and captain exchange. That is why the block after the
            // switch tests only 2 and 3, so the captain is not met twice.
            mapJump(c, 36, 10, 0);
            talk(c, {{kElfCaptain, {"ユーリエ！"}},
                     {hero(), {"あんたの仲間か？"}},
                     {kElfCaptain, {"ああ、よく知らせてくれた。"}},
                     {hero(), {"早く手当てを。"}}});
            break;
        case 2:
            page(c, hero(), {"村まで運ぼう。"});
            // aloneElsePick chooses between the .alone lines and one companion's reply entry over
            // .ids. pickIds leaves out 21, 24 and 27, none of whom has an entry here, so seven ids
            // remain able to answer.
            vrkit::aloneElsePick(
                c,
                {.ids = vrkit::companions(),
                 .pickIds = vrkit::companionsBut({21, 24, 27}),
                 .alone = {{hero(), {"重い……いや、軽いな。"}}},
                 .replies = {
                     .lines = {{.id = 23, .text = "手伝うわ。", .then = {{hero(), {"助かる。"}}}},
                               {.id = 25,
                                .text = "そっと運んでよ。",
                                .then = {{hero(), {"分かってる。"}},
                                         {cast(25), {"揺らさないで。"}},
                                         {hero(), {"注文が多いな。"}}}},
                               {.id = 26,
                                .text = "俺が担ごうか？",
                                .then = {{cast(26), {"力仕事なら任せろ。"}},
                                         {hero(), {"いや、俺が運ぶ。"}},
                                         {hero(), {"お前は周りを見ていてくれ。"}},
                                         {cast(26), {"ちぇっ。"}},
                                         {cast(26), {"分かったよ。"}},
                                         {hero(), {"頼んだぞ。"}}}},
                               {.id = 28,
                                .text = "大丈夫かな……。",
                                .then = {{hero(), {"きっと助かる。"}}, {cast(28), {"急ごう。"}}, {hero(), {"ああ。"}}}},
                               {.id = 29,
                                .text = "お姫様抱っこだ。",
                                .then = {{hero(), {"茶化すな。"}},
                                         {cast(29), {"照れてる？"}},
                                         {hero(), {"照れてない。"}},
                                         {cast(29), {"ふーん。"}},
                                         {hero(), {"置いていくぞ。"}},
                                         {cast(29), {"待ってよー。"}}}},
                               {.id = 30, .text = "お気をつけて。", .then = {{cast(30), {"足元が悪いですわ。"}}}},
                               {.id = 31,
                                .text = "私が先導する。",
                                .then = {{hero(), {"頼む。"}},
                                         {cast(31), {"道はこっちだ。"}},
                                         {cast(31), {"足跡がある。"}},
                                         {cast(31), {"エルフのものだな。"}},
                                         {hero(), {"仲間が近くにいるのか。"}},
                                         {cast(31), {"おそらく。"}},
                                         {hero(), {"急ごう。"}},
                                         {cast(31), {"ああ。"}}}}}}});
            break;
        case 3:
            page(c, hero(), {"眠り姫を起こすには……。"});
            // Same shape as case 2, but here the .alone lines bring in kElfWarrior. Without a
            // responding companion, the hero is caught by the warrior.
            vrkit::aloneElsePick(
                c, {.ids = vrkit::companions(),
                    .pickIds = vrkit::companionsBut({21, 24, 27}),
                    .alone = {{hero(), {"よし……。"}},
                              {cast01::kElfWarrior, {"貴様、何をしている！"}},
                              {hero(), {"うわっ！"}},
                              {cast01::kElfWarrior, {"ユーリエから離れろ！"}},
                              {hero(), {"ご、誤解だ！"}},
                              {cast01::kElfWarrior, {"問答無用！"}},
                              {cast01::kElfWarrior, {"……いや、手当てが先か。"}},
                              {hero(), {"助かった……。"}}},
                    .replies = {.lines = {{.id = 23,
                                           .text = "何してるの？",
                                           .then = {{hero(), {"いや、これは……。"}},
                                                    {cast(23), {"最低ね。"}},
                                                    {hero(), {"冗談だって。"}},
                                                    {cast(23), {"どうだか。"}}}},
                                          {.id = 25,
                                           .text = "ちょっと！",
                                           .then = {{hero(), {"な、何だ。"}},
                                                    {cast(25), {"何しようとしてたの！"}},
                                                    {hero(), {"人工呼吸を……。"}},
                                                    {cast(25), {"息はしてるでしょ！"}},
                                                    {hero(), {"……そうだな。"}}}},
                                          {.id = 26,
                                           .text = "おいおい。",
                                           .then = {{hero(), {"違う、これは。"}},
                                                    {cast(26), {"やるじゃねえか。"}},
                                                    {hero(), {"だから違うって。"}},
                                                    {cast(26), {"はいはい。"}}}},
                                          {.id = 28,
                                           .text = "え、え！？",
                                           .then = {{hero(), {"冗談だよ。"}},
                                                    {cast(28), {"びっくりした……。"}},
                                                    {hero(), {"悪かった。"}}}},
                                          {.id = 29,
                                           .text = "わー、大胆！",
                                           .then = {{hero(), {"大声を出すな。"}},
                                                    {cast(29), {"みんなに言っちゃおう。"}},
                                                    {kInnerVoice, {"……やめておけばよかった。"}}}},
                                          {.id = 30,
                                           .text = "はしたないですわ。",
                                           .then = {{hero(), {"すまん。"}}, {cast(30), {"殿方というものは……。"}}}},
                                          {.id = 31,
                                           .text = "……。",
                                           .then = {{cast(31), {"斬るぞ。"}}, {hero(), {"すみませんでした。"}}}}}}});
            break;
        // An out-of-range choice plays no dialogue here and, because the block below checks only 2
        // and 3, no captain meeting either.
        default: break;
        }
        // Carried to the village or caught at her side, the hero meets her
        // captain.
        if (choice == 2 || choice == 3) {
            // Same target (10) as case 1, the item route and the end of both healer branches. So
            // every route except an out-of-range choice ends on jump 10 before the shared wake-up.
            mapJump(c, 36, 10, 0);
            talk(c, {{kElfCaptain, {"ユーリエ！　無事か！"}},
                     {hero(), {"あんたは？"}},
                     {kElfCaptain, {"この者の隊の長だ。"}},
                     {hero(), {"怪我をして倒れていたんだ。"}},
                     {kElfCaptain, {"そうか、礼を言う。"}},
                     {hero(), {"気にしないでくれ。"}}});
        }
    }
    // All treatment routes join here. The elf wakes and hears her unit's fate before the captain's
    // order at the following jumps.
    talk(c, {{cast(kElf), {"う……ここは……。"}}, {kElfCaptain, {"気がついたか、ユーリエ。"}}});
    mapJump(c, 36, 4, 0);
    talk(c, {{cast(kElf), {"隊長……仲間たちは？"}}, {kElfCaptain, {"盗賊どもにやられた。"}}});
    mapJump(c, 36, 11, 0);
    page(c, kElfCaptain, {"お前は村で休め。"});
    mapJump(c, 36, 12, 0);
    // Repeats the healer tests in the same order as the treatment branches, so the character
    // thanked matches the branch that healed her. The item and choice routes both fall to the last
    // branch.
    if (vrkit::inParty(c, 21)) {
        talk(c, {{kElfCaptain, {"この者たちがお前を助けてくれた。"}},
                 {cast(kElf), {"人間が……？"}},
                 {hero(), {"アイネが手当てしたんだ。"}}});
        // show draws her picture with variant 1 before her thanks. Later pages switch between
        // variants 1, 2 and 3 as her lines change.
        show(c, 1);
        talk(c, {{cast(kElf), {"……ありがとう。"}},
                 {hero(), {"礼ならアイネに。"}},
                 {cast(21), {"元気になってよかった！"}},
                 {cast(kElf), {"森の娘か。礼を言う。"}}});
    } else if (vrkit::inParty(c, 24) && vrkit::outOfParty(c, 21)) {
        talk(c, {{kElfCaptain, {"この者たちがお前を助けてくれた。"}},
                 {cast(kElf), {"人間が……？"}},
                 {hero(), {"ミルテが手当てしたんだ。"}}});
        show(c, 1);
        talk(c, {{cast(kElf), {"……ありがとう。"}},
                 {hero(), {"礼ならミルテに。"}},
                 {cast(kElf), {"あなたが治してくれたのね。"}},
                 {cast(24), {"当然のことをしたまでです。"}},
                 {cast(kElf), {"この恩は忘れない。"}}});
    } else {
        // Neither healer applied, so the captain credits the hero alone and no companion speaks.
        talk(c, {{kElfCaptain, {"この人間がお前を見つけたのだ。"}}, {hero(), {"無事でよかった。"}}});
        show(c, 1);
        page(c, cast(kElf), {"……人間に助けられるなんて。"});
    }
    talk(c, {{cast(kElf), {"隊長、私も盗賊を追います。"}},
             {kElfCaptain, {"その体では無理だ。"}},
             {cast(kElf), {"仲間の仇を討ちたいのです。"}},
             {kElfCaptain, {"ならぬ。"}},
             {cast01::kElfWarrior, {"長には私から話そう。"}},
             {hero(), {"俺たちも盗賊を追っている。"}}});
    // Only 27 is excluded here, so 21 and 24 may answer this time. The entries cover every id from
    // 21 to 31 except 22 and 27.
    vrkit::aloneElsePick(
        c, {.ids = vrkit::companions(),
            .pickIds = vrkit::companionsBut({27}),
            .alone = {{hero(), {"一緒に来るか？"}}},
            .replies = {.lines = {{21, "一緒に行こうよ。"},
                                  {23, "気持ちは分かるわ。"},
                                  {.id = 24, .text = "無理はいけません。", .then = {{hero(), {"そうだな。"}}}},
                                  {25, "頑固な人ね。"},
                                  {26, "根性あるじゃねえか。"},
                                  {28, "大丈夫かな……。"},
                                  {.id = 29,
                                   .text = "連れてってあげなよ。",
                                   .then = {{hero(), {"簡単に言うな。"}},
                                            {cast(29), {"だってかわいそうじゃん。"}},
                                            {hero(), {"まあ、そうだが。"}},
                                            {cast(29), {"決まりだね。"}}}},
                                  {.id = 30,
                                   .text = "お気持ち、お察しします。",
                                   .then = {{hero(), {"ロゼッタ。"}},
                                            {cast(30), {"私も仇を討ちたいと思ったことがありますの。"}},
                                            {hero(), {"そうか……。"}},
                                            {cast(30), {"連れて行ってあげましょう。"}}}},
                                  {31, "戦えるなら構わん。"}}}});
    // worded chooses one of two phrasings from the companion set. The first text addresses a
    // single human, the second several.
    page(c, kElfCaptain, {vrkit::worded(c, vrkit::companions(), "人間よ、お前に任せてもよいか。",
                                                "人間たちよ、お前たちに任せてもよいか。")});
    mapJump(c, 36, 13, 0);
    // The music changes just before her plea and the choice that settles how she joins.
    playMidi(c, 2, 0);
    show(c, 1);
    talk(c, {{cast(kElf), {"お願い、私も連れて行って。"}}, {kElfCaptain, {"ユーリエ……。"}}});
    // Each of the three answers ends with her coming along. The party add below runs after the
    // switch regardless of the choice, so this choice changes only dialogue and her pictures.
    switch (vrkit::chooseCounted(c, {"ユーリエ、俺たちと一緒に来い", "無理するな、ここは俺に任せておけ",
                                     "そんな状態じゃ、足手まといになるだけだぞ"})) {
    case 1:
        talk(c, {{hero(), {"ユーリエ、一緒に来い。"}},
                 {cast(kElf), {"いいの？"}},
                 {hero(), {"仇を討ちたいんだろう。"}},
                 {cast(kElf), {"ええ。"}},
                 {kElfCaptain, {"……分かった。"}},
                 {hero(), {"必ず連れて帰る。"}},
                 {kElfCaptain, {"頼んだぞ。"}},
                 {cast(kElf), {"ありがとう。"}},
                 {hero(), {"行こう。"}}});
        break;
    case 2:
        talk(c, {{hero(), {"無理するな。"}},
                 {cast(kElf), {"でも……。"}},
                 {hero(), {"盗賊は俺が捕まえる。"}},
                 {hero(), {"だから休んでいろ。"}}});
        // Her picture goes to variant 2 for the protest and back to variant 1 at the next show.
        show(c, 2);
        page(c, cast(kElf), {vrkit::worded(c, vrkit::companions(), "あなた一人に任せられない。", "あなたたちだけに任せられない。")});
        talk(c, {{cast(kElf), {"これは私の戦いなの。"}}, {hero(), {"……頑固だな。"}}});
        show(c, 1);
        talk(c, {{cast(kElf), {"お願い。"}}, {cast(kElf), {"足手まといにはならないから。"}}});
        page(c, hero(), {vrkit::worded(c, vrkit::companions(), "分かった、俺と来い。", "分かった、俺たちと来い。")});
        page(c, cast(kElf), {"ありがとう。"});
        break;
    case 3:
        page(c, hero(), {"そんな状態じゃ足手まといだ。"});
        show(c, 3);
        talk(c, {{cast(kElf), {"なんですって！"}}, {hero(), {"本当のことだ。"}}});
        page(c, cast(kElf), {vrkit::worded(c, vrkit::companions(), "あなたなんかに言われたくない！",
                                                 "あなたたちなんかに言われたくない！")});
        talk(c, {{hero(), {"死なれたら困るんだ。"}},
                 {cast(kElf), {"……。"}},
                 {cast(kElf), {"それでも、私は行く。"}},
                 {cast(kElf), {"仲間の仇なの。"}},
                 {cast(kElf), {"止めても無駄よ。"}},
                 {hero(), {"……仕方ないな。"}},
                 {hero(), {"無茶だけはするなよ。"}}});
        show(c, 1);
        talk(c, {{cast(kElf), {"分かってる。"}},
                 {hero(), {"本当だな。"}},
                 {cast(kElf), {"しつこいわね。"}},
                 {hero(), {"心配してるんだ。"}}});
        // When alone reports no companions besides 27, the two-person lines play. Otherwise one of
        // the others answers through pickReply.
        if (alone(c, vrkit::companionsBut({27}))) {
            page(c, hero(), {"二人で行くぞ。"});
            page(c, cast(kElf), {"ええ、あなたと二人で。"});
        } else {
            page(c, hero(), {"みんな、いいな。"});
            // The speaker is chosen among companions other than 27. Only 29's entry carries extra
            // follow-up lines.
            vrkit::pickReply(
                c, vrkit::companionsBut({27}),
                {.lines = {{21, "もちろん！"},
                           {23, "いいわよ。"},
                           {24, "はい。"},
                           {25, "仕方ないわね。"},
                           {26, "おう。"},
                           {28, "うん。"},
                           {.id = 29, .text = "いいよー。", .then = {{cast(29), {"よろしくね、ユーリエ。"}}}},
                           {30, "異存はありませんわ。"},
                           {31, "構わん。"}}});
            page(c, cast(kElf), {"みんな、よろしく。"});
        }
        break;
    default: break;
    }
    page(c, hero(), {"それにしても……。"});
    // A flavour choice. Each answer sets her picture variants and dialogue, and none writes a
    // register.
    switch (vrkit::chooseCounted(c, {"責任感の強い女だな", "根性のある女だな", "執念深い女だな"})) {
    case 1:
        page(c, hero(), {"責任感の強い女だな。"});
        show(c, 2);
        talk(c, {{cast(kElf), {"当然よ。"}},
                 {hero(), {"褒めてるんだ。"}},
                 {kElfCaptain, {"昔からこうなのだ。"}},
                 {cast(kElf), {"隊長！"}},
                 {hero(), {"なるほど。"}},
                 {kElfCaptain, {"よろしく頼む。"}},
                 {cast(kElf), {"もう……。"}},
                 {hero(), {"任せてくれ。"}},
                 {kElfCaptain, {"うむ。"}}});
        show(c, 3);
        talk(c, {{cast(kElf), {"……足を引っ張らないでよ。"}}, {hero(), {"こっちの台詞だ。"}}});
        break;
    case 2:
        page(c, hero(), {"根性のある女だな。"});
        show(c, 2);
        talk(c, {{cast(kElf), {"そ、そう？"}},
                 {cast(kElf), {"別に普通よ。"}},
                 {kElfCaptain, {"照れておるな。"}},
                 {kElfCaptain, {"珍しいこともあるものだ。"}}});
        show(c, 3);
        talk(c, {{cast(kElf), {"隊長、余計なことを言わないで。"}}, {hero(), {"はは。"}}});
        break;
    case 3:
        page(c, hero(), {"執念深い女だな。"});
        show(c, 3);
        talk(c, {{cast(kElf), {"なんですって！"}},
                 {hero(), {"いや、悪い意味じゃない。"}},
                 {cast(kElf), {"どういう意味よ。"}},
                 {hero(), {"しつこい……いや、粘り強い。"}},
                 {cast(kElf), {"同じじゃない！"}},
                 {cast(kElf), {"覚えてなさい。"}},
                 {hero(), {"やれやれ。"}},
                 {cast(kElf), {"ふんっ。"}}});
        break;
    default: break;
    }
    // Picture 1 is cleared once every branch has finished showing her.
    clearCG(c, 1);
    // Party member 7 is added unconditionally, after every branch and choice above.
    addParty(c, 7);
    // c1scene08_14 checks register 10806 through flag(c, 10806) and returns at once while it is
    // zero. This write is what lets that scene run.
    reg(c, 10806) = 1;
    mapJump(c, 36, 22, 0);
    // Progress becomes 810 here. It is later overwritten with 814 at the end of c1scene08_14a and
    // 816 in c1scene08_17.
    reg(c, REG_PROGRESS) = 810;
    // setDestination is the final call, after the map jump and the progress write.
    setDestination(c, 10800);
    return 0;
}
