/*
 * Checks the menu bar that MenuBar1 builds. It must hold two menus and five items in a fixed
 * order, each with its kind, caption and shortcut. Get must hand back one shared bar until Release
 * drops it. MenuItemNamed must throw NilObjectException for an unknown name or a null bar. RowsOf
 * flattens the bar into the same Row shape as the expected table, so the two can be compared entry
 * by entry.
 */
#include "shell/menu_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/menu.h"
#include "support/sim_fixture.h"

namespace {

using Kind = platform::MenuItem::Kind;

struct Row {
  std::string menu;
  std::string name;
  Kind kind;
  std::string text;
  std::string shortcut;
};

// Top-level menus carry an empty menu field, and each item names the menu that holds it. The order
// is each menu followed by its items, which is the same order RowsOf walks.
const std::vector<Row> kRows = {
    {"", "FileMenu", Kind::Plain, "&File", ""},
    {"FileMenu", "FileNewGame", Kind::Plain, "&Begin Again", ""},
    {"FileMenu", "FileQuit", Kind::Quit, "&Quit", "Cmd+Q"},
    {"", "HelpMenu", Kind::Plain, "Help", ""},
    {"HelpMenu", "HelpQVRoraduDodazizuVoziHelp", Kind::Plain, "QV Vader Azava Zezu &Help", "Cmd+H"},
    {"HelpMenu", "HelpAboutQVRoraduDodazizuVozi", Kind::Apple, "&About QV Vader Azava Zezu", ""},
    {"HelpMenu", "HelpPreferences", Kind::Prefs, "&Preferences...", ""},
};

// Walks the bar in order: each menu, then its items.
std::vector<Row> RowsOf(const platform::MenuItem& bar) {
  std::vector<Row> rows;
  for (int m = 0; m < bar.Count(); ++m) {
    const auto& menu = bar.Item(m);
    rows.push_back({"", menu.Name(), menu.kind(), menu.Text(), menu.KeyboardShortcut()});
    for (int i = 0; i < menu.Count(); ++i) {
      const auto& item = menu.Item(i);
      rows.push_back({menu.Name(), item.Name(), item.kind(), item.Text(), item.KeyboardShortcut()});
    }
  }
  return rows;
}

class MenuBarTest : public SimFixture {};

TEST_F(MenuBarTest, HoldsTheSevenRowsInOrderWithTheirKindsTextsAndShortcuts) {
  auto rows = RowsOf(*MenuBar1::Get());
  ASSERT_EQ(rows.size(), kRows.size());
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    SCOPED_TRACE(kRows[i].name);
    EXPECT_EQ(rows[i].menu, kRows[i].menu);
    EXPECT_EQ(rows[i].name, kRows[i].name);
    EXPECT_EQ(rows[i].kind, kRows[i].kind);
    EXPECT_EQ(rows[i].text, kRows[i].text);
    EXPECT_EQ(rows[i].shortcut, kRows[i].shortcut);
    // Every row, the two menus included, must also have auto-enable set.
    EXPECT_TRUE(MenuItemNamed(MenuBar1::Get(), kRows[i].name).AutoEnable());
  }
}

TEST_F(MenuBarTest, IsBuiltOnceAndSharedUntilReleased) {
  auto first = MenuBar1::Get();
  EXPECT_EQ(MenuBar1::Get(), first);
  MenuBar1::Release();
  // Once released, the next Get builds a new bar, so the test expects a pointer different from the
  // first one.
  EXPECT_NE(MenuBar1::Get(), first);
}

TEST_F(MenuBarTest, AnUnknownItemNameRaisesTheNilObjectError) {
  EXPECT_THROW(MenuItemNamed(MenuBar1::Get(), "FileSave"), platform::NilObjectException);
  EXPECT_THROW(MenuItemNamed(nullptr, "FileQuit"), platform::NilObjectException);
}

}  // namespace
