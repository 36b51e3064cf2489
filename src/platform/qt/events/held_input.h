#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <deque>
#include <memory>

namespace platform::qt {

// The user's input that arrives while the background-task hook runs: clicks, pointer
// movements, keys, menu shortcuts and close requests. Qt would deliver it at once, into the
// handler that called the hook (a card clicked during its own turn would turn again inside
// it); it is held here instead, in the order it came, and delivered once no handler runs:
// one event at a time, each after the handler that the one before started has ended.
// Holding it here rather than in Qt keeps one queue in one order on every window system.
class HeldInput : public QObject {
 public:
  HeldInput();
  ~HeldInput() override;

  // Input that arrives while one of these lives is held.
  class Holding {
   public:
    explicit Holding(HeldInput& input) : input_(input) { ++input_.holding_; }
    ~Holding() { --input_.holding_; }
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;

   private:
    HeldInput& input_;
  };

  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  struct Held {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
  };

  static bool IsUserInput(const QObject* receiver, const QEvent* event);
  bool MustWait() const;
  void DeliverWhenIdle();
  void DeliverNext();

  std::deque<Held> held_;
  const QEvent* delivering_ = nullptr;
  int holding_ = 0;
  bool deliveryAsked_ = false;
};

}  // namespace platform::qt
