/*
 * Keeps the latest keyboard focus and pointer surface, each with its serial, as seat events
 * arrive; Source prefers the keyboard's surface and falls back to the pointer's with the last
 * button's serial.
 */
#include "platform/qt/windows/activation_source.h"

namespace platform::qt {

void ActivationSources::KeyboardEntered(const void* surface, std::uint32_t serial) {
  keyboardSurface_ = surface;
  keyboardSerial_ = serial;
}

void ActivationSources::KeyboardLeft() { keyboardSurface_ = nullptr; }

void ActivationSources::KeyPressed(std::uint32_t serial) {
  // Without a focused surface the key's serial is dropped; the next entry brings its own.
  if (keyboardSurface_) keyboardSerial_ = serial;
}

void ActivationSources::PointerEntered(const void* surface) { pointerSurface_ = surface; }

void ActivationSources::PointerLeft() { pointerSurface_ = nullptr; }

void ActivationSources::ButtonPressed(std::uint32_t serial) { buttonSerial_ = serial; }

void ActivationSources::Forget(const void* surface) {
  if (keyboardSurface_ == surface) keyboardSurface_ = nullptr;
  if (pointerSurface_ == surface) pointerSurface_ = nullptr;
}

std::optional<ActivationSource> ActivationSources::Source() const {
  if (keyboardSurface_) return ActivationSource{keyboardSurface_, keyboardSerial_};
  // The button serial outlives leaving and Forget, so it goes with whichever surface the pointer
  // is on now.
  if (pointerSurface_ && buttonSerial_) return ActivationSource{pointerSurface_, *buttonSerial_};
  return std::nullopt;
}

}  // namespace platform::qt
