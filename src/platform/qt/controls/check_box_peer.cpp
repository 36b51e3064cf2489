/*
 * Mirrors a CheckBox onto a QCheckBox. Only the user's click reaches the box, while SyncContent
 * writes the program's value, caption and font into the widget.
 */
#include "platform/qt/controls/check_box_peer.h"

#include <QSignalBlocker>

#include "platform/qt/events/error_relay.h"
#include "platform/qt/pictures/fonts.h"

namespace platform::qt {

CheckBoxPeer::CheckBoxPeer(CheckBox& box, QWidget* content, FramePacer& pacer)
    : WidgetPeer(box, new QCheckBox(content), pacer), box_(box) {
  // Only clicked, the user's action, is connected. The delivery runs guarded so that an error in
  // the box's action does not unwind through Qt.
  clicked_ = QObject::connect(static_cast<QCheckBox*>(Widget()), &QCheckBox::clicked,
                              [&box] { RunGuarded([&box] { box.DeliverUserToggle(); }); });
}

// The widget can outlive the peer until its deleteLater runs, and the lambda holds the box by
// reference.
CheckBoxPeer::~CheckBoxPeer() { QObject::disconnect(clicked_); }

void CheckBoxPeer::SyncContent() {
  auto* widget = static_cast<QCheckBox*>(Widget());
  // Blocks the widget's signals for this scope, so writing the program's value raises no action.
  QSignalBlocker quiet(widget);
  widget->setChecked(box_.Value());
  widget->setText(QString::fromStdString(box_.Caption()));
  widget->setFont(MakeFont(box_.TextFont(), box_.TextSize(), box_.Bold()));
}

}  // namespace platform::qt
