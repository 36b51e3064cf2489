#pragma once

#include <cstdint>
#include <optional>

namespace platform::qt {

// What a compositor is shown to prove that a request to activate a window comes from the user:
// a surface of the program and the serial of an input event that the compositor still counts as
// the user's latest on it.
struct ActivationSource {
  const void* surface;
  std::uint32_t serial;
  bool operator==(const ActivationSource&) const = default;
};

// Follows the keyboard and pointer of one seat as the compositor reports them, and answers with
// the source for an activation token.
//
// The keyboard's focus is the answer wherever there is one: mutter takes the serial of the
// keyboard's entry into the surface or of a key pressed there, for as long as that surface keeps
// the focus, and the focus does not move with the pointer. A menu's popup has the keyboard while
// it is open; once it has gone the compositor gives the focus back to its window with a new
// entry, and that entry is the source. Without a keyboard focus the pointer's surface is the
// source, with the serial of the last button pressed: the one mutter keeps as its grab serial.
class ActivationSources {
 public:
  void KeyboardEntered(const void* surface, std::uint32_t serial);
  void KeyboardLeft();
  void KeyPressed(std::uint32_t serial);
  void PointerEntered(const void* surface);
  void PointerLeft();
  void ButtonPressed(std::uint32_t serial);
  // A surface the program has destroyed: it can no longer be a source.
  void Forget(const void* surface);

  std::optional<ActivationSource> Source() const;

 private:
  const void* keyboardSurface_ = nullptr;
  std::uint32_t keyboardSerial_ = 0;
  const void* pointerSurface_ = nullptr;
  std::optional<std::uint32_t> buttonSerial_;
};

}  // namespace platform::qt
