#pragma once

#include <QImage>
#include <QWidget>

#include "platform/color.h"
#include "platform/control.h"
#include "platform/qt/controls/widget_peer.h"
#include "platform/qt/windows/window_peer.h"
#include "platform/window.h"

// Pixels of a control's place, as its window shows it on the screen, that are exactly the
// colour: the inside of every stroke of a text is, whatever its edges blend into.
inline int PixelsOfColour(const platform::Control& control, platform::Color colour) {
  QWidget* widget = static_cast<platform::qt::WidgetPeer*>(control.Peer())->Widget();
  QWidget* content = static_cast<platform::qt::QtWindowPeer*>(control.Owner().Peer())->Content();
  const QImage painted = content->grab(widget->geometry()).toImage();
  const QRgb wanted = qRgb(colour.red, colour.green, colour.blue) & 0xFFFFFF;
  int count = 0;
  for (int y = 0; y < painted.height(); ++y)
    for (int x = 0; x < painted.width(); ++x)
      if ((painted.pixel(x, y) & 0xFFFFFF) == wanted) ++count;
  return count;
}
