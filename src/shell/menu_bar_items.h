#pragma once

#include "platform/menu.h"
#include "shell/menu_bar.h"

// The accessors of the items of MenuBar1 that every window carries, each typed as its
// item's class and looked up by name on the window's own menu bar.
// Use: class wSplash : public platform::Window, public MenuBar1Items<wSplash>.
template <class W>
class MenuBar1Items {
 public:
  platform::MenuItem& HelpMenu() { return Item("HelpMenu"); }
  platform::PrefsMenuItem& HelpPreferences() {
    return static_cast<platform::PrefsMenuItem&>(Item("HelpPreferences"));
  }
  platform::AppleMenuItem& HelpAboutQVRoraduDodazizuVozi() {
    return static_cast<platform::AppleMenuItem&>(Item("HelpAboutQVRoraduDodazizuVozi"));
  }
  platform::MenuItem& HelpQVRoraduDodazizuVoziHelp() { return Item("HelpQVRoraduDodazizuVoziHelp"); }
  platform::MenuItem& FileMenu() { return Item("FileMenu"); }
  platform::QuitMenuItem& FileQuit() { return static_cast<platform::QuitMenuItem&>(Item("FileQuit")); }
  platform::MenuItem& FileNewGame() { return Item("FileNewGame"); }

 private:
  platform::MenuItem& Item(const char* name) { return MenuItemNamed(static_cast<W&>(*this).MenuBar(), name); }
};
