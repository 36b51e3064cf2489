#pragma once

#include <QMenu>
#include <QWindow>
#include <cstdint>
#include <optional>

#include "platform/qt/windows/activation_source.h"

struct wl_display;
struct wl_event_queue;
struct wl_keyboard;
struct wl_pointer;
struct wl_seat;
struct wl_surface;
struct xdg_activation_v1;

namespace platform::qt {

// Makes a window of the program the active one on a Wayland compositor, through
// xdg_activation_v1 and a token made from the user's latest input.
//
// Qt 6.4 makes its token from the focused window and the seat's last serial, whatever event
// that was: after a menu item chosen with the pointer it is the pointer's entry into the window
// under the closed menu, which mutter does not count as the user's. So the program follows the
// seat itself, on an event queue of its own beside Qt's, and makes the token at once from the
// surface that has the keyboard, while it still has it.
class WaylandActivation {
 public:
  // The compositor's activation, or nullptr when the program is not on Wayland or the
  // compositor offers none (Weston 10).
  static WaylandActivation* Instance();

  // Asks the compositor to make this shown window the active one, in front. False when the
  // program has no input to show for it (the compositor then decides alone).
  bool Activate(QWindow& window);

  // Told by the listeners of the program's own queue.
  void Found(std::uint32_t seatName) {
    if (!seatName_) seatName_ = seatName;  // the compositor's first seat, which Qt takes too
  }
  void Bind(xdg_activation_v1* activation) { activation_ = activation; }
  void Follow(std::uint32_t seatCapabilities);
  ActivationSources& Sources() { return sources_; }

 private:
  explicit WaylandActivation(wl_display* display);
  bool Connect();
  void DispatchPending();
  std::optional<ActivationSource> LiveSource();
  bool MakeToken(const ActivationSource& source, QString& token);

  wl_display* display_;
  wl_event_queue* queue_ = nullptr;
  std::optional<std::uint32_t> seatName_;
  wl_seat* seat_ = nullptr;
  wl_pointer* pointer_ = nullptr;
  wl_keyboard* keyboard_ = nullptr;
  xdg_activation_v1* activation_ = nullptr;
  ActivationSources sources_;
};

// Keeps Qt from asking, as the menu closes on a choice made with the keys or the pointer, that
// the window under it be activated again: Qt 6.4 gives the focus back to that window's widget,
// and since its own focus is still on the closing menu, it asks the compositor with a token named
// after the menu. Mutter refuses that token and flags the window, which the window chosen from
// the menu covers a moment later: GNOME showed "... is ready" after Preferences chosen with the
// keys. The compositor gives the window the keyboard back by itself.
void KeepFromActivatingItsWindow(QMenu& menu);

// True when the program is a Wayland client.
bool OnWayland();

// The Wayland surface of a shown window, or nullptr off Wayland.
wl_surface* SurfaceOf(QWindow& window);

}  // namespace platform::qt
