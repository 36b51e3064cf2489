/*
 * Implements the platform measurements that bench_platform prints. Each one times calls to
 * platform::DoBackgroundTasks on the steady clock; the chime wait also reads the process and
 * thread CPU clocks. The card turn opens a small window with one 128 x 128 canvas and counts paint
 * events on its Qt widget through an event filter.
 */
#include "measurements.h"

#include <QEvent>
#include <QImage>
#include <QObject>
#include <chrono>
#include <ctime>
#include <thread>

#include "platform/canvas.h"
#include "platform/errors.h"
#include "platform/qt/controls/widget_peer.h"
#include "platform/qt/pictures/qt_picture.h"
#include "platform/resources.h"
#include "platform/system.h"
#include "platform/window.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

double CpuSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A fresh loop: the hook treats calls after a pause as a loop of their own.
void PauseBetweenLoops() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }

class CardWindow : public platform::Window {
 public:
  static CardWindow& Get() { return platform::WindowInstance<CardWindow>(); }
  void Layout() override {
    Title("Card turn");
    Width(256);
    Height(256);
    Resizeable(false);
  }
  void CreateControls() override {
    card = &Add<platform::Canvas>("cvCard");
    card->Left(64);
    card->Top(64);
    card->Width(128);
    card->Height(128);
    QImage face(128, 128, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::darkCyan);
    card->Backdrop(std::make_shared<platform::qt::QtPicture>(face));
  }
  platform::Canvas* card = nullptr;
};

class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

// One step of a turn: 64 steps narrow the card to nothing, 64 widen it again.
void TurnStep(platform::Canvas& card, int step, int steps) {
  // The card shrinks by 2 a step for the first half and grows by 2 after. With 128 steps it goes
  // from 128 to 0 after step 63 and back to 128, while left and top move by 1 to keep it centred.
  int delta = step < steps / 2 ? -2 : 2;
  card.Width(card.Width() + delta);
  card.Height(card.Height() + delta);
  card.Left(card.Left() - delta / 2);
  card.Top(card.Top() - delta / 2);
}

}  // namespace

SoundWait MeasureSoundWait() {
  auto chime = platform::ResourceFork()->GetSound(168);
  platform::Sound& sound = platform::Use(chime, "sndRegSuccess");
  // Opening the audio device is a cost of the first sound of a run, not of a wait.
  sound.Play();
  sound.Stop();
  PauseBetweenLoops();

  const auto start = Clock::now();
  const double processStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  const double threadStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  sound.Play();
  while (sound.IsPlaying()) platform::DoBackgroundTasks();
  return {Seconds(Clock::now() - start), CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart,
          CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadStart};
}

BusyLoop MeasureBusyLoop(int calls, bool afterPause) {
  if (afterPause) PauseBetweenLoops();
  const auto start = Clock::now();
  for (int i = 0; i < calls; ++i) platform::DoBackgroundTasks();
  return {calls, Seconds(Clock::now() - start)};
}

CardTurn MeasureCardTurn(int steps) {
  CardWindow& window = CardWindow::Get();
  auto* peer = static_cast<platform::qt::WidgetPeer*>(window.card->Peer());
  PaintCounter counter;
  peer->Widget()->installEventFilter(&counter);
  for (int i = 0; i < 50; ++i) platform::DoBackgroundTasks();  // the window's first frame
  // That first frame's paints are cleared so that only the turn's paints are counted.
  counter.paints = 0;
  PauseBetweenLoops();

  int visible = 0;
  const auto start = Clock::now();
  for (int step = 0; step < steps; ++step) {
    TurnStep(*window.card, step, steps);
    window.card->Refresh();
    platform::DoBackgroundTasks();
    // A step counts as visible only when both sides are positive; with 128 steps, only step 63
    // leaves the card 0 wide, giving 127.
    if (window.card->Width() > 0 && window.card->Height() > 0) ++visible;
  }
  // The fields follow CardTurn's order: redraws, visible redraws, paints, seconds.
  CardTurn turn{steps, visible, counter.paints, Seconds(Clock::now() - start)};
  peer->Widget()->removeEventFilter(&counter);
  window.Close();
  return turn;
}
