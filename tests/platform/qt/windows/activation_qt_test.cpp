#include <gtest/gtest.h>

#include <QApplication>
#include <QtTest/QTest>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/qt/windows/activation_source.h"
#include "platform/qt/windows/window_peer.h"
#include "platform/window.h"

namespace {

using platform::qt::ActivationSource;
using platform::qt::ActivationSources;

// Stand-ins for the surfaces a compositor names: the window, the menu popped up over it, and a
// second window.
const int kWindow = 1, kPopup = 2, kOther = 3;
const void* const window = &kWindow;
const void* const popup = &kPopup;
const void* const other = &kOther;

// One event of the seat as the compositor reports it, or the program destroying a surface.
struct SeatEvent {
  enum Kind { KeyboardEnter, KeyboardLeave, Key, PointerEnter, PointerLeave, Button, Destroyed } kind;
  const void* surface = nullptr;
  std::uint32_t serial = 0;
};

struct SourceCase {
  std::string name;
  std::vector<SeatEvent> events;
  std::optional<ActivationSource> source;
};

void PrintTo(const SourceCase& source, std::ostream* out) { *out << source.name; }

void Apply(ActivationSources& sources, const SeatEvent& event) {
  switch (event.kind) {
    case SeatEvent::KeyboardEnter:
      return sources.KeyboardEntered(event.surface, event.serial);
    case SeatEvent::KeyboardLeave:
      return sources.KeyboardLeft();
    case SeatEvent::Key:
      return sources.KeyPressed(event.serial);
    case SeatEvent::PointerEnter:
      return sources.PointerEntered(event.surface);
    case SeatEvent::PointerLeave:
      return sources.PointerLeft();
    case SeatEvent::Button:
      return sources.ButtonPressed(event.serial);
    case SeatEvent::Destroyed:
      return sources.Forget(event.surface);
  }
}

class ActivationSourceTest : public ::testing::TestWithParam<SourceCase> {};

TEST_P(ActivationSourceTest, TokenComesFromTheSurfaceWithTheKeyboardAndItsLatestSerial) {
  ActivationSources sources;
  for (const SeatEvent& event : GetParam().events) Apply(sources, event);
  auto source = sources.Source();
  ASSERT_EQ(source.has_value(), GetParam().source.has_value());
  if (source) {
    EXPECT_EQ(source->surface, GetParam().source->surface);
    EXPECT_EQ(source->serial, GetParam().source->serial);
  }
}

using E = SeatEvent;
INSTANTIATE_TEST_SUITE_P(
    SeatHistories, ActivationSourceTest,
    ::testing::Values(SourceCase{"NothingYet", {}, std::nullopt},
                      SourceCase{
                          "KeyboardEntry", {{E::KeyboardEnter, window, 10}}, ActivationSource{window, 10}},
                      // A shortcut: the key pressed in the window.
                      SourceCase{"KeyPressed",
                                 {{E::KeyboardEnter, window, 10}, {E::Key, nullptr, 12}},
                                 ActivationSource{window, 12}},
                      // A menu item chosen with the pointer: the popup had the keyboard and took the clicks;
                      // once it has gone, the window gets the keyboard back, and neither the click on the
                      // item nor the pointer's entry into the window is the source.
                      SourceCase{"MenuChosenWithThePointer",
                                 {{E::KeyboardEnter, window, 10},
                                  {E::PointerEnter, window},
                                  {E::Button, nullptr, 11},
                                  {E::KeyboardLeave},
                                  {E::KeyboardEnter, popup, 13},
                                  {E::PointerEnter, popup},
                                  {E::Button, nullptr, 14},
                                  {E::KeyboardLeave},
                                  {E::KeyboardEnter, window, 16},
                                  {E::PointerEnter, window}},
                                 ActivationSource{window, 16}},
                      // A menu item chosen with the keys: Return in the popup, then the keyboard back.
                      SourceCase{"MenuChosenWithTheKeys",
                                 {{E::KeyboardEnter, popup, 20},
                                  {E::Key, nullptr, 21},
                                  {E::KeyboardLeave},
                                  {E::KeyboardEnter, window, 23}},
                                 ActivationSource{window, 23}},
                      // The window that had the keyboard was hidden (the title window at Play) before the
                      // compositor said so: no source, rather than a surface that is gone.
                      SourceCase{"KeyboardSurfaceDestroyed",
                                 {{E::KeyboardEnter, window, 30}, {E::Destroyed, window}},
                                 std::nullopt},
                      // A key pressed where the program has no focus is not the program's.
                      SourceCase{"KeyWithoutFocus",
                                 {{E::Key, nullptr, 40}, {E::KeyboardEnter, other, 41}},
                                 ActivationSource{other, 41}},
                      // No keyboard (a seat with a pointer only): the pointer's surface with its last press.
                      SourceCase{"PointerOnly",
                                 {{E::PointerEnter, window}, {E::Button, nullptr, 50}},
                                 ActivationSource{window, 50}},
                      SourceCase{"PointerNeverPressed", {{E::PointerEnter, window}}, std::nullopt},
                      SourceCase{"PointerLeft",
                                 {{E::PointerEnter, window}, {E::Button, nullptr, 51}, {E::PointerLeave}},
                                 std::nullopt}),
    [](const auto& info) { return info.param.name; });

// Two plain windows of the program.
class FirstWindow : public platform::Window {
 public:
  static FirstWindow& Get() { return platform::WindowInstance<FirstWindow>(); }
  void Layout() override { Title("First"); }
};
class SecondWindow : public platform::Window {
 public:
  static SecondWindow& Get() { return platform::WindowInstance<SecondWindow>(); }
  void Layout() override { Title("Second"); }
};

QWidget* TopLevelOf(const platform::Window& window) {
  return static_cast<platform::qt::QtWindowPeer*>(window.Peer())->TopLevel();
}

// A window already open behind another, shown again (Preferences chosen while open), asks to be
// the active window: showing a shown window does nothing by itself.
TEST(WindowActivationQtTest, AWindowShownAgainBecomesTheActiveWindow) {
  FirstWindow::Get();
  SecondWindow::Get();
  QWidget* first = TopLevelOf(FirstWindow::Get());
  QWidget* second = TopLevelOf(SecondWindow::Get());
  second->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(second));

  FirstWindow::Get().Show();
  EXPECT_TRUE(QTest::qWaitForWindowActive(first));
  EXPECT_EQ(QApplication::activeWindow(), first);
  platform::windows::CloseAll();
}

}  // namespace
