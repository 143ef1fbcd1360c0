// Scenario 16, slots 17 to 21: the slave trader and the sorcerer set a
// monster on the party (battle 1019) and flee; in a dead end they send the
// sorcerer's unfinished creature (battle 1020), then quarrel, and character
// 34 makes them skeleton servants and leaves the party; the priest's
// reward, taken or refused, ends the scenario.
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"

using cast02::kSorcerer;
using cast02::kSorcererBones;
using cast02::kSorcererRole;
using cast02::kTrader;
using cast02::kTraderAndSorcerer;
using cast02::kTraderBones;
using cast02::kTraderRole;
using cast02::kVillagePriest;
using vrkit::cast;
using vrkit::hero;
using vrkit::inParty;
using vrkit::reg;
using vrkit::Role;

namespace {

// Map id shared by every mapJump and every battleFrame jump target in this file.
constexpr int kHideout = 65;

} // namespace

int c2scene16_17(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // 11612 is set by slot 17a after battle 1019. Until that follow-up has run, slot 17 replays in
    // full, battle included.
    if (vrkit::flagNotZero(c, 11612))
        return 0;
    playMidi(c, 9, 0);
    mapJump(c, kHideout, 2, 0);
    vrkit::talk(c, {{kTraderRole, {"なんだ、てめえらは！"}},
                    {kTraderRole, {"どこから入ってきやがった！"}},
                    {cast(34), {"私の名を騙る不届き者は、お前たちか。"}},
                    {cast(34), {"この館の主、オルガだ。"}},
                    {kSorcererRole, {"ほ、本物の館の主だと……！？"}},
                    {kTrader, {"俺はバルガス様だ。文句あるか！"}},
                    {kTrader, {"ザイン、なんとかしろ！"}},
                    {hero(), {"娘さんを返してもらおう。"}},
                    {hero(), {"逃げられると思うなよ。"}}});
    // Character 34 and the hero speak only when companionLine returns false for the picked
    // companion.
    if (!vrkit::companionLine(c, vrkit::pick(c, vrkit::companions()),
                              {{21, "娘さんを放しなさい！"},
                               {23, "観念なさい。"},
                               {24, "あの子を返して！"},
                               {25, "逃げ道はありませんよ。"},
                               {26, "悪者め！"},
                               {27, "罪を償ってください。"},
                               {28, "ゆ、許しません！"},
                               {29, "覚悟しろ。"},
                               {30, "年貢の納め時ね。"},
                               {31, "やっつけてやる！"}}))
        vrkit::talk(c, {{cast(34), {"覚悟はよいな。"}}, {hero(), {"観念しろ！"}}});
    vrkit::talk(c, {{kSorcerer, {"くっ……だが、ただでは捕まらんぞ。"}},
                    {kSorcerer, {"出でよ、我が僕！"}},
                    {kTrader, {"今のうちだ、逃げるぞ！"}},
                    {hero(), {"待て！"}}});
    mapJump(c, kHideout, 3, 0);
    vrkit::page(c, kSorcerer, {"そいつの相手でもしているがいい！"});
    mapJump(c, kHideout, 1, 0);
    // followUp names slot 17a, which holds the dialogue and flag writes that come after the fight.
    // Slot 17 itself ends here.
    vrkit::battleFrame(c, {.number = 1019, .jump = vrkit::MapPlace{kHideout, 4}, .followUp = c2scene16_17a});
    return 0;
}

int c2scene16_17a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 9, 0);
    vrkit::page(c, hero(), {"二人は奥へ逃げたぞ！"});
    // Ids 24, 25, 26, 29, 30 and 31 share one line. Ids 21, 23, 27 and 28 have their own, and any
    // other pick falls back to character 34's page.
    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 24:
    case 25:
    case 26:
    case 29:
    case 30:
    case 31:
        vrkit::talk(c, {{cast(id), {"追いかけよう！"}}, {hero(), {"ああ、逃がすか！"}}});
        break;
    default:
        vrkit::companionLine(c, id,
                             {{21, "急ぎましょう！"},
                              {23, "逃がさないわよ。"},
                              {27, "この先は行き止まりのはずです。"},
                              {28, "ま、待ってください！"}},
                             {cast(34), {"追うぞ。"}});
        break;
    }
    // Flag and progress are written last, after all of slot 17a's dialogue.
    reg(c, 11612) = 1;
    reg(c, REG_PROGRESS) = 1612;
    return 0;
}

int c2scene16_19(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Music starts before the 11614 check, so a visit after slot 19a still changes the music even
    // though nothing else plays. Slot 17 checks its flag first.
    playMidi(c, 9, 0);
    if (vrkit::flagNotZero(c, 11614))
        return 0;
    vrkit::talk(c, {{hero(), {"追い詰めたぞ！"}},
                    {kTrader, {"ちっ、行き止まりか！"}},
                    {kSorcerer, {"慌てるな、まだ手はある。"}}});
    vrkit::companionLine(c, vrkit::pick(c, vrkit::companions()),
                         {{21, "もう逃げられません。"},
                          {23, "往生際が悪いわね。"},
                          {24, "まだ何かする気？"},
                          {25, "何か仕掛けてきます。"},
                          {26, "もう降参しなよ！"},
                          {27, "気をつけてください。"},
                          {28, "ま、まだ何か……？"},
                          {29, "無駄なあがきだ。"},
                          {30, "しつこい男は嫌われるわよ。"},
                          {31, "観念しなさい！"}},
                         {cast(34), {"諦めよ。"}});
    mapJump(c, kHideout, 8, 0);
    vrkit::page(c, kTrader, {"おい、本当に手があるんだろうな！"});
    mapJump(c, kHideout, 9, 0);
    vrkit::talk(c, {{kSorcerer, {"作りかけだが、こいつを使う。"}}, {kTrader, {"あれを出すのか！？"}}});
    // Ids 24, 28 and 31 get a line and nothing more. For other ids, a listed line is followed by
    // the trader's taunt. A pick with no entry gets the hero's page instead, and the break skips
    // the taunt; for example, pick 29 plays its line and then the taunt.
    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 24:
    case 28:
    case 31:
        vrkit::companionLine(c, id, {{24, "なにあれ……。"}, {28, "き、気持ち悪い……。"}, {31, "うわ、なにあれ！"}});
        break;
    default:
        if (!vrkit::companionLine(c, id,
                                  {{21, "なんて禍々しい……。"},
                                   {23, "趣味の悪い作品ね。"},
                                   {25, "合成された魔物……！"},
                                   {26, "変なのが出てきた！"},
                                   {27, "命を弄ぶなんて……。"},
                                   {29, "斬り甲斐がありそうだ。"},
                                   {30, "見た目は最悪ね。"}})) {
            vrkit::page(c, hero(), {"なんだ、あれは……。"});
            break;
        }
        vrkit::page(c, kTrader, {"へへ、驚いたか！"});
        break;
    }
    vrkit::page(c, kSorcerer, {"まだ未完成だが、お前たちを始末するには十分だ。"});
    mapJump(c, kHideout, 5, 0);
    vrkit::page(c, hero(), {"来るぞ！"});
    mapJump(c, kHideout, 10, 0);
    vrkit::talk(c, {{kSorcerer, {"行け、やつらを喰らえ！"}}, {kTrader, {"やっちまえ！"}}});
    // Ids 25 and 29 share the same text and follow-up. For id 21, the follow-up page is spoken by
    // character 22.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 21, .text = "モフ、下がっていて！", .then = {{cast(22), {"ワン！"}}}},
                                {23, "やるしかないわね。"},
                                {.id = 24,
                                 .text = "こわいよ……。",
                                 .then = {{cast(24), {"でも負けない！"}},
                                          {hero(), {"その意気だ。"}}}},
                                {.id = 25, .text = "構えてください！", .then = {{hero(), {"おう！"}}}},
                                {26, "負けないもん！"},
                                {.id = 27,
                                 .text = "あの魔物……苦しんでいます。",
                                 .then = {{cast(27), {"無理やり作られたのでしょう。"}},
                                          {cast(27), {"早く楽にしてあげましょう。"}},
                                          {kTrader, {"何をごちゃごちゃと！"}}}},
                                {28, "が、がんばります！"},
                                {.id = 29, .text = "構えてください！", .then = {{hero(), {"おう！"}}}},
                                {30, "さっさと片付けましょ。"},
                                {.id = 31,
                                 .text = "ねえ、あんた。",
                                 .then = {{cast(31), {"未完成って、失敗作ってこと？"}},
                                          {cast(31), {"かっこわるーい。"}},
                                          {kSorcerer, {"だ、黙れ！"}},
                                          {hero(), {"挑発するな！"}}}}},
                      .otherwise = {{hero(), {"迎え撃つぞ！"}}}});
    vrkit::page(c, cast(34), {"行くぞ。"});
    mapJump(c, kHideout, 6, 0);
    // As in slot 17, the story after battle 1020 continues in slot 19a, which sets 11614.
    vrkit::battleFrame(c, {.number = 1020, .jump = vrkit::MapPlace{kHideout, 7}, .followUp = c2scene16_19a});
    return 0;
}

int c2scene16_19a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    vrkit::page(c, kSorcerer, {"ば、馬鹿な……我が傑作が……。"});
    mapJump(c, kHideout, 8, 0);
    vrkit::page(c, kTrader, {"役立たずが！　高い金を払ったんだぞ！"});
    mapJump(c, kHideout, 9, 0);
    vrkit::talk(c, {{kSorcerer, {"貴様こそ、娘を集めるしか能がないくせに！"}}, {kTrader, {"なんだと！"}}});
    // Pick 29 adds a jump to position 12 before the pair answer. Ids 26, 30 and 31 have their own
    // exchanges, and the rest use companionLine with the hero's page as fallback.
    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 26:
        vrkit::talk(c, {{cast(id), {"けんかしてる……。"}},
                        {cast(id), {"仲間割れだね。"}},
                        {kTrader, {"うるせえ！"}},
                        {kSorcerer, {"黙っていろ！"}}});
        break;
    case 29:
        vrkit::page(c, cast(id), {"見苦しいぞ。"});
        mapJump(c, kHideout, 12, 0);
        vrkit::talk(c, {{kSorcerer, {"黙れ、小娘！"}}, {kTrader, {"そうだ、黙ってろ！"}}});
        break;
    case 30:
        vrkit::talk(c, {{cast(id), {"見苦しいわね。"}}, {hero(), {"まったくだ。"}}});
        break;
    case 31:
        vrkit::talk(c, {{cast(id), {"みっともなーい。"}}, {cast(id), {"ねえ、どっちが悪いの？"}}, {hero(), {"両方だ。"}}});
        break;
    default:
        vrkit::companionLine(c, id,
                             {{21, "醜い争いです……。"},
                              {23, "呆れたわ。"},
                              {24, "けんかしてる……。"},
                              {25, "責任のなすりつけ合いですね。"},
                              {27, "もうおやめなさい。"},
                              {28, "な、仲間割れ……？"}},
                             {hero(), {"見苦しいな。"}});
        break;
    }
    // Music is stopped here and again after the pickReply. Track 112 starts before the curse lines
    // and 116 before the farewell.
    mapJump(c, kHideout, 11, 0);
    stopMidi(c, -1);
    vrkit::page(c, cast(34), {"……もうよい。"});
    mapJump(c, kHideout, 12, 0);
    vrkit::talk(c, {{kTraderAndSorcerer, {"ひっ……！"}}, {cast(34), {"お前たちには、ふさわしい罰を与えよう。"}}});
    mapJump(c, kHideout, 13, 0);
    playMidi(c, 112, 0);
    vrkit::talk(c, {{kSorcerer, {"や、やめろ……！"}},
                    {kTrader, {"助けてくれ！"}},
                    {cast(34), {"我が呪いを分けてやろう。"}},
                    {cast(34), {"永遠に、我が館で働くがよい。"}},
                    {cast(34), {"骨となってな。"}},
                    {kSorcererBones, {"か、体が……骨に……。"}},
                    {kTraderBones, {"カタカタ……。"}}});
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 21,
                                 .text = "これが、この方の力……。",
                                 .then = {{cast(21), {"罪を悔いて働いてください。"}}}},
                                {.id = 23,
                                 .text = "骸骨の執事が増えたわね。",
                                 .then = {{cast(34), {"人手が足りなかったのでな。"}},
                                          {kTraderBones, {"カタカタ……。"}}}},
                                {.id = 24, .text = "骨になっちゃった……。", .then = {{hero(), {"自業自得だな。"}}}},
                                {25, "呪いを分け与える……興味深いです。"},
                                {26, "骨骨だー！"},
                                {27, "当然の報いです。"},
                                {28, "ひいっ……。"},
                                {29, "ふさわしい末路だ。"},
                                {30, "いい気味ね。"},
                                {31, "うわあ……。"}},
                      .otherwise = {{hero(), {"ふさわしい罰だな。"}}}});
    stopMidi(c, -1);
    vrkit::page(c, hero(), {"さあ、娘さんを村へ送ろう。"});
    mapJump(c, kHideout, 14, 0);
    vrkit::page(c, cast(34), {"私は館へ戻る。世話になったな。"});
    playMidi(c, 116, 0);
    // Ids 24, 25, 26 and 29 share one farewell; others use companionLine with the hero's page as
    // fallback.
    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 24:
    case 25:
    case 26:
    case 29:
        vrkit::talk(c, {{cast(id), {"またね、オルガさん。"}}, {hero(), {"元気でな。"}}});
        break;
    default:
        vrkit::companionLine(c, id,
                             {{21, "お元気で。"},
                              {23, "また会いましょう。"},
                              {27, "ご武運を。"},
                              {28, "ありがとうございました！"},
                              {30, "たまには外に出なさいよ。"},
                              {31, "遊びに行くね！"}},
                             {hero(), {"達者でな。"}});
        break;
    }
    // 11614 is set before removeParty and the last jump. After this runs, slot 19 stops at its
    // guard.
    reg(c, 11614) = 1;
    removeParty(c, 14);
    mapJump(c, kHideout, 15, 0);
    reg(c, REG_PROGRESS) = 1614;
    return 0;
}

int c2scene16_21(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // No guard register is read. The closing call at the end runs on every path: reward taken,
    // refused, or any other result from choose.
    playMidi(c, 106, 0);
    vrkit::talk(c, {{kVillagePriest, {"娘が無事に戻りました。"}},
                    {kVillagePriest, {"さらわれた娘たちも、皆見つかりました。"}},
                    {kVillagePriest, {"本当に、ありがとうございました。"}},
                    {hero(), {"無事でよかった。"}}});
    // Ids 28, 29 and 30 speak the same two lines and 24 gets a three-line exchange. Others use
    // companionLine with the hero's page as fallback.
    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 24:
        vrkit::talk(c, {{cast(id), {"みんな帰ってきてよかったね。"}}, {kVillagePriest, {"ええ、本当に。"}}, {hero(), {"ああ。"}}});
        break;
    case 28:
    case 29:
    case 30:
        vrkit::talk(c, {{cast(id), {"館の主の噂も消えるでしょうね。"}},
                        {cast(id), {"あの人、悪い人じゃなかったし。"}},
                        {kVillagePriest, {"まことに、申し訳ないことをしました。"}}});
        break;
    default:
        vrkit::companionLine(c, id,
                             {{21, "神のお導きです。"},
                              {23, "一件落着ね。"},
                              {25, "よかったです。"},
                              {26, "やったね！"},
                              {27, "皆さんご無事で何よりです。"},
                              {31, "めでたしめでたし！"}},
                             {hero(), {"一件落着だな。"}});
        break;
    }
    vrkit::talk(c, {{kVillagePriest, {"館の主様にも、お詫びせねばなりませんな。"}}, {hero(), {"あの人なら気にしないさ。"}}});
    // Spoken only when character 21 is in the party, whichever companion was picked above.
    if (inParty(c, 21))
        vrkit::page(c, cast(21), {"また館を訪ねてみましょう。"});
    vrkit::talk(c, {{kVillagePriest, {"つきましては、お礼を差し上げたいのです。"}},
                    {kVillagePriest, {"村の皆で集めた二千ゴールドです。"}},
                    {hero(), {"そんなに？"}},
                    {kVillagePriest, {"どうかお受け取りください。"}},
                    {hero(), {"……。"}}});
    switch (vrkit::choose(c, {"ありがたく受け取る", "受け取らない"})) {
    case 1:
        vrkit::page(c, hero(), {"ありがたくいただくよ。"});
        vrkit::page(c, cast(Role::parameter), {"２０００ゴールドを受け取った。"});
        // Accepting adds 2000 gold. Refusing instead calls addLove with 0 and 3, then plays a
        // reaction by companion.
        addGold(c, 2000);
        break;
    case 2:
        vrkit::talk(c, {{hero(), {"いや、受け取れない。"}},
                        {hero(), {"村の立て直しに使ってくれ。"}},
                        {kVillagePriest, {"なんと……。"}},
                        {kVillagePriest, {"あなたに神のご加護がありますように。"}}});
        addLove(c, 0, 3);
        // When alone reports true, the hero's page plays and the break skips the reaction switch.
        if (vrkit::alone(c, vrkit::companions())) {
            vrkit::page(c, hero(), {"……少し惜しかったかな。"});
            break;
        }
        // Every id from 21 to 31 except 22 has a reaction here; any other pick says nothing.
        switch (const int id = vrkit::pick(c, vrkit::companions())) {
        case 21:
            vrkit::talk(c, {{cast(id), {"アルトさん、立派です。"}}, {cast(id), {"見直しました。"}}, {hero(), {"照れるな。"}}});
            break;
        case 23:
            vrkit::talk(c, {{cast(id), {"格好つけちゃって。"}}, {hero(), {"いいだろ。"}}});
            break;
        case 24:
        case 25:
        case 28:
        case 31:
            vrkit::talk(c, {{cast(id), {"えらいね。"}}, {cast(id), {"かっこよかったよ。"}}, {hero(), {"そうか？"}}});
            break;
        case 26:
        case 29:
            vrkit::talk(c, {{cast(id), {"二千ゴールドだよ？"}},
                            {hero(), {"いいんだ。"}},
                            {cast(id), {"……ほんとに？"}},
                            {hero(), {"ほんとに。"}}});
            break;
        case 27:
            vrkit::talk(c, {{cast(id), {"素晴らしいお心です。"}},
                            {hero(), {"大げさだな。"}},
                            {cast(id), {"いいえ、なかなかできることではありません。"}},
                            {cast(id), {"私も見習わなくては。"}},
                            {hero(), {"よしてくれ。"}}});
            break;
        case 30:
            vrkit::talk(c, {{cast(id), {"ちょっと、本気？"}},
                            {hero(), {"本気だ。"}},
                            {cast(id), {"二千ゴールドよ、二千！"}},
                            {hero(), {"わかってる。"}},
                            {cast(id), {"……まったく、お人好しなんだから。"}},
                            {hero(), {"褒め言葉として受け取っておく。"}}});
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    // closeScenario receives a flag register, a scenario code and a final progress value. Progress
    // goes from 1614, set in slot 19a, to 1699 here.
    vrkit::closeScenario(c, {.flag = 11601, .code = 1600, .progress = 1699});
    return 0;
}
