#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "platform/static_text.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "shell/menu_bar_items.h"

// The title window: the first window of a run and the one every game returns to. The
// child picks Easy or Hard and presses Begin; "Play!" pulses above the button meanwhile.
class wSplash : public platform::Window, public MenuBar1Items<wSplash> {
 public:
  static wSplash& Get() { return platform::WindowInstance<wSplash>(); }

  void Layout() override;
  void CreateControls() override;
  void CreateControls0();

  bool cvSkillLevel_MouseDown(int index, int x, int y);
  void cvSkillLevel_MouseUp(int index, int x, int y);
  void cvSkillLevel_MouseEnter(int index);
  void cvSkillLevel_MouseExit(int index);
  void cvBegin_MouseUp(int x, int y);
  bool cvBegin_MouseDown(int x, int y);
  void cvBegin_MouseExit();
  void cvBegin_MouseEnter();
  void tmrPlayFade_Action();

  void AddMenuHandlers() override;
  void Event_Open() override;
  void Event_Close() override;
  void Event_EnableMenuItems() override;

  // The controls; the window owns them.
  platform::Canvas& cvSkillLevel(int index) const;
  platform::Canvas& cvBegin() const { return *cvBegin_; }
  platform::StaticText& stDifficulty() const { return *stDifficulty_; }
  platform::StaticText& stPlay() const { return *stPlay_; }
  platform::StaticText& stAboutSkill() const { return *stAboutSkill_; }
  platform::Timer& tmrPlayFade() const { return *tmrPlayFade_; }

  // The grey level of "Play!"; a new window starts from black.
  std::int32_t iPlayColor = 0;

 protected:
  void mAppearanceUpdate();

 private:
  class SkillLevelCanvas;

  void CreateSkillLevel(int index, int left);
  void CreateBegin();
  void CreateTexts();
  void CreatePlayFade();

  platform::Canvas* cvBegin_ = nullptr;
  platform::StaticText* stDifficulty_ = nullptr;
  platform::StaticText* stPlay_ = nullptr;
  platform::StaticText* stAboutSkill_ = nullptr;
  platform::Timer* tmrPlayFade_ = nullptr;
};
