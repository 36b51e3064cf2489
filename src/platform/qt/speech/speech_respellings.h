#pragma once

#include <string>

namespace platform::qt {

// The text the voice is given for a text the game speaks: the same text, or a spelling
// that makes the voice say it the way the game's words are said.
std::string RespeltForVoice(const std::string& text);

}  // namespace platform::qt
