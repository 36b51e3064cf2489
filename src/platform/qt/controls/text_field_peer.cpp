/*
 * Mirrors a TextField onto a FramedTextEdit of plain text. Each SyncContent writes read-only
 * state, font, colour and scroll policy. It replaces the text only when the field's text differs
 * from what was last written, so typing in the widget stays until the program changes the field.
 */
#include "platform/qt/controls/text_field_peer.h"

#include "platform/qt/controls/framed_text_edit.h"
#include "platform/qt/pictures/fonts.h"

namespace platform::qt {

TextFieldPeer::TextFieldPeer(TextField& field, QWidget* content, FramePacer& pacer)
    : WidgetPeer(field, new FramedTextEdit(content), pacer), field_(field) {
  // Pasted or dropped rich text goes in as plain text.
  static_cast<QTextEdit*>(Widget())->setAcceptRichText(false);
}

void TextFieldPeer::SyncContent() {
  auto* edit = static_cast<QTextEdit*>(Widget());
  edit->setReadOnly(field_.ReadOnly());
  edit->setFont(MakeFont(field_.TextFont(), field_.TextSize()));
  Color color = field_.TextColor();
  // A copy of the current palette, so the roles other than Text keep their values.
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Text, QColor(color.red, color.green, color.blue));
  edit->setPalette(palette);
  bool sideways = field_.ScrollbarHorizontal();
  edit->setVerticalScrollBarPolicy(field_.ScrollbarVertical() ? Qt::ScrollBarAsNeeded
                                                              : Qt::ScrollBarAlwaysOff);
  edit->setHorizontalScrollBarPolicy(sideways ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  // Scrolling sideways turns wrapping off. Otherwise lines wrap at the widget's width and no
  // horizontal bar can appear.
  edit->setLineWrapMode(sideways ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
  // Setting the same text again would scroll the reader back to the top.
  if (!textShown_ || shownText_ != field_.Text()) {
    shownText_ = field_.Text();
    // Without the flag, a first field text of "" would match the initial shownText_, and nothing
    // would be written.
    textShown_ = true;
    edit->setPlainText(QString::fromStdString(shownText_));
  }
}

}  // namespace platform::qt
