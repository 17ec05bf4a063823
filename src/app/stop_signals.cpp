/*
 * Turns SIGINT and SIGTERM into a Qt signal by sending the signal number as one byte through a
 * file-wide pipe, whose read end a socket notifier watches on the event loop.
 */
#include "app/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

#include "base/logging.h"

namespace zelvo {

namespace {

// Read end, write end. Only the write end is touched from the handler.
int pipeEnds[2] = {-1, -1};

extern "C" void onStopSignal(int signal) {
  // write() may change errno, which the interrupted code may be about to read.
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &number, 1);
  errno = saved;
}

void handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(signal, &action, nullptr);
}

}  // namespace

StopSignals::StopSignals(QObject* parent) : QObject(parent) {
  // A valid read end means another instance is active. Non-blocking ends keep the handler from
  // waiting on a full pipe and let the read loop stop at an empty one.
  if (pipeEnds[0] >= 0 || ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
    qCWarning(lcBase) << "stop signals: no pipe; SIGINT and SIGTERM end the program at once";
    return;
  }
  notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
    unsigned char number = 0;
    while (::read(pipeEnds[0], &number, 1) == 1) Q_EMIT stopRequested(number);
  });
  handle(SIGINT, onStopSignal);
  handle(SIGTERM, onStopSignal);
}

StopSignals::~StopSignals() {
  if (!notifier_) return;
  // The default handlers return before the pipe is closed, so a later signal does not write to a
  // closed descriptor.
  handle(SIGINT, SIG_DFL);
  handle(SIGTERM, SIG_DFL);
  notifier_.reset();
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
  pipeEnds[0] = pipeEnds[1] = -1;
}

}  // namespace zelvo
