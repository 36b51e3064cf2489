/*
 * Checks the About and Help windows on the Qt backend through real widgets: their geometry and
 * fonts, the read-only help text, topic links clicked through the window system, and the web link
 * reaching either a registered URL handler or a script named xdg-open placed first on PATH.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextEdit>
#include <QtTest/QTest>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/application.h"
#include "platform/qt/controls/static_text_widget.h"
#include "platform/qt/controls/widget_peer.h"
#include "shell/shell_qt_fixture.h"
#include "windows/wAbout.h"
#include "windows/wHelp.h"

namespace {

using platform::qt::WidgetPeer;

// The cast takes every control's peer to be a WidgetPeer, so this helper only works with Qt peers.
QWidget* WidgetOf(const platform::Control& control) { return static_cast<WidgetPeer*>(control.Peer())->Widget(); }

QTextEdit* EditOf(wHelp& help) { return static_cast<QTextEdit*>(WidgetOf(help.EditField1())); }

// Through the window, as the window system delivers a click.
void Click(QWidget* widget) {
  // The widget's centre is mapped into window coordinates and the click is sent to the window
  // handle, so the window system's routing decides which widget receives it.
  QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                    widget->mapTo(widget->window(), QPoint(widget->width() / 2, widget->height() / 2)));
}

class AboutHelpQtTest : public ShellQtFixture {
 protected:
  wAbout& OpenAbout() {
    EXPECT_TRUE(platform::ChooseMenuItem("HelpAboutQVRoraduDodazizuVozi"));
    return wAbout::Get();
  }
  wHelp& OpenHelp() {
    EXPECT_TRUE(platform::ChooseMenuItem("HelpQVRoraduDodazizuVoziHelp"));
    return wHelp::Get();
  }
};

// The size, title, boxes and place of both windows are checked with every window's in
// window_design_qt_test.cpp.
TEST_F(AboutHelpQtTest, TheAboutWindowsPicturesAndTextsAreInPlace) {
  wAbout& about = OpenAbout();
  struct Place {
    platform::Control& control;
    QRect rect;
  };
  const Place places[] = {
      {about.stDevelopedBy(), QRect(22, 131, 421, 20)}, {about.stIllustratedBy(), QRect(22, 149, 421, 20)},
      {about.stCopyright(), QRect(22, 276, 492, 33)},   {about.Canvas1(), QRect(9, 3, 130, 132)},
      {about.Canvas2(), QRect(134, 9, 380, 58)},        {about.stTitle(), QRect(151, 65, 360, 60)},
      {about.stMusic(), QRect(22, 171, 512, 31)},       {about.stSound(), QRect(22, 201, 512, 43)},
      {about.stProhibited(), QRect(22, 245, 512, 31)},
  };
  // Geometry is relative to each widget's parent; the control's name is streamed so that failures
  // can be told apart.
  for (const Place& place : places) EXPECT_EQ(WidgetOf(place.control)->geometry(), place.rect) << place.control.Name();

  QFont title = static_cast<platform::qt::StaticTextWidget*>(WidgetOf(about.stTitle()))->TextFont();
  EXPECT_TRUE(title.bold());
  EXPECT_EQ(title.pixelSize(), 18);
}

TEST_F(AboutHelpQtTest, TheHelpWindowsFieldLinksAndPictureAreInPlace) {
  wHelp& help = OpenHelp();

  struct Place {
    const char* name;
    QRect rect;
  };
  const Place places[] = {
      {"EditField1", QRect(201, 8, 493, 461)},  {"StaticText1", QRect(201, 473, 493, 20)},
      {"StaticText2", QRect(20, 32, 175, 20)},  {"StaticText3", QRect(20, 62, 175, 20)},
      {"StaticText4", QRect(20, 92, 175, 20)},  {"StaticText5", QRect(20, 122, 175, 20)},
      {"StaticText7", QRect(20, 182, 175, 20)}, {"StaticText8", QRect(20, 212, 175, 20)},
      {"StaticText9", QRect(20, 242, 175, 20)}, {"Canvas1", QRect(20, 276, 130, 195)},
  };
  for (const Place& place : places) EXPECT_EQ(WidgetOf(*help.Find(place.name))->geometry(), place.rect) << place.name;

  QTextEdit* edit = EditOf(help);
  EXPECT_TRUE(edit->isReadOnly());
  // Equality with the introduction alone would pass on two empty strings, hence the non-empty
  // check below.
  EXPECT_EQ(edit->toPlainText().toStdString(), ReadMeFirst0());
  EXPECT_FALSE(edit->toPlainText().isEmpty());
  EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_NE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(AboutHelpQtTest, TypingIntoTheHelpTextChangesNothing) {
  wHelp& help = OpenHelp();
  QTextEdit* edit = EditOf(help);
  const QString shown = edit->toPlainText();
  edit->setFocus();
  QTest::keyClicks(edit, "typed");
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClick(edit, Qt::Key_Delete);
  EXPECT_EQ(edit->toPlainText(), shown);
  // The control's text is compared too, so a change kept only in the widget or only in the control
  // would fail.
  EXPECT_EQ(QString::fromStdString(help.EditField1().Text()), shown);
}

TEST_F(AboutHelpQtTest, AClickOnATopicLinkShowsItsText) {
  wHelp& help = OpenHelp();
  Click(WidgetOf(help.Link("StaticText3")));
  EXPECT_EQ(EditOf(help)->toPlainText().toStdString(), ReadMeFirstMac2());
  // Guards the check above: if both texts were equal, the click would prove nothing.
  EXPECT_NE(ReadMeFirstMac2(), ReadMeFirst0());
}

// A stand-in for the desktop's opener, first on PATH, that writes down what it was given.
class FakeOpener {
 public:
  FakeOpener() {
    record_ = folder_.filePath("opened");
    QFile script(folder_.filePath("xdg-open"));
    script.open(QIODevice::WriteOnly);
    script.write(("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + record_.toStdString() + "'\n").c_str());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const char* path = std::getenv("PATH");
    // Whether PATH was set at all is kept, so the destructor can unset it rather than leave it
    // empty.
    if (path) savedPath_ = path;
    setenv("PATH", (folder_.path().toStdString() + ":" + savedPath_.value_or("")).c_str(), 1);
  }
  ~FakeOpener() {
    if (savedPath_)
      setenv("PATH", savedPath_->c_str(), 1);
    else
      unsetenv("PATH");
  }
  // What the opener was given, once it has run; empty when it never ran.
  std::string Opened() const {
    (void)QTest::qWaitFor([&] { return QFileInfo(record_).size() > 0; }, 3000);
    // The opener runs as a separate process, so the wait above gives it up to three seconds to
    // write before the file is read.
    QFile file(record_);
    if (!file.open(QIODevice::ReadOnly)) return "";
    return file.readAll().toStdString();
  }

 private:
  // Members are destroyed after the destructor body, so PATH is restored before this folder and
  // its script are removed.
  QTemporaryDir folder_;
  QString record_;
  std::optional<std::string> savedPath_;
};

// A handler registered for the scheme takes the address in place of the platform's opener:
// the click reaches the desktop services with the one configured address and nothing else.
TEST_F(AboutHelpQtTest, AClickOnTheWebLinkHandsOnlyTheProductAddressToTheDesktop) {
  QTextBrowser receiver;
  receiver.setOpenLinks(false);
  // For https URLs, QDesktopServices now calls the receiver's setSource slot, whose source() then
  // holds the address it was passed.
  QDesktopServices::setUrlHandler("https", &receiver, "setSource");
  wHelp& help = OpenHelp();
  const QString shown = EditOf(help)->toPlainText();
  Click(WidgetOf(help.StaticText1()));
  // The handler is removed right after the click and before the expectations, because the receiver
  // lives only in this test.
  QDesktopServices::unsetUrlHandler("https");
  EXPECT_EQ(receiver.source().toString().toStdString(), PRODUCT_WEB_ADDRESS);
  EXPECT_EQ(EditOf(help)->toPlainText(), shown);
}

TEST_F(AboutHelpQtTest, AClickOnTheWebLinkReachesTheDesktopsOpener) {
  FakeOpener opener;
  wHelp& help = OpenHelp();
  Click(WidgetOf(help.StaticText1()));
  // printf adds a newline after each argument, so exactly one argument gives the address followed
  // by one newline.
  EXPECT_EQ(opener.Opened(), std::string(PRODUCT_WEB_ADDRESS) + "\n");
}

}  // namespace
