#pragma once

#include "synth.h"

#include <functional>
#include <vector>

// Every sound of the game by its resource number.
struct SoundEntry {
  int number;
  const char* name;
  std::function<Samples()> make;
};

std::vector<SoundEntry> SoundCatalogue();
