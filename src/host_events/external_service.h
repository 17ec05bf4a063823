#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <chrono>
#include <functional>
#include <utility>
#include <vector>

#include "base/batch_invoker.h"

namespace zelvo {

// Collects the files that a second start of the program asks to send ("/waitfile:PATH") and
// tells the page on top about them, once per burst of requests: the last owner, a QObject that
// is let go when it is destroyed. Files that arrive before any page owns them (a first start
// with "/waitfile:" whose set-up is slow) wait: the next owner is told at once.
// Single event thread; one shared instance, replaceable in tests.
class ExternalService : public QObject {
  Q_OBJECT

 public:
  using Listener = std::function<void()>;

  static constexpr std::chrono::milliseconds kBatchDelay{500};

  ExternalService(const ExternalService&) = delete;
  ExternalService& operator=(const ExternalService&) = delete;

  static ExternalService& shared();
  static void resetForTesting();

  // Registers the host's "alreadyRunning" handler.
  void registerHost();

  // Owning again changes nothing; release() is false for an owner that was not there. A new
  // owner is told, from the event loop, when files are already waiting.
  void own(QObject* owner, Listener listener);
  bool release(QObject* owner);

  // The pending paths in order; afterwards none are pending.
  QStringList take();
  const QStringList& pending() const { return pending_; }

  // The arguments of a second start. Only an existing file named by a first argument
  // "/waitfile:PATH" is queued; one notification goes out kBatchDelay after the first of a burst.
  void alreadyRunning(const QStringList& arguments);

 Q_SIGNALS:
  // Files were queued, or the queue was taken (offered to a peer, or dropped).
  void pendingChanged();

 private:
  ExternalService() = default;
  void notify();

  std::vector<std::pair<QPointer<QObject>, Listener>> owners_;
  QStringList pending_;
  BatchInvoker invoker_;
};

}  // namespace zelvo
