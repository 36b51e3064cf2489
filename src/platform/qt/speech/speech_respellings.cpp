#include "platform/qt/speech/speech_respellings.h"

#include <string_view>
#include <utility>

namespace platform::qt {

namespace {

// Texts the voice says wrongly, found by reading the phonemes it chose for every text the
// game speaks and by listening through a speech recognizer. Each respelling gives the voice
// letters it says right; the words the child sees are never changed.
constexpr std::pair<std::string_view, std::string_view> kRespellings[] = {
    // Left to itself the voice makes "isn't" one syllable, "isnt", with an "s"; it is
    // said "IZ-ent".
    {"isn't", "izent"},
};

}  // namespace

std::string RespeltForVoice(const std::string& text) {
  for (const auto& [written, said] : kRespellings) {
    if (text == written) return std::string(said);
  }
  return text;
}

}  // namespace platform::qt
