#include <string>

#include "assets/assets.h"
#include "cardfaces/sight_word_table.h"
#include "game/wMain.h"
#include "platform/errors.h"
#include "platform/sound.h"
#include "platform/system.h"

namespace {

// A chime still sounding (the Hard first card's, or Begin's) is heard to its end before
// the face shows and the word is said.
void WaitForChime() {
  while (platform::Use(sndRegSuccess(), "sndRegSuccess").IsPlaying()) platform::DoBackgroundTasks();
}

enum class FacePicture { Word, Listen };
enum class Speech { Say, Silent };

// The card always gets its redraw; a value that names no word changes nothing else.
void ShowFace(const wMain& window, std::int32_t index, const std::string& faceValue, FacePicture picture,
              Speech speech) {
  if (const SightWord* word = SightWordByFaceValue(faceValue)) {
    window.cvCardAt(index).Backdrop(picture == FacePicture::Listen ? pListen() : word->wordPicture());
    if (speech == Speech::Say) platform::Speak(std::string(word->spokenText), false);
  }
  window.cvCardAt(index).Refresh();
}

}  // namespace

void wMain::mShowCardFace1Easy(std::int32_t index) {
  WaitForChime();
  ShowFace(*this, index, sFirstCardFaceValue, FacePicture::Word, Speech::Say);
}

void wMain::mShowCardFace2Easy(std::int32_t index) {
  WaitForChime();
  ShowFace(*this, index, sSecondCardFaceValue, FacePicture::Word, Speech::Say);
}

// The first card on Hard is read, not heard, and does not wait for its own chime.
void wMain::mShowCardFace1Hard(std::int32_t index) {
  ShowFace(*this, index, sFirstCardFaceValue, FacePicture::Word, Speech::Silent);
}

// The second card on Hard is heard, not read: every word shows the listen picture.
void wMain::mShowCardFace2Hard(std::int32_t index) {
  WaitForChime();
  ShowFace(*this, index, sSecondCardFaceValue, FacePicture::Listen, Speech::Say);
}
