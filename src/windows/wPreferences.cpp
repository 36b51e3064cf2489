/*
 * Builds the fixed 400 by 140 Preferences window: two check boxes, for background music and for
 * sound effects, beside a picture. CreateControls0 keeps pointers to the controls it makes and
 * ties each box's Action to its handler. When the window opens, it marks itself open in the
 * globals, resizes the box captions from the run's font and ticks each box whose switch is on.
 */
#include "windows/wPreferences.h"

#include "assets/assets.h"
#include "shell/globals.h"

void wPreferences::Layout() {
  MenuBar(MenuBar1::Get());
  Title("Preferences");
  Width(400);
  Height(140);
  MinWidth(400);
  MaxWidth(400);
  MinHeight(140);
  MaxHeight(140);
  Resizeable(false);
  Placement(PlacementDefault);
  Frame(0);
  CloseButton(true);
  MinimizeButton(true);
  MaximizeButton(false);
  HasBackColor(true);
  BackColor(platform::RGB(255, 255, 255));
  Visible(true);
}

void wPreferences::CreateControls() { CreateControls0(); }

void wPreferences::CreateControls0() {
  cbBackgroundMusic_ = &CreateBox("cbBackgroundMusic", "Background Music", 37);
  cbBackgroundMusic_->Action = [this] { cbBackgroundMusic_Action(); };
  cbSounds_ = &CreateBox("cbSounds", "Sounds", 72);
  cbSounds_->Action = [this] { cbSounds_Action(); };
  Canvas1_ = &Add<platform::Canvas>("Canvas1");
  Canvas1_->Backdrop(pCowgirl());
  Canvas1_->Left(25);
  Canvas1_->Top(6);
  Canvas1_->Width(85);
  Canvas1_->Height(128);
}

platform::CheckBox& wPreferences::CreateBox(const char* name, const char* caption, int top) {
  auto& box = Add<platform::CheckBox>(name);
  box.Left(134);
  box.Top(top);
  box.Width(225);
  box.Height(24);
  box.Caption(caption);
  box.TextFont("Geneva");
  box.TextSize(18);
  box.Value(false);
  return box;
}

void wPreferences::AddMenuHandlers() {}

// Ticking a box from code raises no action, so opening the window changes nothing: it
// neither restarts a game's music nor marks the window changed.
void wPreferences::Event_Open() {
  mGlobals.bPreferencesIsOpen = true;
  mAppearanceUpdate();
  // Boxes are only ever ticked here; CreateBox leaves them unticked, so a switch that is off keeps
  // its box as designed.
  if (mGlobals.bBackgroundSoundOn) cbBackgroundMusic().Value(true);
  if (mGlobals.bSoundOn) cbSounds().Value(true);
}

void wPreferences::Event_EnableMenuItems() { FileNewGame().Enabled(false); }

void wPreferences::mAppearanceUpdate() {
  cbBackgroundMusic().TextFont(mGlobals.sTheFont);
  // Captions get the base plus 6; with base 12 that is 18, the same size CreateBox gave them.
  cbBackgroundMusic().TextSize(mGlobals.iTheFontSize + 6);
  cbSounds().TextFont(mGlobals.sTheFont);
  cbSounds().TextSize(mGlobals.iTheFontSize + 6);
}
