#pragma once

#include <memory>
#include <string>

#include "platform/picture.h"
#include "platform/sound.h"

namespace platform {

// The resources stored with the application, by type and number.
class ResourceAccess {
 public:
  virtual ~ResourceAccess() = default;
  virtual std::shared_ptr<Picture> GetPicture(int number) = 0;  // nullptr when absent
  virtual std::shared_ptr<Sound> GetSound(int number) = 0;      // nullptr when absent
  virtual std::string GetResource(const std::string& type, int number) = 0;  // "" when absent
};

// The running application's resource access; nullptr when the platform gives none.
std::unique_ptr<ResourceAccess> ResourceFork();

}  // namespace platform
