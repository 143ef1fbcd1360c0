// The Diagnostic family: owned texts, the overridable setMessage, the message
// box, and exceptions crossing from a hidden-visibility library.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>
#include <string>
#include <vector>

#include "message_box_scope.h"
#include "platform/kernel.h"
#include "platform/msgbox.h"
#include "platform/vclock.h"
#include "vr/Diagnostic.h"

namespace {

class DiagnosticTest : public testing::Test {
protected:
    // Held for each test's run; the tests read the boxes shown meanwhile through
    // platform::headless::messageBoxes().
    vrtest::MessageBoxScope boxScope;
};

TEST_F(DiagnosticTest, ACopyOutlivesTheOriginalWithTextsOfItsOwn)
{
    // Allocated on the heap so it can be deleted while the copy lives on; the differing pointers
    // show the copy holds texts of its own.
    auto* original = new Diagnostic("VrString - create()", "message");
    Diagnostic copy(*original);
    EXPECT_NE(copy.title(), original->title());
    EXPECT_NE(copy.message(), original->message());
    delete original;
    EXPECT_STREQ(copy.title(), "VrString - create()");
    EXPECT_STREQ(copy.message(), "message");

    Diagnostic assigned("x", "y");
    // Assignment copies the texts too: changing the source afterwards leaves the assigned object's
    // message as it was.
    assigned = copy;
    copy.setMessage("changed");
    EXPECT_STREQ(assigned.message(), "message");
    EXPECT_STREQ(assigned.title(), "VrString - create()");
}

TEST_F(DiagnosticTest, NullTextsStayNullAndNullChangesNothing)
{
    Diagnostic d(nullptr, nullptr);
    EXPECT_EQ(d.title(), nullptr);
    EXPECT_EQ(d.message(), nullptr);
    d.setTitle("t");
    d.setTitle(nullptr);
    EXPECT_STREQ(d.title(), "t");
    // Starting from a null message, appendMessage gives just the appended text.
    d.appendMessage("only");
    EXPECT_STREQ(d.message(), "only");
    d.setMessage(nullptr);
    EXPECT_STREQ(d.message(), "only");
    // Copying keeps a null title null rather than turning it into a text.
    Diagnostic copy(Diagnostic(nullptr, "m"));
    EXPECT_EQ(copy.title(), nullptr);
}

// Records what reaches the overridable setMessage.
class RecordingDiagnostic : public Diagnostic {
public:
    RecordingDiagnostic() : Diagnostic("source", "first") {}
    // Records each text, then forwards to the base so the message still changes.
    void setMessage(const char* text) override
    {
        seen.emplace_back(text);
        Diagnostic::setMessage(text);
    }
    std::vector<std::string> seen;
};

TEST_F(DiagnosticTest, AppendMessageGoesThroughTheOverridableSetMessage)
{
    RecordingDiagnostic d;
    // Appending an empty or null text never reaches setMessage and leaves the message unchanged.
    d.appendMessage("");
    d.appendMessage(nullptr);
    EXPECT_TRUE(d.seen.empty());
    EXPECT_STREQ(d.message(), "first");

    Diagnostic& base = d;
    // Called through the base reference, appendMessage joins the texts and hands the whole result,
    // "first second", to the override once.
    base.appendMessage(" second");
    ASSERT_EQ(d.seen.size(), 1u);
    EXPECT_EQ(d.seen[0], "first second");
    EXPECT_STREQ(d.message(), "first second");
}

TEST_F(DiagnosticTest, ShowIsATaskModalBoxCaptionedWithTheSource)
{
    // One scripted answer for each of the two show calls below.
    platform::headless::scriptMessageBoxAnswers({IDOK, IDOK});
    NotEnoughMemoryException e("VrVector - increase");
    Diagnostic& d = e;
    EXPECT_EQ(d.show(), IDOK);
    // An arbitrary handle value, checked only as the owner passed on to the box.
    const HWND owner = reinterpret_cast<HWND>(static_cast<std::intptr_t>(0x1234));
    EXPECT_EQ(d.show(owner), IDOK);

    const auto boxes = platform::headless::messageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_EQ(boxes[1].owner, owner);
    for (const auto& box : boxes) {
        EXPECT_EQ(box.caption, "VrVector - increase");
        EXPECT_EQ(box.text, "メモリが足りません！");
        EXPECT_EQ(box.type, MB_SETFOREGROUND | MB_TASKMODAL);
    }
}

TEST_F(DiagnosticTest, ShowWithoutOwnerCallsTheOverride)
{
    // The using declaration keeps the base's parameterless show visible next to the override;
    // show() returning 77 with no box shown proves it calls the virtual show with a null owner.
    struct Quiet : Diagnostic {
        Quiet() : Diagnostic("q", "q") {}
        int show(HWND owner) override { return owner == nullptr ? 77 : 0; }
        using Diagnostic::show;
    } quiet;
    Diagnostic& d = quiet;
    EXPECT_EQ(d.show(), 77);
    EXPECT_TRUE(platform::headless::messageBoxes().empty());
}

TEST_F(DiagnosticTest, EachClassCarriesItsTexts)
{
    struct Case {
        Diagnostic d;
        const char* title;
        const char* message;
    };
    // Each exception is copied into a plain Diagnostic member, so its texts must survive the copy
    // into the base class.
    const Case cases[] = {
        {NotEnoughMemoryException("VrHeap - malloc"), "VrHeap - malloc", "メモリが足りません！"},
        {OutOfBoundException(), "VrBit", "添え字が適正な範囲を超えています"},
        {CannotLoadException("dll\\start.dll"), "VrNimbra - load", "dll\\start.dll"},
        {CannotOpenException("C:\\a.dat"), "cannot open", "C:\\a.dat"},
        {CannotReadException("C:\\b.dat"), "cannot read", "C:\\b.dat"},
        {CannotWriteException("C:\\c.dat"), "cannot write", "C:\\c.dat"},
        {ExitScenarioException(), "ExitNimbraScenario", "シナリオが強制終了されました"},
        {AbortDemoException(), "nimbra manager", "abort demo"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.d.title(), c.title);
        EXPECT_STREQ(c.d.message(), c.message);
    }
}

TEST_F(DiagnosticTest, ExitScenarioShowsNothingAndWaits200Milliseconds)
{
    // The virtual clock starts at 1000; each show, with or without an owner, moves it on by 200 ms
    // and shows no box.
    platform::VirtualClockScope clock(1000);
    ExitScenarioException e;
    Diagnostic& d = e;
    const DWORD before = GetTickCount();
    d.show(nullptr);
    EXPECT_EQ(GetTickCount() - before, 200u);
    d.show();
    EXPECT_EQ(GetTickCount() - before, 400u);
    EXPECT_TRUE(platform::headless::messageBoxes().empty());
}

// ---- across a library border ------------------------------------------------------

class DiagnosticAcrossLibraries : public DiagnosticTest {
protected:
    void SetUp() override
    {
        // RTLD_NOW resolves every symbol at load, and RTLD_LOCAL keeps the library's symbols out
        // of later lookups; a failed load stops the test here with dlerror's reason.
        library = dlopen(VR_DIAGNOSTIC_THROWER_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
    }
    void TearDown() override
    {
        if (library != nullptr) {
            dlclose(library);
        }
    }
    using Thrower = void (*)();
    // Uses EXPECT rather than ASSERT because gtest's ASSERT only works in functions returning
    // void; each caller asserts the result itself.
    Thrower thrower(const char* name)
    {
        auto t = reinterpret_cast<Thrower>(dlsym(library, name));
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    void* library = nullptr;
};

TEST_F(DiagnosticAcrossLibraries, ExitScenarioIsCaughtAsDiagnosticAndOnlyWaits)
{
    Thrower throwExit = thrower("throwExitScenario");
    ASSERT_NE(throwExit, nullptr);
    platform::VirtualClockScope clock;
    bool caught = false;
    try {
        throwExit();
    } catch (Diagnostic& d) {
        caught = true;
        EXPECT_STREQ(d.title(), "ExitNimbraScenario");
        const DWORD before = GetTickCount();
        d.show(nullptr);
        EXPECT_EQ(GetTickCount() - before, 200u);
    }
    EXPECT_TRUE(caught);
    EXPECT_TRUE(platform::headless::messageBoxes().empty());

    EXPECT_THROW(throwExit(), ExitScenarioException) << "the exact class is the same on both sides";
}

TEST_F(DiagnosticAcrossLibraries, TheThrowingLibrarysOverrideOfShowRuns)
{
    Thrower throwLocal = thrower("throwLocalDiagnostic");
    ASSERT_NE(throwLocal, nullptr);
    try {
        throwLocal();
        FAIL() << "nothing thrown";
    } catch (Diagnostic& d) {
        // The library's own override answers 42, and no box is shown.
        EXPECT_EQ(d.show(), 42);
        EXPECT_STREQ(d.message(), "shown by the library");
    }
    EXPECT_TRUE(platform::headless::messageBoxes().empty());
}

} // namespace
