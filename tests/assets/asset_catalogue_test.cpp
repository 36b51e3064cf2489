/*
 * Checks the catalogue getters against the simulated resource store. Pictures and sounds load on
 * first use and come back as the same object afterwards. A missing picture or sound is looked up
 * again, while a missing text is kept empty. A failed resource access raises and is retried, and
 * ReleaseAllAssets lets go without destroying pictures still held elsewhere. Each test starts from
 * ForgetAllAssets, so lookup counts begin at zero.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "assets/assets.h"
#include "generator/picture_catalogue.h"
#include "platform/errors.h"
#include "platform/sim/sim_picture.h"
#include "platform/sim/sim_sound.h"
#include "support/sim_fixture.h"

namespace {

using platform::sim::SimPicture;
using platform::sim::SimSound;

class AssetCatalogueTest : public SimFixture {
 protected:
  void SetUp() override {
    SimFixture::SetUp();
    ForgetAllAssets();  // every test starts as a fresh run would
  }

  // Counts store lookups per four-character type; the sound type is "snd " with its trailing
  // space.
  int Lookups(const char* kind) { return sim.Resources().Lookups(kind); }
};

TEST_F(AssetCatalogueTest, NothingIsLoadedBeforeItsFirstUseAndThenOnlyOnce) {
  EXPECT_EQ(Lookups("PICT"), 0);
  EXPECT_EQ(Lookups("snd "), 0);

  const auto board = pGame_Board3();
  ASSERT_NE(board, nullptr);
  // shared_ptr equality compares the pointers, so this shows the same object, not merely an equal
  // one.
  EXPECT_EQ(pGame_Board3(), board);  // the very same object, not an equal one
  EXPECT_EQ(Lookups("PICT"), 1);

  const auto chime = sndRegSuccess();
  ASSERT_NE(chime, nullptr);
  EXPECT_EQ(sndRegSuccess(), chime);
  EXPECT_EQ(Lookups("snd "), 1);

  // Text comes back by value, so equality alone cannot show caching; the single TEXT lookup does.
  EXPECT_EQ(ReadMeFirstMac2(), ReadMeFirstMac2());
  EXPECT_EQ(Lookups("TEXT"), 1);
}

// The media generator draws each picture for a name and files it under a number; the
// getter of that name must load that number, or the Easy button shows Hard and a card
// shows another word.
TEST_F(AssetCatalogueTest, EveryPictureGetterLoadsThePictureDrawnForItsName) {
  std::map<std::string, int> drawn;
  for (const PictureEntry& entry : PictureCatalogue()) drawn[entry.name.toStdString()] = entry.number;
  struct Getter {
    const char* name;
    std::shared_ptr<platform::Picture> (*get)();
  };
// ASSET_PICTURES applies this to each (name, number) pair, giving a row with the name as a string
// and its getter. The macro's number is unused; the rows are checked against the catalogue's
// numbers instead.
#define PICTURE_GETTER(name, number) Getter{#name, name},
  const Getter getters[] = {ASSET_PICTURES(PICTURE_GETTER)};
#undef PICTURE_GETTER
  // Equal sizes, plus each getter's name found exactly once, make the two lists the same set.
  EXPECT_EQ(std::size(getters), drawn.size());
  for (const Getter& getter : getters) {
    SCOPED_TRACE(getter.name);
    ASSERT_EQ(drawn.count(getter.name), 1u) << "no picture is drawn for this name";
    auto picture = std::dynamic_pointer_cast<SimPicture>(getter.get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Label(), "PICT " + std::to_string(drawn[getter.name]));
  }
}

TEST_F(AssetCatalogueTest, AVolumeSetThroughOneCallIsTheVolumeOfEveryLaterCall) {
  EXPECT_EQ(sndRegSuccess()->Volume(), 100);  // the platform's default for a new sound
  sndRegSuccess()->Volume(75);
  EXPECT_EQ(sndRegSuccess()->Volume(), 75);
  sndRegSuccess()->Volume(80);
  EXPECT_EQ(sndRegSuccess()->Volume(), 80);
  EXPECT_EQ(sndHorse()->Volume(), 100);  // other sounds keep their own volume
}

TEST_F(AssetCatalogueTest, ASoundPlayedThroughOneCallIsSeenPlayingAndStoppedThroughAnother) {
  sim.Resources().SetSound(170, 1500);
  // Play, IsPlaying and Stop go through separate getter calls yet reach one sound object.
  sndHorse()->Play();
  sim.Advance(500);
  EXPECT_TRUE(sndHorse()->IsPlaying());
  sndHorse()->Stop();
  EXPECT_FALSE(sndHorse()->IsPlaying());
}

// Here TiberwickTitle and the riff share the number 169, and are still told apart by resource
// type.
TEST_F(AssetCatalogueTest, OverlappingNumbersOfDifferentTypesAreDifferentResources) {
  sim.Resources().SetText(186, "Welcome");
  sim.Resources().SetText(188, "Use it well");

  const auto title = std::dynamic_pointer_cast<SimPicture>(TiberwickTitle());
  const auto riff = std::dynamic_pointer_cast<SimSound>(sndOpeningRiff22058mono());
  ASSERT_NE(title, nullptr);
  ASSERT_NE(riff, nullptr);
  EXPECT_EQ(title->Label(), "PICT 169");
  EXPECT_EQ(riff->Number(), 169);

  EXPECT_EQ(pSplash()->Width(), 1000);
  EXPECT_EQ(ReadMeFirst0(), "Welcome");
  EXPECT_EQ(std::dynamic_pointer_cast<SimPicture>(pStar_Anim2())->Label(), "PICT 188");
  EXPECT_EQ(ReadMeFirst7(), "Use it well");
}

TEST_F(AssetCatalogueTest, AMissingPictureOrSoundIsLookedUpAgainOnEveryCallUntilItIsThere) {
  sim.Resources().RemovePicture(180);
  sim.Resources().RemoveSound(171);

  EXPECT_EQ(pTileBackEasy(), nullptr);
  EXPECT_EQ(pTileBackEasy(), nullptr);
  // Two calls make two lookups, because a null result is not cached.
  EXPECT_EQ(Lookups("PICT"), 2);
  EXPECT_EQ(sndWesternSwing22058mono(), nullptr);
  EXPECT_EQ(sndWesternSwing22058mono(), nullptr);
  EXPECT_EQ(Lookups("snd "), 2);

  sim.Resources().SetPicture(180, 128, 128);
  sim.Resources().SetSound(171, 40000);
  const auto back = pTileBackEasy();
  const auto music = sndWesternSwing22058mono();
  ASSERT_NE(back, nullptr);
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(pTileBackEasy(), back);
  EXPECT_EQ(sndWesternSwing22058mono(), music);
  // Once found, the result is cached: each count rises by exactly one, however many calls follow.
  EXPECT_EQ(Lookups("PICT"), 3);
  EXPECT_EQ(Lookups("snd "), 3);
}

TEST_F(AssetCatalogueTest, AMissingTextIsLookedUpOnceAndStaysEmpty) {
  sim.Resources().RemoveText(177);
  EXPECT_EQ(ReadMeFirstMac4(), "");
  sim.Resources().SetText(177, "Questions");
  // The empty result was cached, so the text added afterwards is never read.
  EXPECT_EQ(ReadMeFirstMac4(), "");
  EXPECT_EQ(Lookups("TEXT"), 1);
}

TEST_F(AssetCatalogueTest, WithoutResourceAccessAGetterRaisesNilObjectAndLoadsOnTheNextCall) {
  sim.Resources().SetText(174, "General");
  sim.Resources().Available(false);
  // With the store unavailable, each getter raises rather than returning null, and caches nothing.
  EXPECT_THROW(pCowboy(), platform::NilObjectException);
  EXPECT_THROW(sndHorse(), platform::NilObjectException);
  EXPECT_THROW(ReadMeFirstMac1(), platform::NilObjectException);

  sim.Resources().Available(true);
  EXPECT_NE(pCowboy(), nullptr);
  EXPECT_NE(sndHorse(), nullptr);
  EXPECT_EQ(ReadMeFirstMac1(), "General");  // the failed call left the text unread
}

TEST_F(AssetCatalogueTest, ReleaseLeavesAPictureToWhoeverStillShowsIt) {
  auto shown = pCowgirl();
  std::weak_ptr<platform::Picture> watch = shown;
  std::weak_ptr<platform::Sound> unheld = sndHorse();

  // Release drops only the catalogue's reference. The sound nobody holds expires, while the
  // picture lives until its last holder resets it.
  ReleaseAllAssets();
  EXPECT_TRUE(unheld.expired());
  EXPECT_FALSE(watch.expired());
  shown.reset();
  EXPECT_TRUE(watch.expired());
}

TEST_F(AssetCatalogueTest, ReleaseEmptiesATextWithoutReadingItAgain) {
  sim.Resources().SetText(178, "Support");
  EXPECT_EQ(ReadMeFirstMac6(), "Support");
  ReleaseAllAssets();
  // After release the text is empty, and the TEXT count stays at one: it is not read again.
  EXPECT_EQ(ReadMeFirstMac6(), "");
  EXPECT_EQ(Lookups("TEXT"), 1);
}

}  // namespace
