#pragma once

#include <functional>
#include <vector>

#include "synth.h"

// Every sound of the game by its resource number.
struct SoundEntry {
  int number;
  const char* name;
  std::function<Samples()> make;
};

std::vector<SoundEntry> SoundCatalogue();
