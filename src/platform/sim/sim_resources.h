#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/resources.h"

namespace platform::sim {

class Simulator;

// The resources a simulated run sees: the program's embedded resources unless a test
// replaced or removed one. Pictures are only sized and sounds only timed, never decoded.
class SimResources {
 public:
  struct PictureInfo { int width, height; };

  void RemovePicture(int number) { pictures_[number] = std::nullopt; }
  void RemoveSound(int number) { sounds_[number] = std::nullopt; }
  void RemoveText(int number) { texts_[number] = std::nullopt; }
  void SetPicture(int number, int width, int height) { pictures_[number] = PictureInfo{width, height}; }
  void SetSound(int number, std::int64_t lengthMs) { sounds_[number] = lengthMs; }
  void SetText(int number, std::string text) { texts_[number] = std::move(text); }
  void Available(bool available) { available_ = available; }
  bool Available() const { return available_; }

  std::optional<PictureInfo> Picture(int number);
  std::optional<std::int64_t> SoundLength(int number);
  std::optional<std::string> Text(const std::string& type, int number);

  // How many lookups the program made, by kind ("PICT", "snd ", "TEXT").
  int Lookups(const std::string& kind) const;
  void CountLookup(const std::string& kind) { ++lookups_[kind]; }

 private:
  std::map<int, std::optional<PictureInfo>> pictures_;
  std::map<int, std::optional<std::int64_t>> sounds_;
  std::map<int, std::optional<std::string>> texts_;
  std::map<std::string, int> lookups_;
  bool available_ = true;
};

std::unique_ptr<ResourceAccess> MakeResourceAccess(Simulator& sim);

}  // namespace platform::sim
