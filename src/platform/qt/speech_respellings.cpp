#include "platform/qt/speech_respellings.h"

#include <string_view>
#include <utility>

namespace platform::qt {

namespace {

// The voice reads a few of the game's texts wrongly, found by listening through a speech
// recognizer and by reading the phonemes the voice chose. Each respelling gives the voice
// letters it says right; the words the child sees are never changed.
constexpr std::pair<std::string_view, std::string_view> kRespellings[] = {
    // The voice's letter-to-sound rules make "isn't" one syllable, "isnt", with an "s";
    // it is said "IZ-ent".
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
