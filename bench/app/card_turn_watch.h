#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// What one card turn cost, from the mouse-up that starts it.
struct CardTurn {
  double ms;            // mouse-up to the end of the turn (the click's handler returned)
  int framesPainted;    // paints of the card's widget during the turn
  double firstFrameMs;  // mouse-up to the card's first paint
};

// Watches one click on a card: the mouse-up as the application receives it and every
// paint of the card's widget until the click has been handled.
class CardTurnWatch : public QObject {
 public:
  CardTurnWatch();
  ~CardTurnWatch() override;

  void Start(QWidget* card);
  CardTurn Finish();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> card_;
  double releasedAt_ = -1;
  double firstPaintAt_ = -1;
  int paints_ = 0;
};
