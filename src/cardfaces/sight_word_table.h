#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/picture.h"

// One sight word: its index, the face value that stands for it on a card, the text the
// speech synthesiser says and the getter of its word picture.
struct SightWord {
  std::int32_t index;
  std::string_view faceValue;
  std::string_view spokenText;
  std::shared_ptr<platform::Picture> (*wordPicture)();
};

// The game's fixed vocabulary of 100 sight words, indexed 0 to 99.
extern const std::array<SightWord, 100> SightWordTable;

// The row whose face value equals the text as a whole ("0" to "99"), or nullptr.
const SightWord* SightWordByFaceValue(std::string_view faceValue);
