#pragma once

#include <QTextEdit>
#include <string>

#include "platform/qt/controls/widget_peer.h"
#include "platform/text_field.h"

namespace platform::qt {

// A QTextEdit of plain text: read-only where the field is, wrapping at the field's width
// unless it scrolls sideways.
class TextFieldPeer : public WidgetPeer {
 public:
  TextFieldPeer(TextField& field, QWidget* content, FramePacer& pacer);

 protected:
  void SyncContent() override;

 private:
  TextField& field_;
  std::string shownText_;
  bool textShown_ = false;
};

}  // namespace platform::qt
