// Affection scenario 70, the hand-over (slot 25): the girl fetched from
// elsewhere is brought to the old man. The bride's codes are recorded,
// every other member leaves the party for the scenario (marked, so that
// its closing scene brings each back), and she is introduced.
#include "affection70.h"
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"

using cast04::k70OldMan;
using vrkit::bankedRun;
using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::talk;

namespace {

// A member stays while a chosen flag of its row is not 0 (a 2 keeps her
// too, though no bride is taken from it).
bool keptForTheWedding(VrScenario* c, int id)
{
    const affection70::Bride* b = affection70::brideById(id);
    return b != nullptr && vrkit::flagNotZero(c, b->chosenFlag);
}

// The bride introduced to the old man, by her id.
void introduce(VrScenario* c, int id)
{
    switch (id) {
    case 21:
        page(c, k70OldMan, {"おお、あんたが花嫁さんか。"});
        drawBU(c, 1, 1, 1, 1);
        if (vrkit::flagZero(c, affection70::kReluctant))
            bankedRun(c, {{cast(21), 2, {"アイネと申します。", "精一杯務めます。"}},
                          {k70OldMan, 2, {"なんと清らかな娘さんじゃ。", "家内も喜ぶ。"}}});
        else
            bankedRun(c, {{cast(21), 2, {"アイネと申します。", "……よろしくお願いします。"}},
                          {k70OldMan, 1, {"無理を言ってすまんのう。"}}});
        break;
    case 23:
        page(c, k70OldMan, {"おお、あんたが花嫁さんか。"});
        drawBU(c, 3, 1, 1, 1);
        talk(c, {{cast(23), {"セリカよ。"}}, {hero(), {"愛想よくな。"}}});
        drawBU(c, 3, 3, 1, 1);
        talk(c, {{cast(23), {"わ、わかってるわよ。"}}, {k70OldMan, {"元気な娘さんじゃ。"}}});
        drawBU(c, 3, 1, 1, 1);
        bankedRun(c, {{cast(23), 2, {"よろしく、おじいさん。", "一日だけだからね。"}}, {hero(), 2, {"それでいい。", "行こう。"}}});
        break;
    case 24:
        page(c, k70OldMan, {"おお、あんたが花嫁さんか。"});
        drawBU(c, 4, 2, 1, 1);
        bankedRun(c, {{cast(24), 4, {"ミルテです！", "よろしくお願いします。", "ドレス、楽しみです。"}},
                      {hero(), 2, {"はしゃぎすぎるなよ。", "頼んだぞ。"}},
                      {k70OldMan, 1, {"かわいらしいのう。"}}});
        break;
    case 26:
        page(c, k70OldMan, {"おお、あんたが花嫁さんか。"});
        drawBU(c, 6, 1, 1, 1);
        talk(c, {{cast(26), {"カルナだ。"}}, {k70OldMan, {"たくましそうな娘さんじゃ。"}}});
        drawBU(c, 6, 2, 1, 1);
        talk(c, {{cast(26), {"たくましいは余計だよ。"}}, {hero(), {"まあまあ。"}}});
        drawBU(c, 6, 1, 1, 1);
        bankedRun(c, {{cast(26), 3, {"で、どこへ行くんだい。", "さっさと済ませよう。"}}, {hero(), 3, {"東の村だ。", "頼むぞ。"}}});
        break;
    case 27:
        drawBU(c, 7, 1, 1, 1);
        bankedRun(c, {{cast(27), 3, {"ユーリエと申します。", "お役に立てれば。"}},
                      {k70OldMan, 2, {"品のある娘さんじゃ。", "家内も喜ぶ。"}},
                      {hero(), 2, {"よろしく頼む。", "行こう。"}}});
        break;
    case 28:
        drawBU(c, 8, 1, 1, 1);
        bankedRun(c, {{cast(28), 2, {"ティセだよ！", "ごちそう楽しみ！"}},
                      {k70OldMan, 3, {"元気な娘さんじゃ。", "たんと食べなされ。", "さあ、参ろうか。"}}});
        break;
    case 29:
        page(c, k70OldMan, {"おお、あんたが花嫁さんか。"});
        drawBU(c, 9, 1, 1, 1);
        bankedRun(c, {{cast(29), 2, {"……フィオ。", "……よろしく。"}}, {k70OldMan, 2, {"おとなしい娘さんじゃ。", "参ろうか。"}}});
        break;
    case 37:
        page(c, k70OldMan, {"おお、あんたが花嫁さんか。"});
        drawBU(c, 17, 1, 1, 1);
        bankedRun(c, {{cast(37), 1, {"クレアと申します。"}},
                      {k70OldMan, 2, {"しっかりした娘さんじゃ。", "家内も安心する。"}},
                      {hero(), 1, {"頼りになるんだ。"}}});
        drawBU(c, 17, 3, 1, 1);
        bankedRun(c, {{cast(37), 1, {"お芝居、がんばります。"}}, {hero(), 1, {"頼んだ。"}}, {k70OldMan, 1, {"では参ろう。"}}});
        break;
    default:
        // Character 25 was met at the tavern itself; no bride, nobody.
        return;
    }
    clearCG(c, 1);
}

} // namespace

int c4scene70_25(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    const affection70::Bride* b = vrkit::firstFlagged(c, affection70::kBrides, &affection70::Bride::chosenFlag);
    if (b != nullptr)
        affection70::recordBride(c, *b, true);
    vrkit::sendAway(c, {{21}, {22}, {23}, {24}, {25}, {26}, {27}, {28}, {29}, {30}, {31}},
                    {.order = vrkit::AwayOrder::partyFirst, .kept = keptForTheWedding});
    playMidi(c, 3, 0);
    if (b != nullptr)
        introduce(c, b->id);
    c4scene70_26(c);
    return 0;
}
