/*
 * Checks the About window opened directly, without start-up: its fixed size, menu bar, control
 * order, texts, picture backdrops, and font sizes derived from the base size in the globals, for
 * base sizes 12 and 14. It also checks that the credit and help texts spell the maker's name one
 * way, and that missing logo pictures leave the canvases empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/assets.h"
#include "shell/globals.h"
#include "support/sim_fixture.h"
#include "windows/wAbout.h"

namespace {

class AboutTest : public SimFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    SimFixture::SetUp();
    // Set before the window is first fetched; its text sizes are checked against these values.
    mGlobals.sTheFont = "Andika";
    mGlobals.iTheFontSize = GetParam();
  }
};

// Keeps the order in which the window lists its controls, so the comparison below also checks that
// order.
std::vector<std::string> ControlNames(const platform::Window& window) {
  std::vector<std::string> names;
  for (const auto& control : window.Controls()) names.push_back(control->Name());
  return names;
}

TEST_P(AboutTest, OpensFixedSizeWithTitleCreditsAndSizesFromTheBaseFont) {
  wAbout& about = wAbout::Get();
  const int base = GetParam();

  EXPECT_EQ(about.Title(), "About");
  EXPECT_EQ(about.Width(), 543);
  EXPECT_EQ(about.Height(), 315);
  EXPECT_EQ(about.MinWidth(), 543);
  EXPECT_EQ(about.MaxWidth(), 543);
  EXPECT_EQ(about.MinHeight(), 315);
  EXPECT_EQ(about.MaxHeight(), 315);
  EXPECT_FALSE(about.Resizeable());
  EXPECT_TRUE(about.CloseButton());
  EXPECT_FALSE(about.MaximizeButton());
  EXPECT_EQ(about.Placement(), platform::Window::PlacementMainScreen);
  EXPECT_EQ(about.MenuBar(), MenuBar1::Get());
  EXPECT_EQ(ControlNames(about),
            (std::vector<std::string>{"stDevelopedBy", "stIllustratedBy", "stCopyright", "Canvas1", "Canvas2",
                                      "stTitle", "stMusic", "stSound", "stProhibited"}));

  EXPECT_EQ(about.stTitle().Text(), "Quindle's Vader Azava Zezu version 1.0.2 ");
  EXPECT_TRUE(about.stTitle().Bold());
  // The title is 6 above the base, e.g. 18 for base 12, and the other texts 2 below it, e.g. 10.
  EXPECT_EQ(about.stTitle().TextSize(), base + 6);
  for (auto* text : {&about.stDevelopedBy(), &about.stIllustratedBy(), &about.stCopyright(), &about.stMusic(),
                     &about.stSound(), &about.stProhibited()}) {
    SCOPED_TRACE(text->Name());
    EXPECT_EQ(text->TextSize(), base - 2);
    EXPECT_FALSE(text->Bold());
  }
  for (auto* text : {&about.stTitle(), &about.stDevelopedBy(), &about.stCopyright(), &about.stSound()})
    EXPECT_EQ(text->TextFont(), "Andika");

  // The design's placeholders never show once the window is open.
  EXPECT_NE(about.stDevelopedBy().Text().find("Tiberwick"), std::string::npos);
  EXPECT_NE(about.stIllustratedBy().Text().find("Tiberwick"), std::string::npos);
  EXPECT_NE(about.stCopyright().Text().find("Copyright"), std::string::npos);
  EXPECT_NE(about.stCopyright().Text().find("2026"), std::string::npos);
  EXPECT_TRUE(about.stCopyright().Multiline());
  EXPECT_FALSE(about.stDevelopedBy().Multiline());

  // Checked first so that the backdrop comparisons cannot pass as null equal to null.
  ASSERT_NE(Tiberwick(), nullptr);
  EXPECT_EQ(about.Canvas1().Backdrop(), Tiberwick());
  EXPECT_EQ(about.Canvas2().Backdrop(), TiberwickTitle());
}

// Names the cases Size12 and Size14.
INSTANTIATE_TEST_SUITE_P(BaseFontSizes, AboutTest, ::testing::Values(12, 14),
                         [](const auto& info) { return "Size" + std::to_string(info.param); });

// The logo reads "Tiberwick": every credit, notice and help text names the maker so. The
// product's own name begins with "Quindle's" and stays as it is.
class MakerNameTest : public SimFixture {};

TEST_F(MakerNameTest, EveryAboutAndHelpTextNamesTheMakerAsTheLogoDoes) {
  const std::string product = "Quindle's Vader Azava Zezu";
  // Removes every occurrence of the product's full name, searching from the start after each
  // erase, so the word looked for below may appear only inside that name.
  auto withoutProduct = [&product](std::string text) {
    for (auto at = text.find(product); at != std::string::npos; at = text.find(product))
      text.erase(at, product.size());
    return text;
  };
  wAbout& about = wAbout::Get();
  for (auto* text : {&about.stDevelopedBy(), &about.stIllustratedBy(), &about.stCopyright(), &about.stMusic(),
                     &about.stSound()}) {
    SCOPED_TRACE(text->Name());
    EXPECT_NE(text->Text().find("Tiberwick"), std::string::npos);
    EXPECT_EQ(withoutProduct(text->Text()).find("Quindle"), std::string::npos);
  }
  // These two texts need not name the maker; they are only checked for the other word.
  for (auto* text : {&about.stTitle(), &about.stProhibited()})
    EXPECT_EQ(withoutProduct(text->Text()).find("Quindle"), std::string::npos) << text->Name();
  // Each help text getter is checked the same way, and a failure prints the whole text.
  for (auto getter : {ReadMeFirst0, ReadMeFirstMac1, ReadMeFirstMac2, ReadMeFirstMac3, ReadMeFirstMac4,
                      ReadMeFirstMac6, ReadMeFirst7, ReadMeFirstMac8})
    EXPECT_EQ(withoutProduct(getter()).find("Quindle"), std::string::npos) << getter();
}

class AboutLifecycleTest : public SimFixture {};

TEST_F(AboutLifecycleTest, MissingLogoPicturesLeaveTheCanvasesEmpty) {
  // With both pictures the canvases use removed, the window must still open, with null backdrops.
  sim.Resources().RemovePicture(169);
  sim.Resources().RemovePicture(170);
  wAbout& about = wAbout::Get();
  EXPECT_EQ(about.Canvas1().Backdrop(), nullptr);
  EXPECT_EQ(about.Canvas2().Backdrop(), nullptr);
  EXPECT_TRUE(about.IsOpen());
}

}  // namespace
