/*
 * Checks what the Qt peers show: timers measured against a real clock, a static text's colour
 * counted in painted pixels, and the cursor shape on each kind of widget. Every case uses one
 * shared PeersWindow, which holds a canvas, a static text and a timer. The timer's action counts
 * ticks and notes when the first came, measured from the window's clock. The timer test therefore
 * starts that clock just before arming the timer. The cursor cases set the window's and both
 * controls' cursors on every run, so no case depends on the one before it.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QtTest/QTest>
#include <optional>
#include <ostream>
#include <string>

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/cursor.h"
#include "platform/qt/controls/widget_peer.h"
#include "platform/qt/windows/window_peer.h"
#include "platform/static_text.h"
#include "platform/timer.h"
#include "support/control_bounds.h"
#include "support/painted_pixels.h"

// What the Qt peers put out, as the user meets it: timers ticking in real time, texts painted
// in their colours, the cursor over each kind of control.

namespace {

using platform::Cursor;
using platform::qt::QtWindowPeer;
using platform::qt::WidgetPeer;

// Only valid when the control's peer is a Qt WidgetPeer.
QWidget* WidgetOf(const platform::Control& control) {
  return static_cast<WidgetPeer*>(control.Peer())->Widget();
}
// The window's content widget, on which a cursor set for the window itself appears.
QWidget* ContentOf(const platform::Window& window) {
  return static_cast<QtWindowPeer*>(window.Peer())->Content();
}

class PeersWindow : public platform::Window {
 public:
  static PeersWindow& Get() { return platform::WindowInstance<PeersWindow>(); }

  void Layout() override {
    Title("Peers");
    Width(300);
    Height(200);
    // Darker than every text below, so that each shows against it.
    HasBackColor(true);
    BackColor(platform::RGB(40, 60, 40));
  }

  void CreateControls() override {
    picture = &Add<platform::Canvas>("cvPicture");
    SetBounds(*picture, 10, 10, 64, 64);
    text = &Add<platform::StaticText>("stText");
    SetBounds(*text, 100, 10, 150, 40);
    text->Text("Play!");
    text->TextFont("Geneva");
    text->TextSize(28);
    text->Bold(true);
    timer = &Add<platform::Timer>("tmrTicks");
    // The post-increment makes the condition true only on the first tick, so firstTick holds that
    // tick's time since clock.start().
    timer->Action = [this] {
      if (ticks++ == 0) firstTick = clock.elapsed();
    };
  }

  platform::Canvas* picture = nullptr;
  platform::StaticText* text = nullptr;
  platform::Timer* timer = nullptr;
  QElapsedTimer clock;
  int ticks = 0;
  // Stays -1 until the first tick; the test asserts at least one tick before reading it.
  qint64 firstTick = -1;
};

// --- Timers keep real time -------------------------------------------------------------

struct TimerCase {
  int mode;    // a platform::Timer mode
  int period;  // milliseconds
};

// Used by googletest to name the case in failure messages, for example "repeating every 250 ms".
void PrintTo(const TimerCase& c, std::ostream* out) {
  *out << (c.mode == platform::Timer::ModeSingle ? "single" : "repeating") << " every " << c.period << " ms";
}

class TimerRealTimeQtTest : public ::testing::TestWithParam<TimerCase> {};

// Counted over a second of real time. A busy machine may drop a repeating timer's ticks but
// never adds any, so the ticks are bounded above by the time watched and only loosely below.
TEST_P(TimerRealTimeQtTest, TicksNoFasterThanItsPeriodInRealTime) {
  const TimerCase c = GetParam();
  PeersWindow& window = PeersWindow::Get();
  // The period is set before the mode, so the timer is armed with the period under test.
  window.timer->Period(c.period);
  window.clock.start();
  window.timer->Mode(c.mode);
  while (window.clock.elapsed() < 1000) QTest::qWait(5);
  const qint64 watched = window.clock.elapsed();
  // Turned off before checking, so it does not tick on into later cases.
  window.timer->Mode(platform::Timer::ModeOff);

  ASSERT_GE(window.ticks, 1) << "never ticked in " << watched << " ms";
  // Allows 2 ms for timer rounding: with a 400 ms period the first tick must come no earlier than
  // 398 ms.
  EXPECT_GE(window.firstTick, c.period - 2) << "the first tick came early";
  if (c.mode == platform::Timer::ModeSingle) {
    EXPECT_EQ(window.ticks, 1);
  } else {
    // Integer division: watched 1003 ms at period 250 allows at most 5 ticks and requires at least
    // 1; at period 100 it allows 11 and requires 2.
    EXPECT_LE(window.ticks, watched / c.period + 1) << "in " << watched << " ms";
    EXPECT_GE(window.ticks, watched / c.period / 4) << "in " << watched << " ms";
  }
}

INSTANTIATE_TEST_SUITE_P(Timers, TimerRealTimeQtTest,
                         ::testing::Values(TimerCase{platform::Timer::ModeMultiple, 100},
                                           TimerCase{platform::Timer::ModeMultiple, 250},
                                           TimerCase{platform::Timer::ModeSingle, 400}),
                         [](const auto& info) {
                           // Gives case names such as "Repeating100ms" and "Single400ms".
                           return std::string(info.param.mode == platform::Timer::ModeSingle ? "Single"
                                                                                             : "Repeating") +
                                  std::to_string(info.param.period) + "ms";
                         });

// --- Texts are painted in their colours ----------------------------------------------------

struct ColourCase {
  const char* name;
  platform::Color colour;
};

// Each channel is cast to int so that it prints as a number.
void PrintTo(const ColourCase& c, std::ostream* out) {
  *out << c.name << " (" << int(c.colour.red) << "," << int(c.colour.green) << "," << int(c.colour.blue)
       << ")";
}

class TextColourQtTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(TextColourQtTest, ATextIsPaintedInItsColour) {
  PeersWindow& window = PeersWindow::Get();
  window.text->TextColor(GetParam().colour);
  // Refreshed so that the text is repainted in the new colour before its pixels are counted.
  window.text->Refresh();
  // At least 30 pixels must be exactly the asked colour, which the bold 28-point text on a darker
  // background is expected to give.
  EXPECT_GE(PixelsOfColour(*window.text, GetParam().colour), 30);
}

INSTANTIATE_TEST_SUITE_P(Colours, TextColourQtTest,
                         ::testing::Values(ColourCase{"White", platform::RGB(255, 255, 255)},
                                           ColourCase{"Grey", platform::RGB(150, 150, 150)},
                                           ColourCase{"Blue", platform::RGB(0, 0, 255)},
                                           ColourCase{"Red", platform::RGB(255, 0, 0)}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The cursor over each kind of control ------------------------------------------------

enum class Over { Picture, Text, Window };

struct CursorCase {
  const char* name;
  Over over;
  // Per-case meaning: nullopt leaves the cursor unset.
  std::optional<Cursor> own;     // the control's (or, over the window, the window's)
  std::optional<Cursor> window;  // the window's, behind a control
  Qt::CursorShape shown;
};

void PrintTo(const CursorCase& c, std::ostream* out) { *out << c.name; }

class CursorQtTest : public ::testing::TestWithParam<CursorCase> {};

// Comparing names rather than enum values makes a failure read as "arrow" or "finger"; any other
// shape prints its number.
std::string ShapeName(Qt::CursorShape shape) {
  switch (shape) {
    case Qt::ArrowCursor:
      return "arrow";
    case Qt::PointingHandCursor:
      return "finger";
    default:
      return "shape " + std::to_string(shape);
  }
}

TEST_P(CursorQtTest, TheCursorOverTheControlHasItsShape) {
  const CursorCase c = GetParam();
  PeersWindow& window = PeersWindow::Get();
  // When the window itself is under test it takes the case's own cursor; otherwise it takes the
  // cursor set behind a control.
  window.MouseCursor(c.over == Over::Window ? c.own : c.window);
  // Controls not under test are reset to no cursor, so cursors from earlier cases do not linger.
  window.picture->MouseCursor(c.over == Over::Picture ? c.own : std::nullopt);
  window.text->MouseCursor(c.over == Over::Text ? c.own : std::nullopt);
  // ArrowOverALink expects the control's arrow to win over the window's finger;
  // WindowsFingerOverACard expects an unset control to show the window's finger; NoCursorSet
  // expects the arrow.
  QWidget* under = c.over == Over::Picture ? WidgetOf(*window.picture)
                   : c.over == Over::Text  ? WidgetOf(*window.text)
                                           : ContentOf(window);
  EXPECT_EQ(ShapeName(under->cursor().shape()), ShapeName(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, CursorQtTest,
    ::testing::Values(CursorCase{"FingerOverAPicture", Over::Picture, Cursor::FingerPointer, std::nullopt,
                                 Qt::PointingHandCursor},
                      CursorCase{"ArrowOverAPicture", Over::Picture, Cursor::StandardPointer, std::nullopt,
                                 Qt::ArrowCursor},
                      CursorCase{"FingerOverALink", Over::Text, Cursor::FingerPointer, std::nullopt,
                                 Qt::PointingHandCursor},
                      CursorCase{"ArrowOverALink", Over::Text, Cursor::StandardPointer, Cursor::FingerPointer,
                                 Qt::ArrowCursor},
                      CursorCase{"WindowsFingerOverACard", Over::Picture, std::nullopt, Cursor::FingerPointer,
                                 Qt::PointingHandCursor},
                      CursorCase{"FingerOverTheWindow", Over::Window, Cursor::FingerPointer, std::nullopt,
                                 Qt::PointingHandCursor},
                      CursorCase{"ArrowOverTheWindow", Over::Window, Cursor::StandardPointer, std::nullopt,
                                 Qt::ArrowCursor},
                      CursorCase{"NoCursorSet", Over::Window, std::nullopt, std::nullopt, Qt::ArrowCursor}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
