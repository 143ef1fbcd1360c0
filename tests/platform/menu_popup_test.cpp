// Popup menus answered from the headless script.
#include <gtest/gtest.h>

#include "window_support.h"

namespace {

// Builds a menu bar with one File popup of four items: Save, a separator, greyed Load and Quit;
// the popup belongs to the bar.
HMENU contextMenu()
{
    HMENU bar = CreateMenu();
    HMENU popup = CreatePopupMenu();
    AppendMenuA(popup, MF_STRING, 101, "Save");
    AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(popup, MF_STRING | MF_GRAYED, 102, "Load");
    AppendMenuA(popup, MF_STRING, 103, "Quit");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "File");
    return bar;
}

TEST(MenuPopup, ScriptChoosesTheCommandAndCancelIsTheDefault)
{
    const vrtest::OwnedWindow owner(vrtest::makeWindow(WS_POPUP, 0, 0, 10, 10));
    const HMENU bar = contextMenu();
    const HMENU popup = GetSubMenu(bar, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(GetMenuItemCount(popup), 4);
    // Clears the record of menus shown, so the count below covers this test only.
    platform::headless::clearMenusShown();
    // 102 is greyed and 999 is not offered: both cancel.
    platform::headless::scriptMenuChoices({103, 102, 999});
    const UINT flags = TPM_RETURNCMD | TPM_LEFTALIGN;
    // With TPM_RETURNCMD the chosen id is the return value; each call takes the next script entry,
    // and 0 means cancelled.
    EXPECT_EQ(TrackPopupMenu(popup, flags, 5, 5, 0, owner, nullptr), 103);
    EXPECT_EQ(TrackPopupMenu(popup, flags, 5, 5, 0, owner, nullptr), 0);
    EXPECT_EQ(TrackPopupMenu(popup, flags, 5, 5, 0, owner, nullptr), 0);
    EXPECT_EQ(TrackPopupMenu(popup, flags, 5, 5, 0, owner, nullptr), 0);  // script used up
    const auto shown = platform::headless::menusShown();
    ASSERT_EQ(shown.size(), 4u);
    ASSERT_EQ(shown[0].size(), 3u);  // the separator is no command
    EXPECT_EQ(shown[0][0].text, "Save");
    // Load's greying shows up as disabled in the record.
    EXPECT_FALSE(shown[0][1].enabled);
    EXPECT_TRUE(DestroyMenu(bar));
    EXPECT_FALSE(DestroyMenu(popup));  // went with its menu
}

TEST(MenuPopup, WithoutReturnCmdTheChoiceArrivesAsWmCommand)
{
    const vrtest::OwnedWindow owner(vrtest::makeWindow(WS_POPUP, 0, 0, 10, 10));
    const HMENU bar = contextMenu();
    platform::headless::scriptMenuChoices({101});
    // Without TPM_RETURNCMD the call returns nonzero, and the choice reaches the owner as
    // WM_COMMAND with the id in wParam, delivered when messages are pumped.
    EXPECT_TRUE(TrackPopupMenu(GetSubMenu(bar, 0), 0, 0, 0, 0, owner, nullptr));
    // Cleared after the call, so only messages the pump delivers are examined.
    vrtest::MessageLog::instance().clear();
    vrtest::pumpMessages();
    bool got = false;
    for (const auto& m : vrtest::MessageLog::instance().all())
        got = got || (m.hwnd == owner && m.message == WM_COMMAND && m.wParam == 101);
    EXPECT_TRUE(got);
    EXPECT_EQ(LoadMenuA(nullptr, MAKEINTRESOURCEA(1)), nullptr);  // the resource table has no menus yet
    DestroyMenu(bar);
}

} // namespace
