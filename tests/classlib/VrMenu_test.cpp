// VrMenu: building a menu, tracking its first submenu for the owner window,
// and the quiet answers without a menu or an owner.
#include <gtest/gtest.h>

#include "platform/backend.h"
#include "vr/VrMenu.h"
#include "vr/VrWindow.h"

namespace {

// The fixture's teardown clears the scripted menu choices and the record of shown menus, so a
// script or record left by one test cannot change what the next one sees.
class VrMenuTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        platform::headless::scriptMenuChoices({});
        platform::headless::clearMenusShown();
    }
};

TEST_F(VrMenuTest, TrackShowsTheFirstSubmenuForTheOwnerAndReturnsTheChoice)
{
    VrDummyWindow owner(nullptr, "owner");
    ASSERT_TRUE(owner.create());
    VrMenu menu;
    ASSERT_TRUE(menu.create());
    HMENU popup = CreatePopupMenu();
    AppendMenuA(popup, MF_STRING, 41, "first");
    AppendMenuA(popup, MF_STRING, 42, "second");
    AppendMenuA(popup, MF_STRING, 43, "third");
    ASSERT_TRUE(menu.appendPopup(popup, "popup"));
    ASSERT_TRUE(menu.append(50, "top item", MF_STRING));
    EXPECT_EQ(GetMenuItemCount(menu.handle), 2);

    // No owner yet: nothing is shown.
    platform::headless::clearMenusShown();
    // Until an owner is set, track answers 0 and shows nothing, even though the menu already holds
    // a popup and an item.
    EXPECT_EQ(menu.track(5, 5, TPM_RETURNCMD, nullptr), 0);
    EXPECT_TRUE(platform::headless::menusShown().empty());

    menu.setOwner(&owner);
    // Position 1 is the item appended after the popup, so only the popup at position 0 is left.
    ASSERT_TRUE(menu.remove(1, MF_BYPOSITION));  // the top item goes, the popup stays
    EXPECT_EQ(GetMenuItemCount(menu.handle), 1);
    // The headless backend answers the next shown menu with id 42, which track returns because of
    // TPM_RETURNCMD.
    platform::headless::scriptMenuChoices({42});
    EXPECT_EQ(menu.track(5, 5, TPM_RETURNCMD, nullptr), 42);
    const auto shown = platform::headless::menusShown();
    ASSERT_EQ(shown.size(), 1u);
    // Three entries whose third id is 43 means the popup's own items were shown, not the one-entry
    // top menu.
    ASSERT_EQ(shown[0].size(), 3u);
    EXPECT_EQ(shown[0][2].id, 43u);
}

TEST_F(VrMenuTest, WithoutAMenuEveryOperationAnswersZero)
{
    VrDummyWindow owner(nullptr, "owner");
    ASSERT_TRUE(owner.create());
    VrMenu menu;
    // Id 300 fails to load, yet the owner is still recorded and the handle stays null.
    EXPECT_FALSE(menu.loadFor(&owner, 300));  // the program has no such menu
    EXPECT_EQ(menu.handle, nullptr);
    EXPECT_EQ(menu.owner, &owner);
    EXPECT_FALSE(menu.append(1, "x", MF_STRING));
    EXPECT_FALSE(menu.remove(0, MF_BYPOSITION));
    EXPECT_EQ(menu.track(0, 0, TPM_RETURNCMD, nullptr), 0);
}

TEST_F(VrMenuTest, EveryCreateOrLoadDestroysThePreviousMenu)
{
    VrMenu menu;
    ASSERT_TRUE(menu.create());
    const HMENU first = menu.handle;
    ASSERT_TRUE(menu.create());
    EXPECT_NE(menu.handle, first);
    // DestroyMenu failing on the old handle shows that the second create already destroyed it.
    EXPECT_FALSE(DestroyMenu(first));
    const HMENU second = menu.handle;
    // A failed load still destroys the menu before it and leaves the handle null.
    EXPECT_FALSE(menu.load("NOSUCHMENU"));
    EXPECT_EQ(menu.handle, nullptr);
    EXPECT_FALSE(DestroyMenu(second));
}

} // namespace
