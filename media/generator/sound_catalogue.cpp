/*
 * Lists each game sound by resource number and name, with the function that synthesises its
 * samples when called.
 */
#include "sound_catalogue.h"

#include "chime.h"
#include "horse.h"
#include "riff.h"
#include "tunes.h"

std::vector<SoundEntry> SoundCatalogue() {
  return {
      {168, "sndRegSuccess", SuccessChime},
      {169, "sndOpeningRiff22058mono", OpeningRiff},
      {170, "sndHorse", HorseWhinny},
      {171, "sndWesternSwing22058mono", WesternSwingTune},
      {172, "sndStraightCountry22058mono", StraightCountryTune},
  };
}
