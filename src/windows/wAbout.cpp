/*
 * Builds and fills the About window. Layout fixes a 543 by 315 window carrying the shared menu
 * bar, and CreateControls0 places two picture canvases and seven left-aligned texts. Sizes come in
 * two steps: DesignText gives each text a fixed design size, and mAppearanceUpdate, run from the
 * open event, replaces it with the global base size plus an offset. sTheFont and iTheFontSize must
 * therefore be set before this window opens. The open and close events record in the globals
 * whether the window is showing.
 */
#include "windows/wAbout.h"

#include "assets/assets.h"
#include "shell/globals.h"

namespace {

// Event_Open writes these three over the texts designed for stTitle, stDevelopedBy and
// stIllustratedBy; kMusic and kSound are set once, at design time.
const char* const kTitle = "Quindle's Vader Azava Zezu version 1.0.2 ";
const char* const kDevelopedBy = "Software designed and programmed by Tiberwick.";
const char* const kIllustratedBy = "Interface graphics and artwork drawn for this game by Tiberwick.";
const char* const kMusic =
    "Music: the opening riff and both background tracks were composed for this game and are used "
    "under licence from Tiberwick, which keeps all rights to them.";
const char* const kSound =
    "Sound effects: the chime and the horse were made for this game and are used under licence from "
    "Tiberwick, which keeps all rights to them. The words are spoken by your computer's speech "
    "synthesiser.";
const char* const kCopyright =
    "Copyright \u00A9 2026 Tiberwick. All rights reserved for the program, its pictures and its help "
    "texts, and for everything in this game that the notices above do not cover.";

// The design every text of the window shares; only the title is bold.
void DesignText(platform::StaticText& text, int left, int top, int width, int height, const char* content,
                int size, bool multiline) {
  text.Left(left);
  text.Top(top);
  text.Width(width);
  text.Height(height);
  text.Text(content);
  text.TextFont("Geneva");
  text.TextSize(size);
  text.Multiline(multiline);
  text.TextAlign(platform::StaticText::AlignLeft);
  text.TextColor(platform::RGB(0, 0, 0));
}

void DesignCanvas(platform::Canvas& canvas, int left, int top, int width, int height) {
  canvas.Left(left);
  canvas.Top(top);
  canvas.Width(width);
  canvas.Height(height);
}

void ApplyFont(platform::StaticText& text, int offset) {
  text.TextFont(mGlobals.sTheFont);
  text.TextSize(mGlobals.iTheFontSize + offset);
}

}  // namespace

void wAbout::Layout() {
  MenuBar(MenuBar1::Get());
  Title("About");
  // With the minimum and maximum equal to the size and Resizeable false, the window stays at 543
  // by 315.
  Width(543);
  Height(315);
  MinWidth(543);
  MaxWidth(543);
  MinHeight(315);
  MaxHeight(315);
  Resizeable(false);
  Placement(PlacementMainScreen);
  Frame(0);
  CloseButton(true);
  MinimizeButton(true);
  MaximizeButton(false);
  HasBackColor(true);
  BackColor(platform::RGB(255, 255, 255));
  Visible(true);
}

void wAbout::CreateControls() { CreateControls0(); }

void wAbout::CreateControls0() {
  DesignText(Add<platform::StaticText>("stDevelopedBy"), 22, 131, 421, 20, "Developed by", 10, false);
  DesignText(Add<platform::StaticText>("stIllustratedBy"), 22, 149, 421, 20, "Illustrated by", 10, false);
  DesignText(Add<platform::StaticText>("stCopyright"), 22, 276, 492, 33, "Copyright", 10, true);

  auto& logo = Add<platform::Canvas>("Canvas1");
  logo.Backdrop(Tiberwick());
  DesignCanvas(logo, 9, 3, 130, 132);
  auto& titlePicture = Add<platform::Canvas>("Canvas2");
  titlePicture.Backdrop(TiberwickTitle());
  DesignCanvas(titlePicture, 134, 9, 380, 58);

  auto& title = Add<platform::StaticText>("stTitle");
  DesignText(title, 151, 65, 360, 60, "Quindle's Vader Azava Zezu version *.*", 18, true);
  title.Bold(true);
  DesignText(Add<platform::StaticText>("stMusic"), 22, 171, 512, 31, kMusic, 10, true);
  DesignText(Add<platform::StaticText>("stSound"), 22, 201, 512, 43, kSound, 10, true);
  DesignText(Add<platform::StaticText>("stProhibited"), 22, 245, 512, 31, "", 10, true);
}

void wAbout::AddMenuHandlers() {}

void wAbout::Event_Open() {
  mGlobals.bAboutIsOpen = true;
  // Fonts are applied before the texts are set. With the start-up base of 12, the title comes out
  // at 18 and the other texts at 10, the same sizes DesignText gave them.
  mAppearanceUpdate();
  stTitle().Text(kTitle);
  stDevelopedBy().Text(kDevelopedBy);
  stIllustratedBy().Text(kIllustratedBy);
  stCopyright().Text(kCopyright);
}

void wAbout::Event_Close() { mGlobals.bAboutIsOpen = false; }

// Begin Again is switched off whenever the platform asks this window for its menu state, so no new
// game can be started from it.
void wAbout::Event_EnableMenuItems() { FileNewGame().Enabled(false); }

// Offsets are relative to the global base size; for example, base 14 gives the title 20 and every
// other text 12.
void wAbout::mAppearanceUpdate() {
  ApplyFont(stDevelopedBy(), -2);
  ApplyFont(stIllustratedBy(), -2);
  ApplyFont(stCopyright(), -2);
  ApplyFont(stTitle(), +6);
  ApplyFont(stMusic(), -2);
  ApplyFont(stSound(), -2);
  ApplyFont(stProhibited(), -2);
}

// Casts whatever Find returns without a check, so each name passed here must be a control created
// in CreateControls0 with this class; CanvasNamed relies on the same rule.
platform::StaticText& wAbout::TextNamed(const char* name) { return static_cast<platform::StaticText&>(*Find(name)); }

platform::Canvas& wAbout::CanvasNamed(const char* name) { return static_cast<platform::Canvas&>(*Find(name)); }
