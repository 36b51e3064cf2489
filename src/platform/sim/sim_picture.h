#pragma once

#include <string>
#include <vector>

#include "platform/picture.h"

namespace platform::sim {

// A picture with a size and a name; drawing into it is recorded, not painted.
class SimPicture : public Picture {
 public:
  SimPicture(int width, int height, std::string label) : width_(width), height_(height), label_(std::move(label)) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void DrawPicture(const std::shared_ptr<Picture>& source, int x, int y) override;

  const std::string& Label() const { return label_; }
  struct Drawing {
    std::shared_ptr<Picture> source;
    int x, y;
  };
  const std::vector<Drawing>& Drawings() const { return drawings_; }

 private:
  int width_, height_;
  std::string label_;
  std::vector<Drawing> drawings_;
};

}  // namespace platform::sim
