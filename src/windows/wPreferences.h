#pragma once

#include <string>

#include "platform/canvas.h"
#include "platform/check_box.h"
#include "platform/window.h"
#include "shell/menu_bar_items.h"

// The two switches of the program, background music and sound effects. A box acts at
// once; closing the window after a box was used saves both in the preferences file.
class wPreferences : public platform::Window, public MenuBar1Items<wPreferences> {
 public:
  static wPreferences& Get() { return platform::WindowInstance<wPreferences>(); }

  void Layout() override;
  void CreateControls() override;
  void CreateControls0();

  void cbBackgroundMusic_Action();
  void cbSounds_Action();

  void AddMenuHandlers() override;
  void Event_Close() override;
  void Event_Open() override;
  void Event_EnableMenuItems() override;

  // The controls; the window owns them.
  platform::CheckBox& cbBackgroundMusic() const { return *cbBackgroundMusic_; }
  platform::CheckBox& cbSounds() const { return *cbSounds_; }
  platform::Canvas& Canvas1() const { return *Canvas1_; }

 protected:
  void mAppearanceUpdate();

  // A box was used while the window was open: its close saves the switches.
  bool bSomethingChanged = false;

 private:
  platform::CheckBox& CreateBox(const char* name, const char* caption, int top);
  // Puts the text in place of the preferences file, in the first folder that takes it.
  static void WritePreferencesFile(const std::string& text);

  platform::CheckBox* cbBackgroundMusic_ = nullptr;
  platform::CheckBox* cbSounds_ = nullptr;
  platform::Canvas* Canvas1_ = nullptr;
};
