#pragma once

#include <QCheckBox>
#include <QMetaObject>

#include "platform/check_box.h"
#include "platform/qt/controls/widget_peer.h"

namespace platform::qt {

// A QCheckBox: the user's click raises the box's action; a value set by the program
// only changes what the box shows.
class CheckBoxPeer : public WidgetPeer {
 public:
  CheckBoxPeer(CheckBox& box, QWidget* content, FramePacer& pacer);
  ~CheckBoxPeer() override;

 protected:
  void SyncContent() override;

 private:
  CheckBox& box_;
  QMetaObject::Connection clicked_;
};

}  // namespace platform::qt
