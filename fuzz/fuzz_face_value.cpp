// Feeds arbitrary texts to the look-up of a card's face value in the sight-word table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cardfaces/sight_word_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const SightWord* word = SightWordByFaceValue(text);
  // Exactly the decimal texts of 0 to 99, without sign, blank or leading zero, name a word.
  bool canonical = !text.empty() && text.size() <= 2 && text.find_first_not_of("0123456789") == std::string_view::npos &&
                   (text.size() == 1 || text[0] != '0');
  if ((word != nullptr) != canonical) std::abort();
  if (word && std::to_string(word->index) != text) std::abort();
  return 0;
}
