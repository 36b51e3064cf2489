#pragma once

#include "platform/application.h"

// The application object: one per run, made at start-up and registered with the platform.
// It gives the program-wide state its starting values and answers the About, Help and
// Preferences commands whatever window is in front.
class App : public platform::Application {
 public:
  // The registered application object; raises the nil-object error when there is none.
  static App& Get();

  void Event_Open() override;
  void Event_EnableMenuItems() override;
  bool HelpAboutQVRoraduDodazizuVozi_Action();
  bool HelpQVRoraduDodazizuVoziHelp_Action();
  bool HelpPreferences_Action();

 protected:
  void mSetGlobals();
  bool mMacSystemRequirementMet();
  void mSetFont();
  void mReadPreferences();
};
