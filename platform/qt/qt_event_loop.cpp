#include "platform/qt/qt_event_loop.h"

#include <QCoreApplication>
#include <QTimer>

namespace nur::qt {

namespace {

class QtTimer : public nur::Timer {
 public:
  QtTimer() {
    // A coarse timer, Qt's default, may tick up to a twentieth of its interval early: a pause
    // must last at least its interval.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.start(1000);
  }

  void SetInterval(int milliseconds) override {
    if (milliseconds != timer_.interval()) timer_.setInterval(milliseconds);  // restarts it
  }

  void SetEnabled(bool enabled) override {
    if (enabled == timer_.isActive()) return;
    if (enabled) {
      timer_.start();
    } else {
      timer_.stop();
    }
  }

  void SetOnTimer(std::function<void()> handler) override {
    QObject::disconnect(connection_);
    connection_ = QObject::connect(&timer_, &QTimer::timeout, std::move(handler));
  }

 private:
  QTimer timer_;
  QMetaObject::Connection connection_;
};

}  // namespace

std::unique_ptr<nur::Timer> QtEventLoop::CreateTimer() { return std::make_unique<QtTimer>(); }

void QtEventLoop::ProcessPendingEvents() { QCoreApplication::processEvents(); }

void QtEventLoop::WaitForEvents() {
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace nur::qt
