#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <QtTest/QTest>
#include <memory>

#include "platform/application.h"
#include "platform/backend.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/windows/window_peer.h"
#include "platform/system.h"

namespace {

using platform::MenuItem;

std::unique_ptr<MenuItem> Item(std::unique_ptr<MenuItem> item, const char* name, const char* text,
                               const char* shortcut = "") {
  item->Name(name);
  item->Text(text);
  item->KeyboardShortcut(shortcut);
  item->AutoEnable(true);
  return item;
}

std::shared_ptr<platform::MenuBar> TestMenuBar() {
  auto bar = std::make_shared<platform::MenuBar>();
  auto file = Item(std::make_unique<MenuItem>(), "FileMenu", "&File");
  file->Append(Item(std::make_unique<MenuItem>(), "FileNewGame", "&Begin Again"));
  file->Append(Item(std::make_unique<MenuItem>(), "FileUnanswered", "Nobody Answers"));
  file->Append(Item(std::make_unique<platform::QuitMenuItem>(), "FileQuit", "&Quit", "Cmd+Q"));
  auto help = Item(std::make_unique<MenuItem>(), "HelpMenu", "Help");
  help->Append(Item(std::make_unique<platform::AppleMenuItem>(), "HelpAbout", "&About", "Cmd+H"));
  help->Append(Item(std::make_unique<platform::PrefsMenuItem>(), "HelpPreferences", "&Preferences..."));
  bar->Append(std::move(file));
  bar->Append(std::move(help));
  return bar;
}

// A window like the title window: the shared menu bar and no close box.
class MenuWindow : public platform::Window {
 public:
  static MenuWindow& Get() { return platform::WindowInstance<MenuWindow>(); }
  void Layout() override {
    MenuBar(bar);
    CloseButton(false);
    Width(200);
    Height(100);
  }
  void AddMenuHandlers() override {
    AddMenuHandler("FileNewGame", [this] {
      ++newGames;
      return true;
    });
  }
  static inline std::shared_ptr<platform::MenuBar> bar;
  int newGames = 0;
};

// A window like About or Help: the shared menu bar, where Begin Again means nothing.
class InfoWindow : public platform::Window {
 public:
  static InfoWindow& Get() { return platform::WindowInstance<InfoWindow>(); }
  void Layout() override {
    MenuBar(MenuWindow::bar);
    Width(150);
    Height(80);
  }
  void Event_EnableMenuItems() override { MenuBar()->Find("FileNewGame")->Enabled(false); }
};

QWidget* TopLevelOf(const platform::Window& window) {
  return static_cast<platform::qt::QtWindowPeer*>(window.Peer())->TopLevel();
}

// Makes the window active as the window manager would, and waits until Qt has said so.
bool Activate(const platform::Window& window) {
  QWidget* widget = TopLevelOf(window);
  widget->activateWindow();
  return QTest::qWaitForWindowActive(widget) && QApplication::activeWindow() == widget;
}

class QtMenusTest : public ::testing::Test {
 protected:
  void SetUp() override { MenuWindow::bar = TestMenuBar(); }
  void TearDown() override {
    platform::windows::CloseAll();
    MenuWindow::bar.reset();
  }
  platform::qt::QtMenus& Menus() {
    return static_cast<platform::qt::QtBackend&>(platform::CurrentBackend()).Menus();
  }
};

TEST_F(QtMenusTest, ItemReachesItsHandlerThroughItsAction) {
  auto& window = MenuWindow::Get();
  QAction* action = Menus().ActionNamed("FileNewGame");
  ASSERT_NE(action, nullptr);
  action->trigger();
  EXPECT_EQ(window.newGames, 1);
}

TEST_F(QtMenusTest, ItemsShowTheirStateShortcutsAndRoles) {
  auto& window = MenuWindow::Get();
  QMenuBar* bar = static_cast<platform::qt::QtWindowPeer*>(window.Peer())->TopLevel()->MenuBar();
  ASSERT_EQ(bar->actions().size(), 2);
  EXPECT_EQ(bar->actions()[0]->text(), "&File");

  EXPECT_TRUE(Menus().ActionNamed("FileNewGame")->isEnabled());
  EXPECT_FALSE(Menus().ActionNamed("FileUnanswered")->isEnabled());  // no handler answers it
  EXPECT_EQ(Menus().ActionNamed("FileQuit")->shortcut(), QKeySequence("Ctrl+Q"));
  EXPECT_EQ(Menus().ActionNamed("HelpAbout")->shortcut(), QKeySequence("Ctrl+H"));
  EXPECT_EQ(Menus().ActionNamed("FileQuit")->menuRole(), QAction::QuitRole);
  EXPECT_EQ(Menus().ActionNamed("HelpAbout")->menuRole(), QAction::AboutRole);
  EXPECT_EQ(Menus().ActionNamed("HelpPreferences")->menuRole(), QAction::PreferencesRole);
}

TEST_F(QtMenusTest, QuitShortcutClosesAWindowWithoutCloseBox) {
  QWidget* widget = static_cast<platform::qt::QtWindowPeer*>(MenuWindow::Get().Peer())->TopLevel();
  QApplication::setActiveWindow(widget);
  ASSERT_TRUE(QTest::qWaitForWindowActive(widget));
  QTest::keyClick(widget, Qt::Key_Q, Qt::ControlModifier);
  for (int i = 0; i < 100 && !platform::windows::Open().empty(); ++i) platform::DoBackgroundTasks();
  EXPECT_TRUE(platform::windows::Open().empty());
  // A quit before the main loop runs ends the loop as it starts, and is then spent.
  QObject guard;  // so that a quit that was lost fails the test instead of hanging it
  QTimer::singleShot(10000, &guard, [] { QCoreApplication::exit(2); });
  EXPECT_EQ(platform::RunEventLoop(), 0);
}

// The window brought to the front on the desktop, not the one shown last, answers the
// menus: a game window clicked to the front over a window where Begin Again is off, and
// such a window clicked to the front over the game.
TEST_F(QtMenusTest, MenusFollowTheWindowTheDesktopActivates) {
  for (bool gameOpensFirst : {true, false}) {
    SCOPED_TRACE(gameOpensFirst ? "the game clicked to the front" : "the other window clicked to the front");
    platform::Window& first =
        gameOpensFirst ? static_cast<platform::Window&>(MenuWindow::Get()) : InfoWindow::Get();
    platform::Window& last =
        gameOpensFirst ? static_cast<platform::Window&>(InfoWindow::Get()) : MenuWindow::Get();
    MenuWindow& game = MenuWindow::Get();
    ASSERT_TRUE(Activate(last));  // as the window manager does with a window just shown
    ASSERT_TRUE(Activate(first));

    EXPECT_EQ(platform::windows::Front(), &first);
    QAction* beginAgain = Menus().ActionNamed("FileNewGame");
    EXPECT_EQ(beginAgain->isEnabled(), gameOpensFirst);
    beginAgain->trigger();
    EXPECT_EQ(game.newGames, gameOpensFirst ? 1 : 0);
    platform::windows::CloseAll();
  }
}

}  // namespace
