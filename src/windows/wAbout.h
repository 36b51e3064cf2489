#pragma once

#include "platform/canvas.h"
#include "platform/menu.h"
#include "platform/static_text.h"
#include "platform/window.h"
#include "shell/menu_bar_items.h"
#include "shell/menu_bar.h"

// Who made the game and under which terms: logos, the product line with its version,
// credits and notices. It only shows; nothing in it reacts to the mouse.
class wAbout : public platform::Window, public MenuBar1Items<wAbout> {
 public:
  static wAbout& Get() { return platform::WindowInstance<wAbout>(); }

  void Layout() override;
  void CreateControls() override;
  void CreateControls0();


  void AddMenuHandlers() override;
  void Event_Open() override;
  void Event_Close() override;
  void Event_EnableMenuItems() override;

  platform::StaticText& stDevelopedBy() { return TextNamed("stDevelopedBy"); }
  platform::StaticText& stIllustratedBy() { return TextNamed("stIllustratedBy"); }
  platform::StaticText& stCopyright() { return TextNamed("stCopyright"); }
  platform::Canvas& Canvas1() { return CanvasNamed("Canvas1"); }
  platform::Canvas& Canvas2() { return CanvasNamed("Canvas2"); }
  platform::StaticText& stTitle() { return TextNamed("stTitle"); }
  platform::StaticText& stMusic() { return TextNamed("stMusic"); }
  platform::StaticText& stSound() { return TextNamed("stSound"); }
  platform::StaticText& stProhibited() { return TextNamed("stProhibited"); }

 protected:
  void mAppearanceUpdate();

 private:
  platform::StaticText& TextNamed(const char* name);
  platform::Canvas& CanvasNamed(const char* name);
};
