/*
 * Checks the Help window in the simulator: its design, the field, the red web link and the blue
 * topic links, and that releasing a topic link shows that topic's text and redraws the field. It
 * also checks that a topic read once is not read again, that the web link only opens the product
 * address, the pointer shapes, and that a click throws when resources are unreachable. Resource
 * texts are set per test through the simulator before the window is fetched.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "platform/errors.h"
#include "shell/globals.h"
#include "support/sim_fixture.h"
#include "windows/wHelp.h"

namespace {

using platform::Cursor;
using platform::RGB;

// Every link except StaticText1, the web link; the window's control list has no StaticText6.
const char* const kTopicLinks[] = {"StaticText2", "StaticText3", "StaticText4", "StaticText5",
                                   "StaticText7", "StaticText8", "StaticText9"};
const char* const kAllLinks[] = {"StaticText1", "StaticText2", "StaticText3", "StaticText4",
                                 "StaticText5", "StaticText7", "StaticText8", "StaticText9"};

class HelpTest : public SimFixture {
 protected:
  void SetUp() override {
    SimFixture::SetUp();
    ForgetAllAssets();  // each test reads the help texts afresh, as a new run would
    mGlobals.sTheFont = "Andika";
    // With base 12, the field and the web link are expected at 14 and the topic links at 12.
    mGlobals.iTheFontSize = 12;
  }
};

TEST_F(HelpTest, OpensOnTheIntroductionWithItsLinksDesigned) {
  // Text 186 is the one the window opens on.
  sim.Resources().SetText(186, "Welcome to the game.");
  wHelp& help = wHelp::Get();

  EXPECT_TRUE(mGlobals.bHelpIsOpen);
  EXPECT_EQ(help.Title(), "Help");
  EXPECT_EQ(help.Width(), 700);
  EXPECT_EQ(help.Height(), 500);
  EXPECT_EQ(help.MinWidth(), 700);
  EXPECT_EQ(help.MaxHeight(), 500);
  EXPECT_FALSE(help.Resizeable());
  EXPECT_TRUE(help.CloseButton());
  EXPECT_TRUE(help.MinimizeButton());
  EXPECT_FALSE(help.MaximizeButton());
  EXPECT_EQ(help.MenuBar(), MenuBar1::Get());

  std::vector<std::string> names;
  for (const auto& control : help.Controls()) names.push_back(control->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"EditField1", "StaticText1", "StaticText2", "StaticText3",
                                             "StaticText4", "StaticText5", "StaticText7", "StaticText8",
                                             "StaticText9", "Canvas1"}));

  platform::TextField& field = help.EditField1();
  EXPECT_EQ(field.Text(), "Welcome to the game.");
  EXPECT_TRUE(field.ReadOnly());
  EXPECT_TRUE(field.Multiline());
  EXPECT_TRUE(field.ScrollbarVertical());
  EXPECT_FALSE(field.ScrollbarHorizontal());
  EXPECT_EQ(field.TextFont(), "Andika");
  EXPECT_EQ(field.TextSize(), 14);

  platform::StaticText& web = help.StaticText1();
  EXPECT_EQ(web.Text(), PRODUCT_WEB_ADDRESS);
  EXPECT_EQ(web.TextColor(), RGB(255, 0, 0));
  EXPECT_TRUE(web.Underline());
  EXPECT_EQ(web.TextAlign(), platform::StaticText::AlignCenter);
  EXPECT_EQ(web.TextFont(), "Andika");
  EXPECT_EQ(web.TextSize(), 14);

  for (const char* name : kTopicLinks) {
    SCOPED_TRACE(name);
    platform::StaticText& link = help.Link(name);
    EXPECT_EQ(link.TextColor(), RGB(0, 0, 255));
    EXPECT_TRUE(link.Underline());
    EXPECT_EQ(link.TextAlign(), platform::StaticText::AlignLeft);
    EXPECT_EQ(link.TextFont(), "Andika");
    EXPECT_EQ(link.TextSize(), 12);
  }
  EXPECT_EQ(help.Canvas1().Backdrop(), pCowboy());
}

// Each topic link: where it stands, what it says, and the text it shows.
struct TopicCase {
  const char* link;
  int top;
  const char* caption;
  int textNumber;
  std::string (*getter)();
};

// Lets gtest print a case by its link name instead of its raw bytes.
void PrintTo(const TopicCase& topic, std::ostream* out) { *out << topic.link; }

class HelpTopicTest : public HelpTest, public ::testing::WithParamInterface<TopicCase> {};

TEST_P(HelpTopicTest, StandsInTheLeftColumnUnderItsCaption) {
  const TopicCase& topic = GetParam();
  platform::StaticText& link = wHelp::Get().Link(topic.link);
  EXPECT_EQ(link.Text(), topic.caption);
  EXPECT_EQ(link.Left(), 20);
  EXPECT_EQ(link.Top(), topic.top);
  EXPECT_EQ(link.Width(), 175);
  EXPECT_EQ(link.Height(), 20);
}

// A press held on the link changes nothing; the release shows the topic even when the
// pointer has left the link by then.
TEST_P(HelpTopicTest, ReleaseShowsTheTopicsTextAndRedrawsTheField) {
  const TopicCase& topic = GetParam();
  const std::string text = std::string("topic text ") + topic.link;
  sim.Resources().SetText(topic.textNumber, text);
  wHelp& help = wHelp::Get();
  platform::TextField& field = help.EditField1();
  const std::string opening = field.Text();
  const int redraws = field.RefreshCount();

  platform::StaticText& link = help.Link(topic.link);
  // A mouse-down alone leaves the text and the colour as they were.
  link.DeliverMouseDown(3, 3);
  EXPECT_EQ(field.Text(), opening);
  EXPECT_EQ(link.TextColor(), RGB(0, 0, 255));
  // The release lands far outside the link, at -40,900, and still counts as a click.
  link.DeliverMouseUp(-40, 900);

  EXPECT_EQ(field.Text(), text);
  EXPECT_EQ(topic.getter(), text);
  // Exactly one redraw for each topic shown.
  EXPECT_EQ(field.RefreshCount(), redraws + 1);
  EXPECT_TRUE(sim.OpenedURLs().empty());
}

// Tops step by 30 from 32; 152 is skipped because there is no StaticText6, so StaticText7 stands
// at 182. Each case is named after its link.
INSTANTIATE_TEST_SUITE_P(
    Links, HelpTopicTest,
    ::testing::Values(TopicCase{"StaticText2", 32, "General Information", 174, ReadMeFirstMac1},
                      TopicCase{"StaticText3", 62, "System Requirements", 175, ReadMeFirstMac2},
                      TopicCase{"StaticText4", 92, "What's new in this version?", 176, ReadMeFirstMac3},
                      TopicCase{"StaticText5", 122, "Frequently Asked Questions", 177, ReadMeFirstMac4},
                      TopicCase{"StaticText7", 182, "Support", 178, ReadMeFirstMac6},
                      TopicCase{"StaticText8", 212, "Use and Distribution", 188, ReadMeFirst7},
                      TopicCase{"StaticText9", 242, "Other Titles", 179, ReadMeFirstMac8}),
    [](const auto& info) { return std::string(info.param.link); });

TEST_F(HelpTest, ATopicShownAgainIsNotReadAgainAndIsRedrawnAgain) {
  sim.Resources().SetText(174, "general");
  sim.Resources().SetText(175, "requirements");
  wHelp& help = wHelp::Get();
  ASSERT_TRUE(sim.Click(help.Link("StaticText2")));
  ASSERT_TRUE(sim.Click(help.Link("StaticText3")));
  // Lookups are counted after both topics were shown once, so further clicks must add none.
  const int reads = sim.Resources().Lookups("TEXT");
  const int redraws = help.EditField1().RefreshCount();

  ASSERT_TRUE(sim.Click(help.Link("StaticText2")));
  ASSERT_TRUE(sim.Click(help.Link("StaticText2")));
  EXPECT_EQ(help.EditField1().Text(), "general");
  EXPECT_EQ(sim.Resources().Lookups("TEXT"), reads);
  // Two clicks on the topic already shown still give two redraws, so 2 is added to the count.
  EXPECT_EQ(help.EditField1().RefreshCount(), redraws + 2);
}

TEST_F(HelpTest, WebLinkOpensTheProductAddressAndLeavesTheFieldAlone) {
  sim.Resources().SetText(176, "news");
  wHelp& help = wHelp::Get();
  ASSERT_TRUE(sim.Click(help.Link("StaticText4")));

  ASSERT_TRUE(sim.Click(help.StaticText1()));
  EXPECT_EQ(help.EditField1().Text(), "news");
  // Exactly one URL is opened, and the field keeps the topic shown before.
  EXPECT_EQ(sim.OpenedURLs(), std::vector<std::string>{PRODUCT_WEB_ADDRESS});
}

TEST_F(HelpTest, LinksShowThePointingFingerOnlyWhileThePointerIsOverThem) {
  wHelp& help = wHelp::Get();
  for (const char* name : kAllLinks) {
    SCOPED_TRACE(name);
    platform::StaticText& link = help.Link(name);
    sim.Enter(link);
    EXPECT_EQ(link.MouseCursor(), Cursor::FingerPointer);
    sim.Exit(link);
    EXPECT_EQ(link.MouseCursor(), Cursor::StandardPointer);
  }
  // The window itself sets no cursor; only its links do.
  EXPECT_EQ(help.MouseCursor(), std::nullopt);

  // The cowboy is a picture, not a link.
  const std::string shown = help.EditField1().Text();
  // The canvas gets no cursor, and a click on it changes neither the field nor the opened URLs.
  sim.Enter(help.Canvas1());
  sim.Click(help.Canvas1());
  EXPECT_EQ(help.Canvas1().MouseCursor(), std::nullopt);
  EXPECT_EQ(help.EditField1().Text(), shown);
  EXPECT_TRUE(sim.OpenedURLs().empty());
}

TEST_F(HelpTest, UnreachableResourcesEndTheClickBeforeTheFieldChanges) {
  sim.Resources().SetText(186, "introduction");
  wHelp& help = wHelp::Get();
  // Resources become unreachable only after the window has opened on its introduction.
  sim.Resources().Available(false);

  // The throw ends the click before the field is touched, so the introduction stays.
  EXPECT_THROW(sim.Click(help.Link("StaticText5")), platform::NilObjectException);
  EXPECT_EQ(help.EditField1().Text(), "introduction");
}

}  // namespace
