#pragma once

#include <string>

#include "platform/canvas.h"
#include "platform/menu.h"
#include "platform/static_text.h"
#include "platform/text_field.h"
#include "platform/window.h"
#include "shell/menu_bar_items.h"
#include "shell/menu_bar.h"

// The help texts: seven topic links on the left that put their text into the read-only
// field on the right, the cowboy under them, and a link that opens the product's web page.
class wHelp : public platform::Window, public MenuBar1Items<wHelp> {
 public:
  static wHelp& Get() { return platform::WindowInstance<wHelp>(); }

  void Layout() override;
  void CreateControls() override;
  void CreateControls0();

  // The links' mouse handlers (wHelp_links.cpp).
  bool StaticText1_MouseDown(int x, int y);
  void StaticText1_MouseUp(int x, int y);
  void StaticText1_MouseEnter();
  void StaticText1_MouseExit();
  void StaticText2_MouseEnter();
  void StaticText2_MouseExit();
  bool StaticText2_MouseDown(int x, int y);
  void StaticText2_MouseUp(int x, int y);
  void StaticText3_MouseEnter();
  void StaticText3_MouseExit();
  bool StaticText3_MouseDown(int x, int y);
  void StaticText3_MouseUp(int x, int y);
  void StaticText4_MouseEnter();
  void StaticText4_MouseExit();
  bool StaticText4_MouseDown(int x, int y);
  void StaticText4_MouseUp(int x, int y);
  void StaticText5_MouseEnter();
  void StaticText5_MouseExit();
  bool StaticText5_MouseDown(int x, int y);
  void StaticText5_MouseUp(int x, int y);
  void StaticText7_MouseEnter();
  bool StaticText7_MouseDown(int x, int y);
  void StaticText7_MouseUp(int x, int y);
  void StaticText7_MouseExit();
  void StaticText8_MouseEnter();
  void StaticText8_MouseExit();
  bool StaticText8_MouseDown(int x, int y);
  void StaticText8_MouseUp(int x, int y);
  void StaticText9_MouseEnter();
  void StaticText9_MouseExit();
  bool StaticText9_MouseDown(int x, int y);
  void StaticText9_MouseUp(int x, int y);

  void AddMenuHandlers() override;
  void Event_Open() override;
  void Event_Close() override;
  void Event_EnableMenuItems() override;
  void mAppearanceUpdate();


  platform::TextField& EditField1();
  platform::StaticText& StaticText1() { return Link("StaticText1"); }
  // A link by its control name, "StaticText1" to "StaticText9".
  platform::StaticText& Link(const char* name);
  platform::Canvas& Canvas1();

 private:
  void ConnectLinkHandlers(platform::StaticText& link);
  void ShowTopic(const std::string& text);
  void PointingFingerOver(const char* link);
  void ArrowOver(const char* link);
};
