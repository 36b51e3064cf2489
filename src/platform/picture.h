#pragma once

#include <memory>

namespace platform {

// A picture that a backend knows how to show. The game only asks its size and draws one
// picture into another (the star frames); everything else is the backend's.
class Picture {
 public:
  virtual ~Picture() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Draws source at its own size with its top-left corner at (x, y). Drawing no picture
  // draws nothing.
  virtual void DrawPicture(const std::shared_ptr<Picture>& source, int x, int y) = 0;
};

// A new picture of the given size and depth whose white pixels are transparent.
std::shared_ptr<Picture> NewPicture(int width, int height, int depth);

}  // namespace platform
