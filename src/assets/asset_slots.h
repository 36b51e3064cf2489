#pragma once

#include <memory>
#include <string>

#include "platform/errors.h"
#include "platform/resources.h"

// The catalogue's hold on one asset. A picture or sound slot stays empty until a lookup finds its
// resource and then keeps that one object for the run, so every caller shares it (a volume set by
// one is the volume the next one meets). A text slot reads once, whatever the read gives.

template <class T, std::shared_ptr<T> (platform::ResourceAccess::*Lookup)(int)>
class SharedAssetSlot {
 public:
  explicit constexpr SharedAssetSlot(int number) : number_(number) {}

  std::shared_ptr<T> Get() {
    if (held_) return held_;
    // The access is asked for anew on each load and let go after it: the catalogue holds none.
    std::unique_ptr<platform::ResourceAccess> access = platform::ResourceFork();
    if (!access) platform::RaiseNilObjectException("the application's resources");
    held_ = ((*access).*Lookup)(number_);
    return held_;
  }

  // Gives up the catalogue's share; whoever still shows the object keeps it alive.
  void Release() { held_.reset(); }

 private:
  int number_;
  std::shared_ptr<T> held_;
};

using PictureSlot = SharedAssetSlot<platform::Picture, &platform::ResourceAccess::GetPicture>;
using SoundSlot = SharedAssetSlot<platform::Sound, &platform::ResourceAccess::GetSound>;

class TextSlot {
 public:
  explicit constexpr TextSlot(int number) : number_(number) {}

  std::string Get() {
    if (loaded_) return text_;
    std::unique_ptr<platform::ResourceAccess> access = platform::ResourceFork();
    if (!access) platform::RaiseNilObjectException("the application's resources");
    text_ = access->GetResource("TEXT", number_);
    loaded_ = true;
    return text_;
  }

  // Empties the text but keeps it read: no getter runs after the end-of-run release.
  void Release() { text_.clear(); }

  // Back to unread, as at start.
  void Forget() {
    text_.clear();
    loaded_ = false;
  }

 private:
  int number_;
  std::string text_;
  bool loaded_ = false;
};
