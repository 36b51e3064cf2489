// What the Help window's links do: a topic link puts its help text into the field, the web
// link opens the product's page, and every link shows the pointing finger while the mouse
// is over it.
#include "windows/wHelp.h"

#include <string_view>

#include "assets/assets.h"
#include "platform/system.h"

namespace {

// The member pointers of one link's four mouse handlers, keyed by control name, so that one loop
// in ConnectLinkHandlers can wire any link CreateControls0 makes.
struct LinkHandlers {
  std::string_view name;
  bool (wHelp::*mouseDown)(int, int);
  void (wHelp::*mouseUp)(int, int);
  void (wHelp::*mouseEnter)();
  void (wHelp::*mouseExit)();
};

// There is no StaticText6 row, matching kTopicLinks. A control whose name is not listed here gets
// no handlers from ConnectLinkHandlers.
const LinkHandlers kLinkHandlers[] = {
    {"StaticText1", &wHelp::StaticText1_MouseDown, &wHelp::StaticText1_MouseUp, &wHelp::StaticText1_MouseEnter,
     &wHelp::StaticText1_MouseExit},
    {"StaticText2", &wHelp::StaticText2_MouseDown, &wHelp::StaticText2_MouseUp, &wHelp::StaticText2_MouseEnter,
     &wHelp::StaticText2_MouseExit},
    {"StaticText3", &wHelp::StaticText3_MouseDown, &wHelp::StaticText3_MouseUp, &wHelp::StaticText3_MouseEnter,
     &wHelp::StaticText3_MouseExit},
    {"StaticText4", &wHelp::StaticText4_MouseDown, &wHelp::StaticText4_MouseUp, &wHelp::StaticText4_MouseEnter,
     &wHelp::StaticText4_MouseExit},
    {"StaticText5", &wHelp::StaticText5_MouseDown, &wHelp::StaticText5_MouseUp, &wHelp::StaticText5_MouseEnter,
     &wHelp::StaticText5_MouseExit},
    {"StaticText7", &wHelp::StaticText7_MouseDown, &wHelp::StaticText7_MouseUp, &wHelp::StaticText7_MouseEnter,
     &wHelp::StaticText7_MouseExit},
    {"StaticText8", &wHelp::StaticText8_MouseDown, &wHelp::StaticText8_MouseUp, &wHelp::StaticText8_MouseEnter,
     &wHelp::StaticText8_MouseExit},
    {"StaticText9", &wHelp::StaticText9_MouseDown, &wHelp::StaticText9_MouseUp, &wHelp::StaticText9_MouseEnter,
     &wHelp::StaticText9_MouseExit},
};

}  // namespace

// Scans the whole table and installs every row whose name equals the link's name. If a name were
// listed twice, the last row would win; if it is not listed, the link's handlers are left as they
// were.
void wHelp::ConnectLinkHandlers(platform::StaticText& link) {
  for (const LinkHandlers& handlers : kLinkHandlers) {
    if (handlers.name != link.Name()) continue;
    // Each lambda captures this and one member pointer, so the handlers call into this window
    // object and depend on it still existing when the mouse event arrives.
    link.MouseDown = [this, down = handlers.mouseDown](int x, int y) { return (this->*down)(x, y); };
    link.MouseUp = [this, up = handlers.mouseUp](int x, int y) { (this->*up)(x, y); };
    link.MouseEnter = [this, enter = handlers.mouseEnter] { (this->*enter)(); };
    link.MouseExit = [this, leave = handlers.mouseExit] { (this->*leave)(); };
  }
}

// A press on a link always asks for its release, wherever the button comes up.
bool wHelp::StaticText1_MouseDown(int, int) { return true; }
// Only the one configured address ever reaches the desktop's opener.
void wHelp::StaticText1_MouseUp(int, int) { platform::ShowURL(PRODUCT_WEB_ADDRESS); }
// Enter and exit come in pairs, so the finger shows while the mouse is over the link and the arrow
// comes back when it leaves.
void wHelp::StaticText1_MouseEnter() { PointingFingerOver("StaticText1"); }
void wHelp::StaticText1_MouseExit() { ArrowOver("StaticText1"); }

void wHelp::StaticText2_MouseEnter() { PointingFingerOver("StaticText2"); }
void wHelp::StaticText2_MouseExit() { ArrowOver("StaticText2"); }
bool wHelp::StaticText2_MouseDown(int, int) { return true; }
// The topic changes on release, not on press. The asset numbers do not follow the control numbers:
// StaticText7 shows ReadMeFirstMac6 and StaticText8 shows ReadMeFirst7.
void wHelp::StaticText2_MouseUp(int, int) { ShowTopic(ReadMeFirstMac1()); }

void wHelp::StaticText3_MouseEnter() { PointingFingerOver("StaticText3"); }
void wHelp::StaticText3_MouseExit() { ArrowOver("StaticText3"); }
bool wHelp::StaticText3_MouseDown(int, int) { return true; }
void wHelp::StaticText3_MouseUp(int, int) { ShowTopic(ReadMeFirstMac2()); }

void wHelp::StaticText4_MouseEnter() { PointingFingerOver("StaticText4"); }
void wHelp::StaticText4_MouseExit() { ArrowOver("StaticText4"); }
bool wHelp::StaticText4_MouseDown(int, int) { return true; }
void wHelp::StaticText4_MouseUp(int, int) { ShowTopic(ReadMeFirstMac3()); }

void wHelp::StaticText5_MouseEnter() { PointingFingerOver("StaticText5"); }
void wHelp::StaticText5_MouseExit() { ArrowOver("StaticText5"); }
bool wHelp::StaticText5_MouseDown(int, int) { return true; }
void wHelp::StaticText5_MouseUp(int, int) { ShowTopic(ReadMeFirstMac4()); }

void wHelp::StaticText7_MouseEnter() { PointingFingerOver("StaticText7"); }
bool wHelp::StaticText7_MouseDown(int, int) { return true; }
void wHelp::StaticText7_MouseUp(int, int) { ShowTopic(ReadMeFirstMac6()); }
void wHelp::StaticText7_MouseExit() { ArrowOver("StaticText7"); }

void wHelp::StaticText8_MouseEnter() { PointingFingerOver("StaticText8"); }
void wHelp::StaticText8_MouseExit() { ArrowOver("StaticText8"); }
bool wHelp::StaticText8_MouseDown(int, int) { return true; }
void wHelp::StaticText8_MouseUp(int, int) { ShowTopic(ReadMeFirst7()); }

void wHelp::StaticText9_MouseEnter() { PointingFingerOver("StaticText9"); }
void wHelp::StaticText9_MouseExit() { ArrowOver("StaticText9"); }
bool wHelp::StaticText9_MouseDown(int, int) { return true; }
void wHelp::StaticText9_MouseUp(int, int) { ShowTopic(ReadMeFirstMac8()); }

// The text replaces the field's whole content; where the view scrolls to is the field's own.
void wHelp::ShowTopic(const std::string& text) {
  EditField1().Text(text);
  // The field is refreshed after its text changes so that it is redrawn with the new content.
  EditField1().Refresh();
}

// The cursor is set on the link's own control, found by name through Link, which assumes the name
// is one of the links made in CreateControls0.
void wHelp::PointingFingerOver(const char* link) { Link(link).MouseCursor(platform::Cursor::FingerPointer); }

// Puts back the standard pointer on the same control; each exit handler calls this so the finger
// does not stay after the mouse leaves.
void wHelp::ArrowOver(const char* link) { Link(link).MouseCursor(platform::Cursor::StandardPointer); }
