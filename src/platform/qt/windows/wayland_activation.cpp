#include "platform/qt/windows/wayland_activation.h"

#include <qpa/qplatformnativeinterface.h>
#include <unistd.h>
#include <wayland-client.h>

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <cstring>
#include <optional>

#include "xdg-activation-v1-client-protocol.h"

namespace platform::qt {

namespace {

ActivationSources& SourcesOf(void* data) { return static_cast<WaylandActivation*>(data)->Sources(); }

void PointerEnter(void* data, wl_pointer*, uint32_t, wl_surface* surface, wl_fixed_t, wl_fixed_t) {
  SourcesOf(data).PointerEntered(surface);
}
void PointerLeave(void* data, wl_pointer*, uint32_t, wl_surface*) { SourcesOf(data).PointerLeft(); }
void PointerMotion(void*, wl_pointer*, uint32_t, wl_fixed_t, wl_fixed_t) {}
void PointerButton(void* data, wl_pointer*, uint32_t serial, uint32_t, uint32_t, uint32_t state) {
  if (state == WL_POINTER_BUTTON_STATE_PRESSED) SourcesOf(data).ButtonPressed(serial);
}
void PointerAxis(void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {}
// Version 1 of the seat: the later events never come.
const wl_pointer_listener kPointerListener = {.enter = PointerEnter,
                                              .leave = PointerLeave,
                                              .motion = PointerMotion,
                                              .button = PointerButton,
                                              .axis = PointerAxis,
                                              .frame = nullptr,
                                              .axis_source = nullptr,
                                              .axis_stop = nullptr,
                                              .axis_discrete = nullptr,
                                              .axis_value120 = nullptr};

void KeyboardKeymap(void*, wl_keyboard*, uint32_t, int fd, uint32_t) { close(fd); }
void KeyboardEnter(void* data, wl_keyboard*, uint32_t serial, wl_surface* surface, wl_array*) {
  if (surface) SourcesOf(data).KeyboardEntered(surface, serial);
}
void KeyboardLeave(void* data, wl_keyboard*, uint32_t, wl_surface*) { SourcesOf(data).KeyboardLeft(); }
void KeyboardKey(void* data, wl_keyboard*, uint32_t serial, uint32_t, uint32_t, uint32_t state) {
  if (state == WL_KEYBOARD_KEY_STATE_PRESSED) SourcesOf(data).KeyPressed(serial);
}
void KeyboardModifiers(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
const wl_keyboard_listener kKeyboardListener = {.keymap = KeyboardKeymap,
                                                .enter = KeyboardEnter,
                                                .leave = KeyboardLeave,
                                                .key = KeyboardKey,
                                                .modifiers = KeyboardModifiers,
                                                .repeat_info = nullptr};

void SeatCapabilities(void* data, wl_seat*, uint32_t capabilities) {
  static_cast<WaylandActivation*>(data)->Follow(capabilities);
}
const wl_seat_listener kSeatListener = {.capabilities = SeatCapabilities, .name = nullptr};

void RegistryGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  auto* self = static_cast<WaylandActivation*>(data);
  if (std::strcmp(interface, wl_seat_interface.name) == 0) {
    self->Found(name);
  } else if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
    self->Bind(
        static_cast<xdg_activation_v1*>(wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1)));
  }
}
void RegistryGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener = {.global = RegistryGlobal,
                                                .global_remove = RegistryGlobalRemove};

void TokenDone(void* data, xdg_activation_token_v1*, const char* token) {
  *static_cast<std::optional<QString>*>(data) = QString::fromUtf8(token);
}
const xdg_activation_token_v1_listener kTokenListener = {.done = TokenDone};

bool IsShownSurface(const void* surface) {
  for (QWindow* window : QGuiApplication::allWindows())
    if (window->isVisible() && SurfaceOf(*window) == surface) return true;
  return false;
}

}  // namespace

// Qt hands a token found in XDG_ACTIVATION_TOKEN to its next activation instead of making one,
// and takes it away; mutter ignores a token it never made, and KWin flags the window only if it
// is not the active one, which the window under a closing menu still is.
constexpr char kTokenVariable[] = "XDG_ACTIVATION_TOKEN";
constexpr char kIgnoredToken[] = "sightwords-menu-closed";

class MenuChoiceWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // A choice closes the menu before the item's action runs, in this event.
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyPress)
      qputenv(kTokenVariable, kIgnoredToken);
    return false;
  }
};

void KeepFromActivatingItsWindow(QMenu& menu) {
  if (!WaylandActivation::Instance()) return;
  menu.installEventFilter(new MenuChoiceWatch(&menu));
  // The menu has gone: what Qt did not take must reach no later activation, nor a program
  // started from here.
  QObject::connect(&menu, &QMenu::aboutToHide, [] {
    if (qgetenv(kTokenVariable) == kIgnoredToken) qunsetenv(kTokenVariable);
  });
}

bool OnWayland() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

wl_surface* SurfaceOf(QWindow& window) {
  auto* native = QGuiApplication::platformNativeInterface();
  if (!native || !window.handle() || !OnWayland()) return nullptr;
  return static_cast<wl_surface*>(native->nativeResourceForWindow("surface", &window));
}

WaylandActivation* WaylandActivation::Instance() {
  static WaylandActivation* instance = []() -> WaylandActivation* {
    if (!OnWayland()) return nullptr;
    auto* native = QGuiApplication::platformNativeInterface();
    auto* display =
        native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    if (!display) return nullptr;
    auto* made = new WaylandActivation(display);
    if (made->Connect()) return made;
    delete made;
    return nullptr;
  }();
  return instance;
}

WaylandActivation::WaylandActivation(wl_display* display) : display_(display) {}

// The registry, the seat and the activation live on a queue of the program's own, dispatched
// here and never by Qt, so that Qt's own handling of the seat is untouched.
bool WaylandActivation::Connect() {
  queue_ = wl_display_create_queue(display_);
  auto* wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(display_));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), queue_);
  wl_registry* registry = wl_display_get_registry(wrapped);
  wl_proxy_wrapper_destroy(wrapped);
  wl_registry_add_listener(registry, &kRegistryListener, this);
  if (wl_display_roundtrip_queue(display_, queue_) < 0 || !activation_ || !seatName_) return false;
  // Version 1 of the seat: its later events never come.
  seat_ = static_cast<wl_seat*>(wl_registry_bind(registry, *seatName_, &wl_seat_interface, 1));
  wl_seat_add_listener(seat_, &kSeatListener, this);
  // The seat's capabilities, then the focus it has now.
  for (int i = 0; i < 2; ++i)
    if (wl_display_roundtrip_queue(display_, queue_) < 0) return false;
  // Qt 6.4's Wayland plugin asks for the focus window to be activated whenever the focus moves
  // from one widget to another (a window activated, a menu closed), with its own token: mutter
  // refuses it when it comes after the program's own request, and flags the window, which the
  // window just activated covers ("... is ready"). The plugin connects that request to the
  // application object itself; the program activates its windows itself.
  QObject::disconnect(qApp, &QGuiApplication::focusObjectChanged, qApp, nullptr);
  // The pointer's motion would pile up on the queue between two activations.
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                   [this] { DispatchPending(); });
  return true;
}

void WaylandActivation::Follow(uint32_t capabilities) {
  if ((capabilities & WL_SEAT_CAPABILITY_POINTER) && !pointer_) {
    pointer_ = wl_seat_get_pointer(seat_);
    wl_pointer_add_listener(pointer_, &kPointerListener, this);
  }
  if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) && !keyboard_) {
    keyboard_ = wl_seat_get_keyboard(seat_);
    wl_keyboard_add_listener(keyboard_, &kKeyboardListener, this);
  }
}

void WaylandActivation::DispatchPending() { wl_display_dispatch_queue_pending(display_, queue_); }

std::optional<ActivationSource> WaylandActivation::LiveSource() {
  auto source = sources_.Source();
  // A surface hidden since the compositor last spoke of it has gone with its window.
  while (source && !IsShownSurface(source->surface)) {
    sources_.Forget(source->surface);
    source = sources_.Source();
  }
  return source;
}

bool WaylandActivation::MakeToken(const ActivationSource& source, QString& token) {
  std::optional<QString> done;
  xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(activation_);
  xdg_activation_token_v1_add_listener(request, &kTokenListener, &done);
  xdg_activation_token_v1_set_serial(request, source.serial, seat_);
  xdg_activation_token_v1_set_surface(request, static_cast<wl_surface*>(const_cast<void*>(source.surface)));
  QString appId = QGuiApplication::desktopFileName();
  if (!appId.isEmpty()) xdg_activation_token_v1_set_app_id(request, appId.toUtf8().constData());
  xdg_activation_token_v1_commit(request);
  while (!done && wl_display_roundtrip_queue(display_, queue_) >= 0) {
  }
  xdg_activation_token_v1_destroy(request);
  if (!done) return false;
  token = *done;
  return true;
}

bool WaylandActivation::Activate(QWindow& window) {
  wl_surface* target = SurfaceOf(window);
  if (!target) return false;
  // Up to date with what the compositor made of the requests sent so far: a menu closed a
  // moment ago has given the keyboard back to its window.
  if (wl_display_roundtrip_queue(display_, queue_) < 0) return false;
  auto source = LiveSource();
  QString token;
  if (!source || !MakeToken(*source, token)) return false;
  xdg_activation_v1_activate(activation_, token.toUtf8().constData(), target);
  wl_display_flush(display_);
  return true;
}

}  // namespace platform::qt
