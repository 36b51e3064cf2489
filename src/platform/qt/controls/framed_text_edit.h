#pragma once

#include <QTextEdit>

namespace platform::qt {

// A text field's box whose frame shows at every display scale. The style draws the frame on the
// widget's outermost pixels, and at a scale such as 1.25 or 1.5 a widget often starts part-way
// into a device pixel (the Help window's field at y 27 is 33.75 device pixels down): Qt then
// clips that first row or column away, and the text's viewport, rounded outwards, covers the
// line at the far side. This box draws its line one pixel in, with the viewport a pixel further.
class FramedTextEdit : public QTextEdit {
 public:
  explicit FramedTextEdit(QWidget* parent);

 protected:
  bool event(QEvent* event) override;

 private:
  void PaintFrame();
};

}  // namespace platform::qt
