#pragma once

#include <QObject>
#include <memory>

class QSocketNotifier;

namespace zelvo {

// SIGINT and SIGTERM (Ctrl-C, a desktop session's logout) as a Qt signal on the event thread, so
// the program can end its connections with their goodbye instead of dying mid-sentence.
//
// - The handler only writes to a pipe; the event loop reads it.
// - One instance at a time; destroying it puts the default handlers back.
class StopSignals : public QObject {
  Q_OBJECT

 public:
  explicit StopSignals(QObject* parent = nullptr);
  ~StopSignals() override;
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // False when the pipe could not be made (the default handlers then stay).
  bool installed() const { return notifier_ != nullptr; }

 Q_SIGNALS:
  // Every signal that arrives, with its number.
  void stopRequested(int signal);

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace zelvo
