/*
 * Records each draw with its source and position instead of painting it.
 */
#include "platform/sim/sim_picture.h"

namespace platform::sim {

void SimPicture::DrawPicture(const std::shared_ptr<Picture>& source, int x, int y) {
  drawings_.push_back({source, x, y});
}

}  // namespace platform::sim
