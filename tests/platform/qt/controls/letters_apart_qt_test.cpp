#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <ostream>
#include <string>

#include "platform/check_box.h"
#include "platform/qt/controls/widget_peer.h"
#include "platform/static_text.h"
#include "platform/text_field.h"
#include "platform/window.h"
#include "support/control_bounds.h"
#include "support/ink_pieces.h"

// Texts that the windows draw live, as a child reads them: "Difficulty:" on the title window,
// "The first card..." beside it. DejaVu Sans joins fi, fl and ff by default, as Andika does;
// the letters must stand apart in every kind of control that shows text.

namespace {

constexpr const char* kLetters = "first off fly";
constexpr int kSize = 40;  // large enough that letters set apart never touch

class LettersWindow : public platform::Window {
 public:
  static LettersWindow& Get() { return platform::WindowInstance<LettersWindow>(); }

  void Layout() override {
    Title("Letters");
    Width(420);
    Height(300);
    HasBackColor(true);
    BackColor(platform::RGB(255, 255, 255));
  }

  void CreateControls() override {
    text = &Add<platform::StaticText>("stText");
    SetBounds(*text, 10, 10, 400, 60);
    text->Text(kLetters);
    text->TextFont("Geneva");
    text->TextSize(kSize);
    box = &Add<platform::CheckBox>("cbBox");
    SetBounds(*box, 10, 80, 400, 60);
    box->Caption(kLetters);
    box->TextFont("Geneva");
    box->TextSize(kSize);
    field = &Add<platform::TextField>("EditField1");
    SetBounds(*field, 10, 150, 400, 100);
    field->Text(kLetters);
    field->TextFont("Geneva");
    field->TextSize(kSize);
  }

  platform::StaticText* text = nullptr;
  platform::CheckBox* box = nullptr;
  platform::TextField* field = nullptr;
};

QWidget* WidgetOf(const platform::Control& control) {
  return static_cast<platform::qt::WidgetPeer*>(control.Peer())->Widget();
}

// Where each kind of control draws its text, away from the box of a check box and the frame of
// a text field.
QRect StaticTextRegion(QWidget* widget) { return widget->rect(); }

QRect CheckBoxCaptionRegion(QWidget* widget) {
  QStyleOptionButton option;
  option.initFrom(widget);
  return widget->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, widget);
}

QRect TextFieldRegion(QWidget* widget) {
  return static_cast<QAbstractScrollArea*>(widget)->viewport()->geometry().adjusted(2, 2, -2, -2);
}

struct ControlCase {
  const char* name;
  platform::Control* (*control)(LettersWindow&);
  QRect (*textRegion)(QWidget*);
};

void PrintTo(const ControlCase& c, std::ostream* out) { *out << c.name; }

class LettersApartQtTest : public testing::TestWithParam<ControlCase> {};

TEST_P(LettersApartQtTest, EveryLetterIsInkOfItsOwn) {
  QWidget* widget = WidgetOf(*GetParam().control(LettersWindow::Get()));
  const QImage shown = widget->grab().toImage();
  EXPECT_EQ(PiecesOfInk(shown, GetParam().textRegion(widget)), PiecesOfInkNeeded(kLetters));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, LettersApartQtTest,
    testing::Values(ControlCase{"StaticText", [](LettersWindow& w) -> platform::Control* { return w.text; },
                                StaticTextRegion},
                    ControlCase{"CheckBox", [](LettersWindow& w) -> platform::Control* { return w.box; },
                                CheckBoxCaptionRegion},
                    ControlCase{"TextField", [](LettersWindow& w) -> platform::Control* { return w.field; },
                                TextFieldRegion}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
