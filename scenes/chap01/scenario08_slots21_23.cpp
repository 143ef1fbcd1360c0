// Scenario 8, slots 21 and 23: the fruit found in the hideout, the thief
// boss beaten with the woman adventurer's help, and the feast in the elf
// village where character 27 may join the party. Slot 23 ends scenario 8.
#include "cast01.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrScenario.h"

using cast01::kAdventurerHidden;
using vrkit::cast;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// What each companion says, by id; `line` is character 31's, who has no
// row (a pick over the companions but 27).
const vrkit::Replies kOnTheFruit{.lines = {{21, "甘い匂いがする！"},
                                            {23, "これが盗まれた果実ね。"},
                                            {24, "無事でよかったです。"},
                                            {25, "高く売れそう……冗談よ。"},
                                            {26, "急いで運び出そう。"},
                                            {28, "傷んでいないわね。"},
                                            {29, "おいしそう！"},
                                            {30, "意外と地味な見た目ですわね。"}},
                                .line = "見つけたな。"};
// Same layout as kOnTheFruit: rows for 21, 23 to 26 and 28 to 30, plus a fallback .line. Being in
// the anonymous namespace, it is used only in this file, once, after the boss seizes 27.
const vrkit::Replies kOnTheBoss{.lines = {{21, "ユーリエを離して！"},
                                           {23, "卑怯者！"},
                                           {24, "人質なんて……。"},
                                           {25, "汚い手を使うわね。"},
                                           {26, "……くっ、動けない。"},
                                           {28, "なんてことを。"},
                                           {29, "ずるーい！"},
                                           {30, "下劣ですわ。"}},
                               .line = "……隙を待つ。"};
// Used twice in a row: by aloneElsePick while the fruit is loaded, then by replyTo for a second
// picked id, where id 30 is handled by its own exchange instead.
const vrkit::Replies kOnTheLoad{.lines = {{21, "重いよう……。"},
                                           {23, "覚えてなさいよ。"},
                                           {24, "従うしかありませんね。"},
                                           {25, "こき使ってくれるじゃない。"},
                                           {26, "今は耐えろ。"},
                                           {28, "機会を待ちましょう。"},
                                           {29, "あとで仕返ししてやる！"},
                                           {30, "この私に荷運びを？"}},
                               .line = "……。"};
// Used once, right after the adventurer has beaten the boss.
const vrkit::Replies kOnTheRescue{.lines = {{21, "あの人、誰！？"},
                                             {23, "助っ人？"},
                                             {24, "味方でしょうか。"},
                                             {25, "今のうちよ！"},
                                             {26, "好機だ！"},
                                             {28, "今です！"},
                                             {29, "やっちゃえー！"},
                                             {30, "ようやく反撃ですわね。"}},
                                 .line = "……今だ。"};
// Used in three places in c1scene08_23: the default of the welcome switch, the nested pick among
// companions other than 26, 27 and 28, and, copied field by field with an added .otherwise, the
// reply after the chief forgives the adventurer.
const vrkit::Replies kAtTheFeast{.lines = {{21, "ごちそうがいっぱい！"},
                                            {23, "たまにはこういうのも悪くないわ。"},
                                            {24, "素敵な宴ですね。"},
                                            {25, "飲むわよー！"},
                                            {26, "エルフの酒は旨いな。"},
                                            {28, "歌でも歌いましょうか。"},
                                            {29, "踊ろう踊ろう！"},
                                            {30, "なかなかの料理ですわ。"}},
                                .line = "……楽しい。"};

} // namespace

// Hideout scene, guarded by register 10814, which it sets near the end before its last map jump
// and progress 818. Unlike the tree and raid scenes, it starts no music before its guard.
int c1scene08_21(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    if (vrkit::flagNotZero(c, 10814))
        return 0;
    // When alone holds for companionsBut({27}), 27 finds the crate with the hero. Otherwise one
    // companion is picked and the switch gives that id its own exchange.
    if (vrkit::alone(c, vrkit::companionsBut({27}))) {
        talk(c, {{hero(), {"あれは……果実の箱だ。"}}, {hero(), {"全部残ってるぞ。"}}, {cast(27), {"よかった……！"}}});
    } else {
        const int id = vrkit::pick(c, vrkit::companionsBut({27}));
        // Ids 21, 23 to 26 and 28 have written-out cases, while 29, 30 and 31 share the
        // kOnTheFruit table. default does nothing, so any other id plays no line and the scene
        // goes straight on.
        switch (id) {
        case 21:
            talk(c, {{cast(22), {"クンクン……ワフッ！"}}, {cast(21), {"モフが見つけたって！"}}});
            // Within 21's case, having 30 in the party swaps 22's bark for 30's remark. 27's
            // thanks plays in both arms, last in the first arm and first in the second.
            if (inParty(c, 30))
                talk(c, {{cast(30), {"犬もたまには役に立ちますのね。"}}, {cast(27), {"ありがとう、モフ。"}}});
            else
                talk(c, {{cast(27), {"ありがとう、モフ。"}}, {cast(22), {"ワン！"}}});
            break;
        case 23: talk(c, {{cast(23), {"奥に箱があるわ。"}}, {cast(27), {"あれです！"}}}); break;
        case 24:
            page(c, cast(24), {"果実の箱、重そうですね。"});
            // Picks among the companions other than 24 and 27. Only 26 has a row of its own in
            // this table; .line and .otherwise carry the other two texts.
            vrkit::pickReply(c, vrkit::companionsBut({24, 27}),
                             {.lines = {{.id = 26, .text = "周りを見張っておく。", .then = {{hero(), {"頼む。"}}}}},
                              .line = "運ぶの、手伝うよ。",
                              .otherwise = {{cast(27), {"私も運びます。"}}}});
            page(c, cast(24), {"では、皆で運びましょう。"});
            // 26 speaks here whenever 26 is in the party, whether or not 26 was the one picked
            // just above.
            if (inParty(c, 26))
                page(c, cast(26), {"力仕事なら任せろ。"});
            talk(c, {{hero(), {"よし、急ごう。"}},
                     {cast(24), {"はい。"}},
                     {cast(27), {"皆さん、ありがとう。"}},
                     {cast(24), {"いえいえ。"}}});
            break;
        case 25:
            talk(
                c,
                {{cast(25), {"あった！"}}, {cast(25), {"他のお宝は……ないか。"}}, {cast(27), {"果実だけで十分です。"}}});
            break;
        case 26: talk(c, {{cast(26), {"あれが果実か。"}}, {cast(27), {"はい、間違いありません。"}}}); break;
        case 28:
            talk(c, {{cast(28), {"いい香り。"}}, {cast(28), {"これが聖なる果実なのね。"}}, {cast(27), {"はい。"}}});
            break;
        case 29:
        case 30:
        case 31:
            // The same list used for pick is passed along with the unchanged id, so the row chosen
            // matches the speaker picked above.
            vrkit::replyTo(c, vrkit::companionsBut({27}), id, kOnTheFruit);
            page(c, cast(27), {"本当によかった……。"});
            break;
        default: break;
        }
    }
    mapJump(c, 223, 1, 0);
    page(c, cast(27), {"これで村の祭りに間に合います。"});
    playMidi(c, 9, 0);
    mapJump(c, 223, 2, 0);
    // kOnTheFruit serves again as the whole reply set, so a second companion reaction to the fruit
    // plays after mapJump(c, 223, 2, 0).
    vrkit::aloneElsePick(c, {.ids = vrkit::companionsBut({27}), .alone = {{hero(), {"誰か来る！"}}}, .replies = kOnTheFruit});
    mapJump(c, 223, 3, 0);
    talk(c, {{cast01::kThiefBoss, {"おっと、そこまでだ。"}},
             {cast01::kThiefBoss, {"俺の獲物に何の用だ？"}},
             {cast(27), {"きゃっ！"}},
             {cast01::kThiefBoss, {"動くなよ、この娘がどうなってもいいのか？"}}});
    vrkit::aloneElsePick(c, {.ids = vrkit::companionsBut({27}), .alone = {{hero(), {"ユーリエを離せ！"}}}, .replies = kOnTheBoss});
    talk(c, {{cast01::kThiefBoss, {"果実を荷車に積め。"}},
             {hero(), {"……わかった。"}},
             {cast01::kThiefBoss, {"妙な真似はするなよ。"}}});
    drawBU(c, 7, 4, 1, 1);
    page(c, cast(27), {"私のことは構わないで！"});
    vrkit::aloneElsePick(c, {.ids = vrkit::companionsBut({27}), .alone = {{hero(), {"（今は従うしかない……）"}}}, .replies = kOnTheLoad});
    // Second loading reaction. Id 30 gets its own exchange with the hero instead of its kOnTheLoad
    // row; every other picked id goes through replyTo with the same table used just above.
    if (vrkit::alone(c, vrkit::companionsBut({27}))) {
        page(c, hero(), {"（必ず隙はできる）"});
    } else {
        const int id = vrkit::pick(c, vrkit::companionsBut({27}));
        if (id == 30)
            talk(c, {{cast(30), {"あなた、何とかなさい。"}}, {hero(), {"今は無理だ。"}}});
        else
            vrkit::replyTo(c, vrkit::companionsBut({27}), id, kOnTheLoad);
    }
    talk(c, {{cast01::kThiefBoss, {"もっと急げ！"}},
             {cast01::kThiefBoss, {"日が暮れちまうぞ。"}},
             {hero(), {"（くそっ……）"}}});
    clearCG(c, 1);
    talk(c, {{cast01::kThiefBoss, {"これで最後か。"}},
             {cast(27), {"……。"}},
             {cast01::kThiefBoss, {"よし、娘も連れて行く。"}}});
    // The adventurer speaks first as kAdventurerHidden and switches to the womanAdventurer role
    // only after the following map jumps, the same hidden-then-named switch used at the night
    // meeting.
    mapJump(c, 223, 4, 0);
    talk(c, {{kAdventurerHidden, {"そうはいかないわよ。"}}, {cast01::kThiefBoss, {"誰だ！？"}}});
    mapJump(c, 223, 5, 0);
    page(c, cast01::kThiefBoss, {"ぐあっ！"});
    // Each stopMidi(c, 0) in this scene is followed by a map jump and then a new track: once for
    // the reveal, once for the aftermath.
    stopMidi(c, 0);
    mapJump(c, 223, 6, 0);
    playMidi(c, 12, 0);
    talk(c, {{hero(), {"あんたは……！"}}, {cast(Role::womanAdventurer), {"遅くなったわね。"}}});
    mapJump(c, 223, 7, 0);
    talk(c, {{cast01::kThiefBoss, {"てめえ、何者だ！"}}, {cast(Role::womanAdventurer), {"通りすがりの冒険者よ。"}}});
    mapJump(c, 223, 8, 0);
    talk(c, {{cast01::kThiefBoss, {"ふざけやがって！"}}, {cast(Role::soundEffect), {"ガキィン！"}}});
    mapJump(c, 223, 9, 0);
    talk(c, {{cast01::kThiefBoss, {"ば、馬鹿な……。"}}, {cast01::kThiefBoss, {"この俺が……。"}}});
    mapJump(c, 223, 10, 0);
    page(c, cast01::kThiefBoss, {"覚えてやがれ……。"});
    vrkit::aloneElsePick(c, {.ids = vrkit::companionsBut({27}), .alone = {{hero(), {"助かった……。"}}}, .replies = kOnTheRescue});
    page(c, cast01::kThiefBoss, {"ぐふっ。"});
    stopMidi(c, 0);
    mapJump(c, 223, 11, 0);
    playMidi(c, 3, 0);
    talk(c, {{cast(Role::womanAdventurer), {"怪我はない？"}},
             {cast(27), {"はい……ありがとうございます。"}},
             {cast(Role::womanAdventurer), {"あなた、あの村の子ね。"}},
             {cast(27), {"ご存じなのですか？"}},
             {cast(Role::womanAdventurer), {"昔、ちょっとね。"}},
             {cast(27), {"もしかして……。"}},
             {cast(Role::womanAdventurer), {"村の宝を持ち出そうとした冒険者。"}},
             {cast(Role::womanAdventurer), {"それが私よ。"}},
             {cast(27), {"長老から聞いたことがあります。"}},
             {cast(Role::womanAdventurer), {"でしょうね。"}},
             {hero(), {"それで依頼を俺に回したのか。"}},
             {cast(Role::womanAdventurer), {"私が行けば騒ぎになるもの。"}},
             {cast(27), {"でも、助けに来てくれました。"}},
             {cast(Role::womanAdventurer), {"放っておけなかっただけよ。"}},
             {cast(27), {"村の皆にも会ってください。"}},
             {cast(Role::womanAdventurer), {"私が？　追い出されるわ。"}},
             {cast(27), {"私が説明します。"}},
             {cast(Role::womanAdventurer), {"……本気？"}},
             {cast(27), {"はい。命の恩人ですから。"}},
             {hero(), {"行ってみたらどうだ。"}},
             {cast(Role::womanAdventurer), {"簡単に言うわね。"}},
             {cast(27), {"長老もきっとわかってくれます。"}},
             {cast(Role::womanAdventurer), {"……謝りたい気持ちはあったのよ。"}},
             {cast(27), {"なら、なおさらです。"}},
             {cast(Role::womanAdventurer), {"わかったわ。"}},
             {cast(27), {"ありがとうございます！"}},
             {cast(Role::womanAdventurer), {"礼を言うのはこっちよ。"}},
             {cast(27), {"では、一緒に村へ。"}},
             {cast(Role::womanAdventurer), {"ええ。"}},
             {cast(27), {"果実も無事です。"}},
             {hero(), {"一件落着だな。"}}});
    {
        // This pick also leaves out 30 and 31, so neither has a case. Any id without a case plays
        // the default exchange between the hero and the adventurer.
        const int id = vrkit::pick(c, vrkit::companionsBut({27, 30, 31}));
        switch (id) {
        case 21: page(c, cast(21), {"仲直りできるといいね！"}); break;
        case 23:
            talk(c, {{cast(23), {"昔、何をしたのよ。"}},
                     {cast(Role::womanAdventurer), {"若気の至りよ。"}},
                     {cast(23), {"ふうん。"}}});
            break;
        case 24: page(c, cast(24), {"きっと許してもらえますよ。"}); break;
        case 25: talk(c, {{cast(25), {"村の宝って何？"}}, {cast(25), {"ちょっと気になる。"}}}); break;
        case 26: page(c, cast(26), {"腕の立つ女だ。"}); break;
        case 28: talk(c, {{cast(28), {"素敵な再会ね。"}}, {cast(28), {"歌にしたいくらい。"}}}); break;
        case 29:
            talk(c, {{cast(29), {"お姉さん、強いね！"}},
                     {cast(Role::womanAdventurer), {"ありがと。"}},
                     {cast(29), {"弟子にして！"}},
                     {cast(27), {"ふふっ。"}}});
            break;
        default:
            talk(c, {{hero(), {"あんたには借りができたな。"}}, {cast(Role::womanAdventurer), {"貸しにしておくわ。"}}});
            break;
        }
    }
    talk(c, {{hero(), {"こいつはどうする？"}},
             {cast(Role::womanAdventurer), {"町の衛兵に引き渡しましょう。"}},
             {cast(27), {"はい。"}},
             {cast(Role::womanAdventurer), {"縛っておいて。"}},
             {cast(27), {"任せてください。"}},
             {cast01::kThiefBoss, {"くそっ……。"}}});
    mapJump(c, 223, 12, 0);
    page(c, hero(), {"さあ、村へ帰ろう。"});
    // 10814 is raised before the final map jump and progress 818 is written after it. The guard at
    // the start of this scene reads the same register.
    reg(c, 10814) = 1;
    mapJump(c, 223, 13, 0);
    reg(c, REG_PROGRESS) = 818;
    return 0;
}

// Feast and close of scenario 8. It has no run-once register of its own. It ends by raising 10820
// and 10801 and calling closeScenario with code 800, the code c1scene08_01 started.
int c1scene08_23(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    // Member 7 is removed before any dialogue. The only addParty(c, 7) in this scene is on choice
    // 1 below.
    removeParty(c, 7);
    talk(c, {{cast01::kElfChief, {"よくぞ果実を取り戻してくれた。"}},
             {hero(), {"間に合ってよかった。"}},
             {cast01::kElfChief, {"村を代表して礼を言う。"}}});
    // aloneWording sets the form of the chief's three-part line. When it holds, the line uses the
    // singular address; otherwise it says そなたたち and adds 皆の者 to the end of the second part. The
    // third part is the same either way.
    const bool heroAlone = vrkit::aloneWording(c, vrkit::companionsBut({27}));
    page(c, cast01::kElfChief,
         {heroAlone ? "そなたの勇気に、" : "そなたたちの勇気に、",
          heroAlone ? "村の者は皆感謝しておる。" : "村の者は皆感謝しておる。皆の者、", "今宵は宴じゃ。"});
    talk(c, {{hero(), {"大したことはしていない。"}},
             {cast01::kElfChief, {"謙遜せずともよい。"}},
             {cast01::kElfChief, {"そなたを村の盟友として迎えたい。"}},
             {hero(), {"光栄だ。"}}});
    // Both closing pages end on the same line.
    const char* closing = "これからもよろしく頼む。";
    // Both arms end on a page built from closing. The alone arm puts 27's thanks before it, the
    // other arm a companion exchange chosen by id.
    if (vrkit::alone(c, vrkit::companionsBut({27}))) {
        page(c, cast(27), {"私からもお礼を言わせてください。"});
        page(c, hero(), {"長老、", closing});
    } else {
        const int id = vrkit::pick(c, vrkit::companionsBut({27}));
        switch (id) {
        case 21:
            talk(c, {{cast(21), {"盟友だって！"}}, {hero(), {"すごいだろう。"}}, {cast(21), {"わたしも？"}}, {hero(), {"皆でだ。"}}});
            break;
        case 23:
            talk(c, {{cast(23), {"大げさね。"}},
                     {hero(), {"素直に喜べよ。"}},
                     {cast(27), {"セリカさんも盟友ですよ。"}},
                     {cast(23), {"……まあ、悪くないわ。"}},
                     {hero(), {"だろう？"}}});
            break;
        case 31: talk(c, {{cast(31), {"……光栄。"}}, {hero(), {"シェラもか。"}}, {cast(31), {"……うん。"}}}); break;
        // listed checks the picked id against the list before cast(id) is used. An id outside
        // companionsBut({27}) therefore gets no line, but the shared closing page still follows.
        default:
            if (vrkit::listed(vrkit::companionsBut({27}), id))
                talk(c, {{cast(id), {"ありがたいことね。"}}, {hero(), {"ああ。"}}});
            break;
        }
        page(c, hero(), {"皆を代表して、", closing});
    }
    talk(c, {{cast01::kElfChief, {"さらに、村の掟に従い、"}},
             {cast01::kElfChief, {"恩人には村の娘を一人、供に付ける。"}},
             {hero(), {"供？"}},
             {cast01::kElfChief, {"ユーリエ、前へ。"}},
             {cast01::kElfChief, {"この者がそなたの旅の供となる。"}},
             {hero(), {"いいのか？"}},
             {cast01::kElfChief, {"本人たっての願いでもある。"}},
             {cast01::kElfChief, {"よろしく頼むぞ。"}},
             {cast(27), {"よろしくお願いします。"}}});
    mapJump(c, 377, 14, 0);
    mapJump(c, 377, 15, 0);
    talk(c, {{cast(27), {"ふつつか者ですが。"}}, {hero(), {"こちらこそ。"}}});
    if (vrkit::alone(c, vrkit::companionsBut({27}))) {
        talk(c, {{hero(), {"賑やかになりそうだ。"}}, {cast(27), {"はい！"}}});
    } else {
        const int id = vrkit::pick(c, vrkit::companionsBut({27}));
        switch (id) {
        case 24: page(c, cast(24), {"仲間が増えますね。"}); break;
        case 28:
            talk(c, {{cast(28), {"よろしくね、ユーリエ。"}}, {cast(28), {"歌の話もしましょう。"}}});
            // Only inside 28's case: with 26 present, a three-way exchange runs and brings in one
            // more companion from those other than 26, 27 and 28.
            if (inParty(c, 26)) {
                page(c, cast(26), {"私も混ぜろ。"});
                // Whoever else is there, or character 28 to the two of them.
                if (const VrCharList others = vrkit::companionsBut({26, 27, 28}); vrkit::alone(c, others))
                    page(c, cast(28), {"二人とも、楽しそうね。"});
                else if (const int other = vrkit::pick(c, others); vrkit::listed(others, other))
                    vrkit::replyTo(c, others, other, kAtTheFeast);
                page(c, cast(26), {"今夜は飲むぞ。"});
            }
            page(c, cast(27), {"はい、喜んで。"});
            break;
        // Every id except 24 and 28 lands here, and only ids that listed finds get their
        // kAtTheFeast row and 27's reply.
        default:
            if (vrkit::listed(vrkit::companionsBut({27}), id)) {
                vrkit::replyTo(c, vrkit::companionsBut({27}), id, kAtTheFeast);
                page(c, cast(27), {"よろしくお願いします。"});
            }
            break;
        }
    }
    // The join choice is offered only when getEpty returns more than zero. Otherwise 27's waiting
    // line plays, the same text as choice 2.
    if (getEpty(c) <= 0) {
        page(c, cast(27), {"今は村でお待ちしています。"});
    } else {
        // The result is read as 1 for the first option and 2 for the second. Any other value skips
        // both, so neither the join message nor 27's line plays and no addParty runs.
        switch (vrkit::chooseCounted(c, {"ユーリエを仲間に", "今回は見送る"})) {
        case 1:
            page(c, cast(Role::partyParameter), {"ユーリエが仲間になった。"});
            addParty(c, 7);
            break;
        case 2: page(c, cast(27), {"今は村でお待ちしています。"}); break;
        default: break;
        }
    }
    mapJump(c, 377, 17, 0);
    talk(c, {{cast01::kElfChief, {"ところで、その者は？"}},
             {hero(), {"俺たちの恩人だ。"}},
             {cast01::kElfChief, {"見覚えのある顔じゃな。"}},
             {hero(), {"話を聞いてやってくれ。"}},
             {cast(Role::womanAdventurer), {"……お久しぶりです。"}},
             {hero(), {"（緊張してるな）"}}});
    mapJump(c, 377, 18, 0);
    talk(c, {{cast(Role::womanAdventurer), {"昔のこと、お詫びに来ました。"}},
             {cast01::kElfChief, {"ほう。"}},
             {cast01::kElfChief, {"話してみよ。"}}});
    mapJump(c, 377, 22, 0);
    talk(c, {{cast(Role::womanAdventurer), {"あの時は若く、愚かでした。"}},
             {cast(Role::comment), {"彼女はかつて、村の宝を盗もうとしたのだった。"}},
             {cast(Role::womanAdventurer), {"本当に申し訳ありません。"}},
             {cast(27), {"長老、この方は私を救ってくれました。"}},
             {cast(27), {"どうか許してあげてください。"}},
             {cast01::kElfChief, {"ふむ……。"}},
             {hero(), {"俺からも頼む。"}},
             {cast01::kElfChief, {"そなたの罪、簡単には消えぬ。"}},
             {cast(Role::womanAdventurer), {"承知しています。"}},
             {cast01::kElfChief, {"だが、償う道はある。"}},
             {cast(Role::womanAdventurer), {"何でもいたします。"}},
             {cast01::kElfChief, {"年に一度、村の祭りを手伝うこと。"}},
             {cast(Role::womanAdventurer), {"それだけで……？"}},
             {cast01::kElfChief, {"それが村の掟に適う償いじゃ。"}},
             {cast(Role::womanAdventurer), {"必ず果たします。"}},
             {cast01::kElfChief, {"村の子を救った恩もある。"}},
             {cast(Role::womanAdventurer), {"ありがとうございます。"}},
             {cast01::kElfChief, {"顔を上げよ。"}},
             {cast(Role::womanAdventurer), {"はい。"}},
             {cast01::kElfChief, {"今宵はそなたも客人じゃ。"}},
             {cast(Role::womanAdventurer), {"……ありがとう。"}}});
    if (vrkit::alone(c, vrkit::companionsBut({27}))) {
        page(c, hero(), {"よかったな。"});
    } else {
        const int id = vrkit::pick(c, vrkit::companionsBut({27}));
        // kAtTheFeast is rebuilt here with the same .lines and .line plus an .otherwise line from
        // 27; the const table itself is left as it is.
        vrkit::replyTo(
            c, vrkit::companionsBut({27}), id,
            {.lines = kAtTheFeast.lines, .line = kAtTheFeast.line, .otherwise = {{cast(27), {"これで一安心です。"}}}});
    }
    mapJump(c, 377, 16, 0);
    page(c, cast(Role::womanAdventurer), {"さあ、飲みましょう！"});
    mapJump(c, 377, 19, 0);
    page(c, cast(Role::comment), {"エルフの村の宴は、夜遅くまで続いた。"});
    // Neither register is read anywhere in this file. Both are set after the forgiveness and
    // before the last map jump and closeScenario.
    reg(c, 10820) = 1;
    reg(c, 10801) = 1;
    mapJump(c, 377, 20, 0);
    // Called last, after every register write. It receives the scenario code 800 that c1scene08_01
    // passed to startScenario, and final progress 899, which is above every REG_PROGRESS value
    // written earlier in the scenario.
    vrkit::closeScenario(c, {.code = 800, .progress = 899});
    return 0;
}
