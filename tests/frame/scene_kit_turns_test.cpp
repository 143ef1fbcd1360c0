// The scene kit's turns: a speaker named once for several pages, and
// banked runs that name each speaker once a turn.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/kit.h"
#include "scene_trace.h"
#include "vr/VrScenario.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::Naming;
using vrtest::SceneRig;

namespace {

// What the scene told, as one line: "<cast key>:" for a charaTalkName,
// each charaTalkMess's text, "/" for an eventHitret.
std::string told(const std::function<void(VrScenario*)>& scene)
{
    // The form allows pages of up to kMaxPageLines lines, so the words recorded are exactly what
    // turn and bankedRun kept.
    SceneRig rig;
    const auto run = rig.run([&scene](VrScenario* c) {
        scene(c);
        return 0;
    }, vrtest::TraceForm{vrkit::kMaxPageLines});
    std::string out;
    for (const auto& call : run.calls) {
        std::string word;
        // String register 3 holds the label, which castKey turns back into a key such as "26" or
        // "hero".
        if (call.name == "takeCharaTalkName")
            word = std::string(vrkit::castKey(call.strArgs.at(3).c_str())) + ":";
        else if (call.name == "takeCharaTalkMess")
            word = call.strArgs.at(4);
        else if (call.name == "takeEventHitret")
            word = "/";
        else
            continue;
        // Words are joined with single spaces and nothing comes before the first.
        out += (out.empty() ? "" : " ") + word;
    }
    return out;
}

// what names the case in failure output, scene is what runs, and told is the expected line from
// told().
struct Case {
    const char* what;
    std::function<void(VrScenario*)> scene;
    const char* told;
};

} // namespace

// A turn names its speaker once and ends every page with a click. The hero's five lines on one
// page come out as four, so the limit here is four lines.
TEST(SceneKitPages, ATurnNamesItsSpeakerOnceForAllItsPages)
{
    const Case cases[] = {
        {"pages of several lines and of one",
         [](VrScenario* c) { vrkit::turn(c, cast(26), {{"一", "二"}, {"三"}, {"四", "五", "六"}}); },
         "26: 一 二 / 三 / 四 五 六 /"},
        {"lines past the page's limit are dropped, page by page",
         [](VrScenario* c) { vrkit::turn(c, hero(), {{"a", "b", "c", "d", "e"}, {"f"}}); },
         "hero: a b c d / f /"},
        {"a turn of one page is a page",
         [](VrScenario* c) {
             // A turn of one page traces exactly like page with the same lines.
             vrkit::turn(c, cast(21), {{"x", "y"}});
             vrkit::page(c, cast(21), {"x", "y"});
         },
         "21: x y / 21: x y /"},
        {"turns one after the other, each named",
         [](VrScenario* c) {
             // Every turn call names its speaker again, even the same speaker as the turn before.
             vrkit::turn(c, cast(23), {{"a"}, {"b"}});
             vrkit::turn(c, cast(23), {{"c"}});
         },
         "23: a / b / 23: c /"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(told(k.scene), k.told) << k.what;
}

// Named once a turn, the speakers still take turns a page each; only a
// speaker that follows itself, because the others have spent their pages,
// goes on without its label.
TEST(SceneKitPages, ABankedRunNamedOnceATurn)
{
    // Each entry is a label, a page count and a bank of lines that its pages cycle through, and
    // the speakers alternate a page each. In the first case 23 has five pages (a1 a2 a1 a2 a1) and
    // the hero three. Once the hero is spent, 23's last two pages follow each other, and only the
    // first of them is named.
    const Case cases[] = {
        {"the first-named has more: its last turn holds the rest",
         [](VrScenario* c) {
             vrkit::bankedRun(c, {{cast(23), 5, {"a1", "a2"}}, {hero(), 3, {"h1"}}}, Naming::oncePerTurn);
         },
         "23: a1 / hero: h1 / 23: a2 / hero: h1 / 23: a1 / hero: h1 / 23: a2 / a1 /"},
        {"the second-named has more",
         [](VrScenario* c) {
             vrkit::bankedRun(c, {{cast(25), 1, {"b"}}, {hero(), 3, {"h1", "h2"}}}, Naming::oncePerTurn);
         },
         "25: b / hero: h1 / h2 / h1 /"},
        {"one more page than the other: no turn goes on",
         [](VrScenario* c) {
             // The hero's third page follows 26's last one, so it is still named.
             vrkit::bankedRun(c, {{hero(), 3, {"h1", "h2"}}, {cast(26), 2, {"b"}}}, Naming::oncePerTurn);
         },
         "hero: h1 / 26: b / hero: h2 / 26: b / hero: h1 /"},
        {"three speakers: the last one left goes on across rounds",
         [](VrScenario* c) {
             // The hero's single page is gone after round one, and 23's after round two. 25's
             // third and fourth pages then follow its second, unnamed.
             vrkit::bankedRun(c, {{cast(23), 2, {"a"}}, {hero(), 1, {"h"}}, {cast(25), 4, {"b1", "b2"}}},
                              Naming::oncePerTurn);
         },
         "23: a / hero: h / 25: b1 / 23: a / 25: b2 / b1 / b2 /"},
        {"a speaker with no pages: the other's run is one turn",
         [](VrScenario* c) { vrkit::bankedRun(c, {{cast(30), 0, {"z"}}, {hero(), 2, {}}}, Naming::oncePerTurn); },
         "hero: …… / …… /"},
        {"named on every page, as by default",
         [](VrScenario* c) { vrkit::bankedRun(c, {{cast(23), 3, {"a"}}, {hero(), 1, {"h"}}}, Naming::everyPage); },
         "23: a / hero: h / 23: a / 23: a /"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(told(k.scene), k.told) << k.what;
}
