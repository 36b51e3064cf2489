#pragma once

#include <flite/flite.h>

namespace platform::qt {

// The few functions of flite that the game calls. flite is loaded on the first word, not
// linked: the loader would otherwise relocate the voice's built-in data at start-up, and
// the title window would open 2 MB bigger for a voice that is not used until a card turns.
struct FliteLibrary {
  decltype(&::flite_init) init;
  cst_voice* (*registerSltVoice)(const char* voxdir);
  decltype(&::flite_synth_text) synthText;
  decltype(&::delete_utterance) deleteUtterance;
  decltype(&::utt_wave) uttWave;
  decltype(&::utt_relation) uttRelation;
  decltype(&::relation_head) relationHead;
  decltype(&::item_feat_string) itemFeatString;
  decltype(&::item_feat_float) itemFeatFloat;
};

// flite with the "slt" voice, loaded on the first call and kept for the life of the
// program; null when a library or one of its functions is missing.
const FliteLibrary* Flite();

}  // namespace platform::qt
