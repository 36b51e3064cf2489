/*
 * A mouse-aware control with an optional backdrop picture; a new backdrop, null included, is
 * passed on to the peer if there is one.
 */
#pragma once

#include <memory>

#include "platform/mouse_control.h"
#include "platform/picture.h"

namespace platform {

class Canvas : public MouseControl {
 public:
  Kind kind() const override { return Kind::Canvas; }
  const std::shared_ptr<Picture>& Backdrop() const { return backdrop_; }
  void Backdrop(std::shared_ptr<Picture> picture) { backdrop_ = std::move(picture); Changed(); }

 private:
  std::shared_ptr<Picture> backdrop_;
};

}  // namespace platform
