#include "assets/assets.h"
#include "game/wMain.h"
#include "platform/errors.h"
#include "platform/sound.h"
#include "shell/globals.h"

namespace {

platform::Sound& HardTrack() {
  return platform::Use(sndStraightCountry22058mono(), "sndStraightCountry22058mono");
}
platform::Sound& EasyTrack() { return platform::Use(sndWesternSwing22058mono(), "sndWesternSwing22058mono"); }

// Both tracks are asked whatever the skill, so a track left over from a skill change holds
// the restart back; the Hard track is asked first and the Easy one only when it is silent.
bool NeitherTrackPlaying() { return !HardTrack().IsPlaying() && !EasyTrack().IsPlaying(); }

void PlayAtMusicVolume(platform::Sound& track) {
  track.Volume(40);
  track.Play();
}

}  // namespace

void wMain::tmrBackgroundMusic_Action() {
  if (!mGlobals.bBackgroundSoundOn) return;
  if (!bRestartMusic) return;

  if (NeitherTrackPlaying() && iWaitToRestartMusic < 2) ++iWaitToRestartMusic;

  // The track starts again on the second silent tick, one to two seconds after it ended.
  if (NeitherTrackPlaying() && iWaitToRestartMusic > 1) {
    if (mGlobals.sSkill == "easy") PlayAtMusicVolume(EasyTrack());
    if (mGlobals.sSkill == "hard") PlayAtMusicVolume(HardTrack());
    iWaitToRestartMusic = 0;
  }
}
