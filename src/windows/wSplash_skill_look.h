#pragma once

#include <memory>
#include <string>

#include "platform/picture.h"

// How the title window shows a skill level: the label, the explanation, and the pictures
// of the two choices (the chosen one with its pressed look).
struct SplashSkillLook {
  const char* skill;
  const char* difficulty;
  const char* aboutSkill;
  std::shared_ptr<platform::Picture> (*easyPicture)();
  std::shared_ptr<platform::Picture> (*hardPicture)();
};

// The look of "easy"; any other skill is shown as "hard".
const SplashSkillLook& SplashLookFor(const std::string& skill);
// The look of the choice with that index: 0 Easy, any other Hard.
const SplashSkillLook& SplashLookForIndex(int index);
