// Message boxes without a screen: recorded, answered from the script or with
// the default answer, or handed to an installed presenter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <vector>

#include "files_fixture.h"
#include "message_box_scope.h"
#include "platform/msgbox.h"
#include "test_env.h"

namespace {

class MessageBoxes : public ::testing::Test {
protected:
    vrtest::MessageBoxScope boxes_;
};

// Each row pairs a button set with the answer a box of that type gets when no script or presenter
// answers it. The last row adds icon, foreground and modality flags and expects the same answer as
// plain MB_RETRYCANCEL, so only the button bits choose the default.
TEST_F(MessageBoxes, DefaultAnswersAreTheCautiousButton)
{
    const struct {
        UINT type;
        int answer;
    } cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDCANCEL},
        {MB_YESNO, IDNO},
        {MB_YESNOCANCEL, IDCANCEL},
        {MB_RETRYCANCEL, IDCANCEL},
        {MB_ABORTRETRYIGNORE, IDABORT},
        {MB_RETRYCANCEL | MB_ICONQUESTION | MB_SETFOREGROUND | MB_TASKMODAL, IDCANCEL},
    };
    // Both paths must agree for every row: defaultMessageBoxAnswer on its own, and a MessageBoxA
    // call with nothing scripted or installed. Streaming c.type names the failing row in the
    // output.
    for (const auto& c : cases) {
        EXPECT_EQ(platform::defaultMessageBoxAnswer(c.type), c.answer) << c.type;
        EXPECT_EQ(MessageBoxA(nullptr, "text", "caption", c.type), c.answer) << c.type;
    }
}

TEST_F(MessageBoxes, ScriptedAnswersComeFirstAndEveryBoxIsRecorded)
{
    // Scripted answers are taken in order, one per box, whatever the box's type; IDRETRY would
    // never be the default for MB_RETRYCANCEL, so getting it back proves the script was used.
    platform::headless::scriptMessageBoxAnswers({IDRETRY, IDYES});
    // "ファイルが\n見付かりません" in code page 932, as the engine shows it.
    EXPECT_EQ(MessageBoxA(nullptr, "dat\\x.mcg\x82\xAA\n\x8C\xA9\x95\x74\x82\xA9\x82\xE8\x82\xDC\x82\xB9\x82\xF1",
                          "VrFile - open", MB_RETRYCANCEL | MB_SETFOREGROUND | MB_TASKMODAL),
              IDRETRY);
    EXPECT_EQ(MessageBoxA(nullptr, "second", "caption", MB_YESNO), IDYES);
    EXPECT_EQ(MessageBoxA(nullptr, "third", nullptr, MB_YESNO), IDNO);  // the script is used up

    // Every box is recorded, including the one answered by default after the script ran out, so
    // there are three records here.
    const auto boxes = platform::headless::messageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].caption, "VrFile - open");
    EXPECT_EQ(boxes[0].type, MB_RETRYCANCEL | MB_SETFOREGROUND | MB_TASKMODAL);
    EXPECT_EQ(boxes[0].answer, IDRETRY);
    // The text field keeps the bytes exactly as given to MessageBoxA; textUtf8 is the converted
    // form that is compared.
    EXPECT_EQ(boxes[0].textUtf8(), vrtest::utf8(u8"dat\\x.mcgが\n見付かりません"));
    EXPECT_EQ(boxes[1].text, "second");
    EXPECT_EQ(boxes[2].answer, IDNO);
    EXPECT_EQ(boxes[2].captionUtf8(), vrtest::utf8(u8"エラー"));  // the caption of a box without one

    // Clearing empties the record list, so a later test or step counts only its own boxes.
    platform::headless::clearMessageBoxes();
    EXPECT_TRUE(platform::headless::messageBoxes().empty());
}

TEST_F(MessageBoxes, APresenterAnswersInsteadOfTheScript)
{
    // The script holds IDOK and the presenter returns IDYES for MB_YESNO. Seeing IDYES back shows
    // that an installed presenter is asked before the script.
    platform::headless::scriptMessageBoxAnswers({IDOK});
    std::string seen;
    platform::setMessageBoxPresenter([&seen](HWND, const std::string& text, const std::string& caption, UINT type) {
        seen = caption + ":" + text;
        return type == MB_YESNO ? IDYES : IDOK;
    });
    EXPECT_EQ(MessageBoxA(nullptr, "quit?", "velmora2", MB_YESNO), IDYES);
    EXPECT_EQ(seen, "velmora2:quit?");
    // A box the presenter answers is recorded like any other, with the presenter's answer.
    ASSERT_EQ(platform::headless::messageBoxes().size(), 1u);
    EXPECT_EQ(platform::headless::messageBoxes()[0].answer, IDYES);

    // An empty function uninstalls the presenter. The IDOK that follows is the scripted entry that
    // the first box left unused, so a presenter's answer does not use up the script.
    platform::setMessageBoxPresenter({});
    EXPECT_EQ(MessageBoxA(nullptr, "again", "velmora2", MB_YESNO), IDOK);  // the script again
}

// A presenter that cannot show the box (no display): the player still reads
// it on standard error, and the box takes its default answer.
TEST_F(MessageBoxes, ABoxThatCannotBeShownGoesToStandardErrorWithItsDefaultAnswer)
{
    platform::headless::scriptMessageBoxAnswers({IDYES});
    // A presenter that returns 0 reports that it could not show the box. The box then falls to its
    // type's default, IDNO, and skips the scripted IDYES too.
    platform::setMessageBoxPresenter([](HWND, const std::string&, const std::string&, UINT) { return 0; });
    ::testing::internal::CaptureStderr();
    // "見付かりません", "初期設定" in code page 932.
    const int answer = MessageBoxA(nullptr, "\x8C\xA9\x95\x74\x82\xA9\x82\xE8\x82\xDC\x82\xB9\x82\xF1",
                                   "\x8F\x89\x8A\xFA\x90\xDD\x92\xE8", MB_YESNO);
    // Stderr must carry both the text and the caption, converted to UTF-8, so the player can still
    // read the box.
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, IDNO);
    EXPECT_NE(printed.find(vrtest::utf8(u8"見付かりません")), std::string::npos) << printed;
    EXPECT_NE(printed.find(vrtest::utf8(u8"初期設定")), std::string::npos) << printed;
    ASSERT_EQ(platform::headless::messageBoxes().size(), 1u);
    EXPECT_EQ(platform::headless::messageBoxes()[0].answer, IDNO);
}

// The process asked to end: the boxes on screen are closed, and later ones
// are answered at once with their default answer, never shown, still
// recorded; until the records are cleared (the program runs again).
TEST_F(MessageBoxes, AfterCloseMessageBoxesNoBoxIsShown)
{
    // The second callback given to setMessageBoxPresenter is the close hook. closeMessageBoxes
    // must call it exactly once.
    int shown = 0;
    int closes = 0;
    platform::setMessageBoxPresenter(
        [&shown](HWND, const std::string&, const std::string&, UINT) {
            ++shown;
            return IDYES;
        },
        [&closes] { ++closes; });
    platform::closeMessageBoxes();
    EXPECT_EQ(closes, 1);
    const struct {
        UINT type;
        int answer;
    } cases[] = {{MB_YESNO, IDNO}, {MB_OK, IDOK}, {MB_ABORTRETRYIGNORE, IDABORT}, {MB_RETRYCANCEL, IDCANCEL}};
    // With the process closing, each box gets its type's default answer and the presenter is not
    // called. That is why shown stays at 0 even though the presenter would return IDYES.
    for (const auto& c : cases)
        EXPECT_EQ(MessageBoxA(nullptr, "later", "caption", c.type), c.answer) << c.type;
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(platform::headless::messageBoxes().size(), std::size(cases));

    // Clearing the records also ends the closed state: the next box reaches the presenter again,
    // returns its IDYES and raises shown to 1.
    platform::headless::clearMessageBoxes();
    EXPECT_EQ(MessageBoxA(nullptr, "again", "caption", MB_YESNO), IDYES);
    EXPECT_EQ(shown, 1);
}

TEST_F(MessageBoxes, BoxesFromManyThreadsEachTakeOneAnswer)
{
    // Here 8 threads times 50 boxes need 400 scripted answers, 1000 to 1399. Every answer is
    // distinct, so a lost or doubled hand-out would show up.
    constexpr int kThreads = 8, kEach = 50;
    std::vector<int> script;
    for (int i = 0; i < kThreads * kEach; ++i)
        script.push_back(1000 + i);
    platform::headless::scriptMessageBoxAnswers(script);
    std::vector<std::vector<int>> answers(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &answers] {
            for (int i = 0; i < kEach; ++i)
                answers[t].push_back(MessageBoxA(nullptr, "box", "caption", MB_OK));
        });
    for (auto& th : threads)
        th.join();
    std::vector<int> all;
    for (const auto& a : answers)
        all.insert(all.end(), a.begin(), a.end());
    // After sorting, the union must equal the script exactly: every scripted answer went to
    // exactly one box across all threads.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, script);
    EXPECT_EQ(platform::headless::messageBoxes().size(), script.size());
    // All 400 entries are used, so a further MB_OK box gets its default, IDOK.
    EXPECT_EQ(MessageBoxA(nullptr, "after", "caption", MB_OK), IDOK);
}

TEST_F(MessageBoxes, DebugModePrintsEachBoxInUtf8)
{
    // With VELMORA_DEBUG set to 1, a box that no one answers is still printed to stderr in UTF-8,
    // with its caption.
    vrtest::EnvironmentScope debug("VELMORA_DEBUG", "1");
    ::testing::internal::CaptureStderr();
    MessageBoxA(nullptr, "\x8C\xA9\x95\x74\x82\xA9\x82\xE8\x82\xDC\x82\xB9\x82\xF1", "VrFile - read", MB_RETRYCANCEL);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    // Unsetting the variable before the second box shows the setting is read per box: the quiet
    // box prints nothing.
    debug.set(std::nullopt);
    EXPECT_NE(printed.find(vrtest::utf8(u8"見付かりません")), std::string::npos) << printed;
    EXPECT_NE(printed.find("VrFile - read"), std::string::npos) << printed;

    ::testing::internal::CaptureStderr();
    MessageBoxA(nullptr, "quiet", "caption", MB_OK);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

} // namespace
