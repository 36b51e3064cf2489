/*
 * Builds the fixed 700 by 500 Help window. A read-only scrolling field sits on the right with a
 * centred red web link under it, seven blue topic links from kTopicLinks run down the left, and a
 * picture sits below them. Each link gets its mouse handlers through ConnectLinkHandlers as soon
 * as it is made. When the window opens, mAppearanceUpdate resizes every text from the run's font
 * settings and the field is filled with ReadMeFirst0.
 */
#include "windows/wHelp.h"

#include "assets/assets.h"
#include "shell/globals.h"

namespace {

// One row of kTopicLinks: the control name, its top in pixels and its caption. The name must also
// appear in the handler table of wHelp_links.cpp, or the link will not react to the mouse.
struct TopicLink {
  const char* name;
  int top;
  const char* text;
};

// The topic links down the left column, in the order they are made.
const TopicLink kTopicLinks[] = {
    {"StaticText2", 32, "General Information"},
    {"StaticText3", 62, "System Requirements"},
    {"StaticText4", 92, "What's new in this version?"},
    {"StaticText5", 122, "Frequently Asked Questions"},
    {"StaticText7", 182, "Support"},
    {"StaticText8", 212, "Use and Distribution"},
    {"StaticText9", 242, "Other Titles"},
};

void Place(platform::Control& control, int left, int top, int width, int height) {
  control.Left(left);
  control.Top(top);
  control.Width(width);
  control.Height(height);
}

void DesignLink(platform::StaticText& link, const char* text, platform::Color color, int align) {
  link.Text(text);
  link.TextAlign(align);
  link.TextColor(color);
  link.Underline(true);
  link.Multiline(false);
  link.TextFont("Geneva");
  link.TextSize(12);
}

}  // namespace

void wHelp::Layout() {
  MenuBar(MenuBar1::Get());
  Title("Help");
  Width(700);
  Height(500);
  MinWidth(700);
  MaxWidth(700);
  MinHeight(500);
  MaxHeight(500);
  Resizeable(false);
  Frame(0);
  Placement(PlacementDefault);
  CloseButton(true);
  MinimizeButton(true);
  MaximizeButton(false);
  HasBackColor(true);
  BackColor(platform::RGB(255, 255, 255));
  Visible(true);
}

void wHelp::CreateControls() { CreateControls0(); }

void wHelp::CreateControls0() {
  auto& field = Add<platform::TextField>("EditField1");
  Place(field, 201, 8, 493, 461);
  field.ReadOnly(true);
  field.Multiline(true);
  field.ScrollbarVertical(true);
  field.ScrollbarHorizontal(false);
  field.TextFont("Geneva");
  field.TextSize(12);
  field.TextColor(platform::RGB(0, 0, 0));

  auto& webLink = Add<platform::StaticText>("StaticText1");
  Place(webLink, 201, 473, 493, 20);
  // The caption stays "-" until mAppearanceUpdate writes PRODUCT_WEB_ADDRESS into it.
  DesignLink(webLink, "-", platform::RGB(255, 0, 0), platform::StaticText::AlignCenter);
  // ConnectLinkHandlers matches on the control's name, so it can only run after Add has named the
  // control.
  ConnectLinkHandlers(webLink);

  // Tops step by 30 from 32 with no row at 152, giving each 20-pixel link 10 pixels of space.
  // mAppearanceUpdate walks the same table, so a row added there is placed, wired and sized with
  // no other change here.
  for (const TopicLink& topic : kTopicLinks) {
    auto& link = Add<platform::StaticText>(topic.name);
    Place(link, 20, topic.top, 175, 20);
    DesignLink(link, topic.text, platform::RGB(0, 0, 255), platform::StaticText::AlignLeft);
    ConnectLinkHandlers(link);
  }

  auto& cowboy = Add<platform::Canvas>("Canvas1");
  cowboy.Backdrop(pCowboy());
  Place(cowboy, 20, 276, 130, 195);
}

void wHelp::AddMenuHandlers() {}

void wHelp::Event_Open() {
  mGlobals.bHelpIsOpen = true;
  mAppearanceUpdate();
  EditField1().Text(ReadMeFirst0());
}

void wHelp::Event_Close() { mGlobals.bHelpIsOpen = false; }

void wHelp::Event_EnableMenuItems() { FileNewGame().Enabled(false); }

void wHelp::mAppearanceUpdate() {
  EditField1().TextFont(mGlobals.sTheFont);
  // The field and the web link get the base plus 2 and the topic links the base itself; with base
  // 12 that is 14 and 12.
  EditField1().TextSize(mGlobals.iTheFontSize + 2);
  StaticText1().TextFont(mGlobals.sTheFont);
  StaticText1().TextSize(mGlobals.iTheFontSize + 2);
  for (const TopicLink& topic : kTopicLinks) {
    Link(topic.name).TextFont(mGlobals.sTheFont);
    Link(topic.name).TextSize(mGlobals.iTheFontSize);
  }
  StaticText1().Text(PRODUCT_WEB_ADDRESS);
}

// Casts Find's result unchecked. Link and Canvas1 below do the same, so each name must belong to a
// control of that class made in CreateControls0.
platform::TextField& wHelp::EditField1() { return static_cast<platform::TextField&>(*Find("EditField1")); }

platform::StaticText& wHelp::Link(const char* name) { return static_cast<platform::StaticText&>(*Find(name)); }

platform::Canvas& wHelp::Canvas1() { return static_cast<platform::Canvas&>(*Find("Canvas1")); }
