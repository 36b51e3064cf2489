/*
 * Builds the title window. Layout fixes its size and chrome, and CreateControls0 adds the two
 * skill pictures, the Begin button, three labels and the fade timer, wiring each control's events
 * to wSplash handlers. The skill pictures form an indexed control array that is found by name and
 * index on each use, so one set of handlers serves both. Event_Open marks the window open, applies
 * the global font and shows the look of the current skill. When background music is on, it also
 * starts the riff.
 */
#include "windows/wSplash.h"

#include "assets/assets.h"
#include "platform/errors.h"
#include "shell/globals.h"
#include "windows/wSplash_skill_look.h"

// A member of the skill-choice array; one set of handlers serves both and tells them
// apart by the member's index.
class wSplash::SkillLevelCanvas : public platform::Canvas {
 public:
  // The index is stored on the control itself; the event lambdas read it back through
  // member.Index().
  explicit SkillLevelCanvas(int index) { Index(index); }
};

void wSplash::Layout() {
  Backdrop(pSplash());
  MenuBar(MenuBar1::Get());
  Width(1000);
  Height(270);
  MinWidth(1000);
  MaxWidth(1000);
  // The window cannot be resized, so these limits never apply: it keeps its height.
  MinHeight(700);
  MaxHeight(700);
  Placement(PlacementMainScreen);
  Frame(0);
  Title("");
  CloseButton(false);
  MinimizeButton(true);
  MaximizeButton(false);
  Resizeable(false);
  Visible(true);
  HasBackColor(false);
  BackColor(platform::RGB(255, 255, 255));
}

void wSplash::CreateControls() { CreateControls0(); }

void wSplash::CreateControls0() {
  // At lefts 511 and 621, the two 64-wide pictures sit 46 pixels apart, on the same top as Begin.
  CreateSkillLevel(0, 511);
  CreateSkillLevel(1, 621);
  CreateBegin();
  CreateTexts();
  CreatePlayFade();
}

void wSplash::CreateSkillLevel(int index, int left) {
  // The lambdas capture member by reference but are stored in member, so they never outlive it.
  auto& member = Add<SkillLevelCanvas>("cvSkillLevel", index);
  member.Left(left);
  member.Top(48);
  member.Width(64);
  member.Height(64);
  // The handler's bool is passed back to the platform; answering true is what lets the matching
  // MouseUp arrive.
  member.MouseDown = [this, &member](int x, int y) { return cvSkillLevel_MouseDown(member.Index(), x, y); };
  member.MouseUp = [this, &member](int x, int y) { cvSkillLevel_MouseUp(member.Index(), x, y); };
  member.MouseEnter = [this, &member] { cvSkillLevel_MouseEnter(member.Index()); };
  member.MouseExit = [this, &member] { cvSkillLevel_MouseExit(member.Index()); };
}

void wSplash::CreateBegin() {
  // Begin is kept as a pointer, unlike the skill pictures, which cvSkillLevel looks up each time.
  cvBegin_ = &Add<platform::Canvas>("cvBegin");
  cvBegin_->Backdrop(pStart());
  cvBegin_->Left(912);
  cvBegin_->Top(48);
  cvBegin_->Width(64);
  cvBegin_->Height(64);
  cvBegin_->MouseDown = [this](int x, int y) { return cvBegin_MouseDown(x, y); };
  cvBegin_->MouseUp = [this](int x, int y) { cvBegin_MouseUp(x, y); };
  cvBegin_->MouseEnter = [this] { cvBegin_MouseEnter(); };
  cvBegin_->MouseExit = [this] { cvBegin_MouseExit(); };
}

namespace {

// Returns the label it was given, so CreateTexts can add it, place it and keep its pointer in one
// expression; every label starts black and left-aligned.
platform::StaticText& Placed(platform::StaticText& text, int left, int top, int width, int height) {
  text.Left(left);
  text.Top(top);
  text.Width(width);
  text.Height(height);
  text.TextColor(platform::RGB(0, 0, 0));
  text.TextAlign(platform::StaticText::AlignLeft);
  return text;
}

// The font and size set here are replaced in Event_Open by mAppearanceUpdate.
void Typeset(platform::StaticText& text, const char* content, int size, bool multiline) {
  text.Text(content);
  text.TextFont("Geneva");
  text.TextSize(size);
  text.Multiline(multiline);
}

}  // namespace

void wSplash::CreateTexts() {
  stDifficulty_ = &Placed(Add<platform::StaticText>("stDifficulty"), 511, 23, 142, 20);
  Typeset(*stDifficulty_, "Difficulty:", 18, false);
  stPlay_ = &Placed(Add<platform::StaticText>("stPlay"), 914, 23, 51, 20);
  Typeset(*stPlay_, "Play!", 18, false);
  stAboutSkill_ = &Placed(Add<platform::StaticText>("stAboutSkill"), 511, 121, 174, 52);
  // This is the easy explanation; Event_Open replaces it with the one for the current skill.
  Typeset(*stAboutSkill_, "Each card will show a word and the computer will say the word.", 10, true);
}

void wSplash::CreatePlayFade() {
  tmrPlayFade_ = &Add<platform::Timer>("tmrPlayFade");
  // The timer repeats every 100 ms. Traced through tmrPlayFade_Action from 0: 50, 100, 150, 200,
  // 250, then 300 resets to 0, so one pulse takes six ticks, 600 ms.
  tmrPlayFade_->Period(100);
  tmrPlayFade_->Mode(platform::Timer::ModeMultiple);
  tmrPlayFade_->Action = [this] { tmrPlayFade_Action(); };
}

platform::Canvas& wSplash::cvSkillLevel(int index) const {
  // An index with no member raises through RaiseNilObjectException instead of dereferencing null.
  auto* member = static_cast<platform::Canvas*>(Find("cvSkillLevel", index));
  if (!member) platform::RaiseNilObjectException("no such cvSkillLevel member");
  return *member;
}

// The title window answers no command itself: About, Help and Preferences are the
// application's, Quit the platform's.
void wSplash::AddMenuHandlers() {}

// No redraw is asked for here: the window is not on the screen yet.
void wSplash::Event_Open() {
  mGlobals.bSplashIsOpen = true;
  mAppearanceUpdate();
  // SplashLookFor shows anything but "easy" as hard, an unset skill included.
  const SplashSkillLook& look = SplashLookFor(mGlobals.sSkill);
  stDifficulty().Text(look.difficulty);
  cvSkillLevel(0).Backdrop(look.easyPicture());
  cvSkillLevel(1).Backdrop(look.hardPicture());
  stAboutSkill().Text(look.aboutSkill);
  if (mGlobals.bBackgroundSoundOn) {
    // The getter hands out one shared sound object, so volume 50 stays on it for later calls as
    // well.
    auto& riff = platform::Use(sndOpeningRiff22058mono(), "sndOpeningRiff22058mono");
    riff.Volume(50);
    riff.Play();
  }
}

// Begin stops the riff before it closes the window, so nothing is stopped here.
void wSplash::Event_Close() { mGlobals.bSplashIsOpen = false; }

void wSplash::Event_EnableMenuItems() { FileNewGame().Enabled(false); }

void wSplash::mAppearanceUpdate() {
  stDifficulty().TextFont(mGlobals.sTheFont);
  // For example, with iTheFontSize 12 the two headings get 18 and the explanation 10, the sizes
  // CreateTexts gives them.
  stDifficulty().TextSize(mGlobals.iTheFontSize + 6);
  stPlay().TextFont(mGlobals.sTheFont);
  stPlay().TextSize(mGlobals.iTheFontSize + 6);
  stAboutSkill().TextFont(mGlobals.sTheFont);
  stAboutSkill().TextSize(mGlobals.iTheFontSize - 2);
}
