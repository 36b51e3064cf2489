/*
 * Holds the two fixed looks and picks one by skill name or by choice index. The pictures are
 * getter pointers, so none is loaded until a look is shown.
 */
#include "windows/wSplash_skill_look.h"

#include "assets/assets.h"

namespace {

const SplashSkillLook kEasy{"easy", "Difficulty: Easy",
                            "Each card will show a word and the computer will say the word.", pEasyDepressed,
                            pHard};
const SplashSkillLook kHard{
    "hard", "Difficulty: Hard",
    "The first card will show a word.  The computer will say a word when the second card "
    "is turned.",
    pEasy, pHardDepressed};

}  // namespace

const SplashSkillLook& SplashLookFor(const std::string& skill) { return skill == "easy" ? kEasy : kHard; }

const SplashSkillLook& SplashLookForIndex(int index) { return index == 0 ? kEasy : kHard; }
