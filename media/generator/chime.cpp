/*
 * Staggers four bells 0.075 seconds apart and mixes the top note loudest, at 1.0 against 0.75.
 * That last bell starts at 0.225 seconds and lasts 0.73 seconds.
 */
#include "chime.h"

#include "instruments.h"

Samples SuccessChime() {
  Samples chime;
  const int notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7
  for (int i = 0; i < 4; ++i)
    MixAt(chime, Bell(NoteToHz(notes[i]), 0.85 - i * 0.04), i * 0.075, i == 3 ? 1.0f : 0.75f);
  Normalise(chime, 0.8f);
  FadeOut(chime, 0.15);
  return chime;
}
