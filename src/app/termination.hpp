// SIGTERM, SIGINT and SIGHUP (a logout, a Ctrl+C, a kill) as an ordinary event of the
// user-interface thread. The signal handler only writes a byte to a pipe; a socket
// notifier on the pipe's other end calls back on the thread, between two events, where
// the machine can save its files and end the program.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace lodestone::app {

class Termination : public QObject {
  public:
    // Installs the handlers; `on_request` runs once, on the first signal.
    explicit Termination(std::function<void()> on_request);
    ~Termination() override;

  private:
    std::function<void()> on_request_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace lodestone::app
