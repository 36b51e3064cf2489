#pragma once

// Names the launcher entry, its icon and its metainfo; the desktop ties the game's windows to
// the launcher by it (on Wayland the application id of every window, on X11 the first half of
// WM_CLASS).
inline constexpr char kApplicationId[] = "org.example.vaderazavazezu";
