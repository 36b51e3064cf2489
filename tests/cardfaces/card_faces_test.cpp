/*
 * Runs the same checks on each of the game window's four card-face routines. Each Routine row says
 * which face value the routine reads, whether it waits out a playing chime, whether it shows the
 * listen picture instead of the word, and whether it speaks. FaceProbe subclasses wMain only to
 * make the protected routines and face values reachable. Probe sets the skill to easy before
 * fetching the window.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "assets/assets.h"
#include "game/game_fixture.h"
#include "platform/sound.h"

namespace {

// The game window with its card-face routines within a test's reach.
class FaceProbe : public wMain {
 public:
  // Asks for the probe's own window instance rather than wMain's.
  static FaceProbe& Get() { return platform::WindowInstance<FaceProbe>(); }
  using wMain::mShowCardFace1Easy;
  using wMain::mShowCardFace1Hard;
  using wMain::mShowCardFace2Easy;
  using wMain::mShowCardFace2Hard;
  using wMain::sFirstCardFaceValue;
  using wMain::sSecondCardFaceValue;
};

struct Routine {
  const char* name;
  // A pointer to a member routine, called with the card index through probe.*show.
  void (FaceProbe::*show)(std::int32_t);
  bool readsFirst;
  bool waitsForChime;
  bool listenPicture;
  bool speaks;
};

// For example, Face1Hard reads the first value, shows the word at once and stays silent, while
// Face2Hard waits, shows the listen picture and speaks.
const Routine kRoutines[] = {
    {"Face1Easy", &FaceProbe::mShowCardFace1Easy, true, true, false, true},
    {"Face2Easy", &FaceProbe::mShowCardFace2Easy, false, true, false, true},
    {"Face1Hard", &FaceProbe::mShowCardFace1Hard, true, false, false, false},
    {"Face2Hard", &FaceProbe::mShowCardFace2Hard, false, true, true, true},
};

// Lets gtest print a row by its name instead of its raw bytes.
void PrintTo(const Routine& r, std::ostream* out) { *out << r.name; }

class CardFacesTest : public GameFixture, public ::testing::WithParamInterface<Routine> {
 protected:
  FaceProbe& Probe() {
    mGlobals.sSkill = "easy";
    return FaceProbe::Get();
  }
  // Writes into whichever face value this routine reads.
  void SetFace(FaceProbe& probe, const std::string& value) {
    (GetParam().readsFirst ? probe.sFirstCardFaceValue : probe.sSecondCardFaceValue) = value;
  }
  void Show(FaceProbe& probe, int index) { (probe.*GetParam().show)(index); }
};

TEST_P(CardFacesTest, ShowsTheRowOfTheFaceValue) {
  FaceProbe& probe = Probe();
  struct Case {
    const char* face;
    std::shared_ptr<platform::Picture> wordPicture;
    const char* spoken;
  };
  int index = 3;
  // Faces 0, 50 and 99 go to cards 3, 4 and 5, so each check reads a card no earlier case touched.
  for (const Case& c : {Case{"0", pAbout(), "about"}, Case{"50", pIm(), "I'm"}, Case{"99", pSee(), "see"}}) {
    SetFace(probe, c.face);
    int refreshes = probe.cvCardAt(index).RefreshCount();
    auto spokenBefore = sim.Spoken().size();
    Show(probe, index);
    // A routine that shows the listen picture ignores the word picture of the face.
    EXPECT_EQ(probe.cvCardAt(index).Backdrop(), GetParam().listenPicture ? pListen() : c.wordPicture)
        << c.face;
    EXPECT_EQ(probe.cvCardAt(index).RefreshCount(), refreshes + 1);
    if (GetParam().speaks) {
      ASSERT_EQ(sim.Spoken().size(), spokenBefore + 1);
      EXPECT_EQ(sim.Spoken().back().text, c.spoken);
      EXPECT_FALSE(sim.Spoken().back().interrupt);
    } else {
      EXPECT_EQ(sim.Spoken().size(), spokenBefore);
    }
    ++index;
  }
}

TEST_P(CardFacesTest, AnUnmatchedValueOnlyRedraws) {
  FaceProbe& probe = Probe();
  // Null markers and 100 match no row: the card keeps the easy tile back, is refreshed once and
  // nothing is spoken.
  for (const char* face : {"</null1>", "</null2>", "<null/>", "100"}) {
    SetFace(probe, face);
    int refreshes = probe.cvCardAt(0).RefreshCount();
    Show(probe, 0);
    EXPECT_EQ(probe.cvCardAt(0).Backdrop(), pTileBackEasy()) << face;
    EXPECT_EQ(probe.cvCardAt(0).RefreshCount(), refreshes + 1);
  }
  EXPECT_TRUE(sim.Spoken().empty());
}

TEST_P(CardFacesTest, AChimePlayingAtTheCallDelaysTheFace) {
  FaceProbe& probe = Probe();
  // Sound effects are switched off, yet a chime already playing is still waited for.
  mGlobals.bSoundOn = false;  // a playing chime is waited for whoever started it
  SetFace(probe, "7");
  platform::Sound& chime = *sndRegSuccess();
  chime.Play();
  std::int64_t started = sim.Now();
  Show(probe, 0);
  if (GetParam().waitsForChime) {
    EXPECT_FALSE(chime.IsPlaying());
    // The waiting routine returns only after the chime ends, more than 500 simulated ms later.
    EXPECT_GT(sim.Now() - started, 500);
  } else {
    EXPECT_TRUE(chime.IsPlaying());
    EXPECT_EQ(sim.Now(), started);
  }
  if (GetParam().speaks) {
    ASSERT_EQ(sim.Spoken().size(), 1u);
    // Speech is stamped at the current simulated time, so it follows any wait for the chime.
    EXPECT_EQ(sim.Spoken()[0].at, sim.Now());
    EXPECT_EQ(sim.Spoken()[0].text, "ball");
  }
}

TEST_P(CardFacesTest, NoChimeNoPassThroughTheHook) {
  FaceProbe& probe = Probe();
  SetFace(probe, "7");
  // With no chime playing, the call adds nothing to the sim's hook count.
  int hooks = sim.HookCalls();
  Show(probe, 0);
  EXPECT_EQ(sim.HookCalls(), hooks);
}

// Each instance is named after its routine, such as Face2Hard.
INSTANTIATE_TEST_SUITE_P(Routines, CardFacesTest, ::testing::ValuesIn(kRoutines),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
