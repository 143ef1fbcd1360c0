// Scenario 6, slots 1 and 4: the birthday present taken on at the tavern,
// and the village chief's plea to help the woman warrior against the
// bandits.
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

// Tavern scene: the job is taken and paid for in advance. It starts scenario 600 and returns the
// result of destinationScene10200 rather than 0, the only scene in these files that does so.
int c1scene06_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    // The parameter line announcing 300 gold comes before addGold, so the text and the amount
    // passed below must be kept equal by hand.
    talk(c, {{vrkit::tavernMaster(), {"ちょうどいいところに来た。", "一つ頼まれてくれないか。"}},
             {hero(), {"仕事か？"}},
             {vrkit::tavernMaster(), {"遠くの村の村長に、誕生日の贈り物を届けてほしい。"}},
             {vrkit::tavernMaster(), {"古い友人でな。"}},
             {hero(), {"届けるだけでいいのか？"}},
             {vrkit::tavernMaster(), {"ああ。受け取りに署名をもらってきてくれ。"}},
             {vrkit::tavernMaster(), {"報酬は前払いで三百ゴールドだ。"}},
             {hero(), {"ずいぶん気前がいいな。"}},
             {vrkit::tavernMaster(), {"その代わり、落としたり壊したりするなよ。"}},
             {vrkit::tavernMaster(), {"それと、署名を忘れずにな。"}},
             {hero(), {"わかった、引き受けよう。"}},
             {cast(Role::parameter), {"３００ゴールドを受け取った。"}}});
    addGold(c, 300);
    talk(c, {{hero(), {"村はどっちだ？"}},
             {vrkit::tavernMaster(), {"街道を東へ行けばすぐわかる。"}},
             {hero(), {"じゃあ、行ってくる。"}},
             {vrkit::tavernMaster(), {"気をつけてな。"}}});
    // Register 10600 is set before startScenario(600), and REG_PROGRESS becomes 600 only after
    // that call.
    reg(c, 10600) = 1;
    startScenario(c, 600);
    reg(c, REG_PROGRESS) = 600;
    return destinationScene10200(c);
}

// Chief scene. After the signature, a companion or the hero draws out the chief's trouble, and a
// two-way choice sets registers and affection. Progress ends at 602 whatever was chosen.
int c1scene06_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 102, -1);
    talk(c, {{hero(), {"酒場の主人から贈り物を預かってきました。"}},
             {cast01::kVillageChief, {"おお、あいつからか。"}},
             {hero(), {"誕生日おめでとうございます。"}},
             {cast01::kVillageChief, {"ありがとう。覚えていてくれたとはな。"}},
             {hero(), {"受け取りに署名をお願いします。"}},
             {cast01::kVillageChief, {"うむ、これでよいかな。"}},
             {hero(), {"確かに。"}}});

    // Somebody remarks that the chief looks downcast.
    constexpr const char* kTrouble = "実は、村が困ったことになっておってな……。";
    // Whether the hero is alone is judged on all companions, while the pick below excludes 29.
    if (vrkit::alone(c, vrkit::companions())) {
        talk(c, {{hero(), {"何か浮かない顔ですね。"}}, {cast01::kVillageChief, {kTrouble}}});
    } else {
        // id is scoped to the switch. 21, 23, 25, 27 and 28 share one line, while 24, 26, 30 and
        // 31 get their own exchanges. Every case ends on kTrouble, and an id outside the cases
        // speaks nothing here, the chief included.
        switch (const int id = vrkit::pick(c, vrkit::companionsBut({29}))) {
        case 21:
        case 23:
        case 25:
        case 27:
        case 28: talk(c, {{cast(id), {"元気がないみたいですね。"}}, {cast01::kVillageChief, {kTrouble}}}); break;
        case 24:
            talk(c, {{cast(24), {"村長さん、誕生日なのに暗いね。"}},
                     {cast(24), {"どうしたの？"}},
                     {hero(), {"こら、失礼だぞ。"}},
                     {cast01::kVillageChief, {kTrouble}}});
            break;
        case 26: talk(c, {{cast(26), {"何か心配事？"}}, {cast01::kVillageChief, {"鋭いお嬢さんだ。"}}, {cast01::kVillageChief, {kTrouble}}}); break;
        case 30:
            talk(c, {{cast(30), {"お祝いの割に辛気臭いわね。"}}, {hero(), {"おい。"}}, {cast01::kVillageChief, {kTrouble}}});
            break;
        case 31:
            talk(c, {{cast(31), {"村長さん、お誕生日なのに元気ないね。"}},
                     {cast01::kVillageChief, {"わかるかね。"}},
                     {cast(31), {"うん、顔に書いてあるもん。"}},
                     {hero(), {"シェラ、あまり踏み込むな。"}},
                     {cast(31), {"でも気になるよ。"}},
                     {cast01::kVillageChief, {"いや、よいのだ。"}},
                     {cast(31), {"何があったの？"}},
                     {hero(), {"……聞かせてもらえますか。"}},
                     {cast01::kVillageChief, {kTrouble}}});
            break;
        default: break;
        }
    }

    talk(c, {{hero(), {"何があったんです？"}}, {cast01::kVillageChief, {"近くに盗賊が住みついて、村を襲うのだ。"}}});

    // Who should deal with the bandits.
    if (vrkit::alone(c, vrkit::companions())) {
        page(c, hero(), {"冒険者に頼んで退治してもらってはどうです？"});
    } else {
        // Only 23, 30 and 31 have their own replies. .line is the single shared reply passed for
        // the other candidates, none of whom is 29.
        vrkit::pickReply(
            c, vrkit::companionsBut({29}),
            {.lines =
                 {{.id = 23, .text = "領主は何をしているのよ。", .then = {{hero(), {"手が回らないんだろう。"}}}},
                  {.id = 30,
                   .text = "盗賊なら、お宝を貯め込んでるわよね。",
                   .then = {{hero(), {"そこか。"}}, {cast(30), {"大事なところでしょ。"}}, {hero(), {"……まあいい。"}}}},
                  {.id = 31, .text = "許せないよ！", .then = {{hero(), {"落ち着け。"}}}}},
             .line = "ひどい話ね……。"});
        // Spoken only in the companion branch. When the hero is alone, his earlier suggestion
        // stands in its place.
        page(c, hero(), {"盗賊は野放しのままなんですか？"});
    }

    talk(c, {{cast01::kVillageChief, {"それがな……。"}},
             {cast01::kVillageChief, {"先日、一人の女戦士が村に立ち寄ってな。"}},
             {cast01::kVillageChief, {"話を聞くなり、一人で盗賊退治に向かってしまったのだ。"}},
             {hero(), {"一人で！？"}}});

    // .ids, all companions, decides the solo line, while .pickIds drops 29. With no .lines given,
    // a picked companion has only the shared .line.
    vrkit::aloneElsePick(c, {.ids = vrkit::companions(),
                             .pickIds = vrkit::companionsBut({29}),
                             .alone = {{hero(), {"無茶な人だな。"}}},
                             .replies = {.line = "無茶な人ね。"}});

    page(c, cast01::kVillageChief, {"止めたのだが、聞く耳を持たなくてな。"});
    page(c, cast01::kVillageChief, {vrkit::worded(c, vrkit::companions(), "旅の方、どうかあの娘を助けてやってはくれんか。",
                                    "旅の方々、どうかあの娘を助けてやってはくれんか。")});
    // Set before the choice, so 10612 is written whichever option follows.
    reg(c, 10612) = 1;

    // The two options come back as 1 and 2. Any other value skips both branches, and only the
    // progress write below runs.
    const int choice = vrkit::chooseCounted(c, {"女戦士の腕を信じましょう　　　　　　　　　",
                                                "私にお任せください　　　　　　　　　　　　"});
    if (choice == 1) {
        page(c, hero(), {"その女戦士の腕を信じましょう。"});
        // Unlike the earlier call, aloneness here is judged on companionsBut({29}), the same set
        // the pick below uses.
        vrkit::aloneElsePick(c, {.ids = vrkit::companionsBut({29}),
                                 .alone = {{cast01::kVillageChief, {"そ、そんな……。"}}},
                                 .replies = {.line = "ちょっと、本気？"}});

        page(c, hero(), {"腕に覚えがあるから一人で行ったんだろう。"});
        if (vrkit::alone(c, vrkit::companionsBut({29}))) {
            page(c, cast01::kVillageChief, {"相手は大勢なのだぞ……。"});
        } else {
            // 21, 27 and 31 have their own objections, and the six others share one. Each case
            // ends with the hero answering before the retraction that follows.
            switch (const int id = vrkit::pick(c, vrkit::companionsBut({29}))) {
            case 21:
                talk(c, {{cast(21), {"相手は盗賊団よ。"}},
                         {cast(21), {"一人でどうにかなる数じゃないわ。"}},
                         {cast(21), {"放っておけないでしょう？"}},
                         {hero(), {"……そうだな。"}}});
                break;
            case 23:
            case 24:
            case 25:
            case 26:
            case 28:
            case 30:
                talk(
                    c,
                    {{cast(id), {"見捨てるつもり？"}}, {cast(id), {"薄情なのね。"}}, {hero(), {"そうは言ってない。"}}});
                break;
            case 27:
                talk(c, {{cast(27), {"困っている方を見捨てるのですか。"}},
                         {cast(27), {"それは神の教えに背きます。"}},
                         {cast(27), {"どうかお考え直しを。"}},
                         {hero(), {"わかったよ。"}}});
                break;
            case 31:
                talk(c, {{cast(31), {"ひどいよ！"}},
                         {hero(), {"いや、だから……。"}},
                         {cast(31), {"女の人が一人で戦ってるんだよ！"}},
                         {cast(31), {"助けに行こうよ！"}},
                         {hero(), {"わかった、わかった。"}}});
                break;
            default: break;
            }
        }

        // Every path of option 1 reaches this, so the hero always ends up going; the first answer
        // only delays it.
        talk(c, {{hero(), {"……冗談です。"}},
                 {cast01::kVillageChief, {"では、行ってくださるのか。"}},
                 {hero(), {"ええ、後を追います。"}},
                 {cast01::kVillageChief, {"ありがたい。だが、礼はできんのだ。"}},
                 {hero(), {"報酬はいりません。"}},
                 {cast01::kVillageChief, {"すまぬ……。"}},
                 {hero(), {"盗賊の居場所を教えてください。"}}});
        vrkit::aloneElsePick(c, {.ids = vrkit::companionsBut({29}),
                                 .alone = {{cast01::kVillageChief, {"北の洞窟だ。"}}},
                                 .replies = {.line = "そうこなくちゃ。"}});
        page(c, hero(), {"では、行ってきます。"});
        if (inParty(c, 31))
            page(c, cast(31), {"がんばろうね！"});
        else
            page(c, cast01::kVillageChief, {"どうか気をつけて。"});
        // Option 1 sets 10614 and gives one love point each to 21, 23 to 28 and 37. Characters 30
        // and 31 get nothing.
        reg(c, 10614) = 1;
        for (int id : {21, 23, 24, 25, 26, 27, 28, 37})
            addLove(c, id, 1);
    } else if (choice == 2) {
        talk(c, {{hero(), {"私にお任せください。"}}, {hero(), {"その女戦士も、村も守ってみせます。"}}, {cast01::kVillageChief, {"おお、頼もしい！"}}});
        if (vrkit::alone(c, vrkit::companionsBut({29}))) {
            page(c, hero(), {"一刻を争う、すぐに出発します！"});
        } else {
            vrkit::pickReply(c, vrkit::companionsBut({29}),
                             {.lines = {{.id = 24,
                                         .text = "かっこいい！",
                                         .then = {{cast(24), {"ミルテも行く！"}}, {hero(), {"ああ、頼りにしてる。"}}}},
                                        {.id = 26,
                                         .text = "また安請け合いして。",
                                         .then = {{hero(), {"放っておけないだろう。"}},
                                                  {cast(26), {"まあ、あなたらしいけど。"}},
                                                  {hero(), {"だろう？"}},
                                                  {cast(26), {"褒めてないわよ。"}}}},
                                        {.id = 27,
                                         .text = "ご立派です。",
                                         .then = {{hero(), {"当然のことだ。"}},
                                                  {cast(27), {"私もお供いたします。"}},
                                                  {hero(), {"心強い。"}}}},
                                        {.id = 31,
                                         .text = "さすが！",
                                         .then = {{cast(31), {"私もがんばるよ！"}}, {hero(), {"よし。"}}}}},
                              .line = "そう言うと思ったわ。"});
            page(c, hero(), {"一刻を争う、すぐに出発しよう！"});
        }
        talk(c, {{cast01::kVillageChief, {"盗賊どもは北の洞窟におる。"}},
                 {hero(), {"わかりました。"}},
                 {cast01::kVillageChief, {"どうか、あの娘を頼む。"}},
                 {hero(), {"任せてください。"}}});
        // Each entry pairs a love gain with a hurt reduction for one id.
        struct Affection {
            int id, love, hurt;
        };
        // 24, 26 and 28 get 3 love and 3 less hurt, and the other four get 2 and 1. For example,
        // 24 ends option 2 at +3 love and -3 hurt, against +1 love and no hurt change under option
        // 1.
        constexpr Affection kPleased[] = {{21, 2, 1}, {23, 2, 1}, {24, 3, 3}, {25, 2, 1},
                                          {26, 3, 3}, {27, 2, 1}, {28, 3, 3}};
        for (const Affection& a : kPleased) {
            addLove(c, a.id, a.love);
            subHurt(c, a.id, a.hurt);
        }
        // 37 is outside the table, so it gets 3 love and no hurt change. 10615 marks option 2 as
        // 10614 marks option 1.
        addLove(c, 37, 3);
        reg(c, 10615) = 1;
    }

    // Written after either branch or neither, so progress is 602 on every path that passes the
    // abort check.
    reg(c, REG_PROGRESS) = 602;
    return 0;
}
