#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

#include "base/one_shot.h"
#include "common/method_channel.h"

namespace zelvo::test {

// A scripted host for unit tests: installs the host side of the business, shell and file-cache
// channels on a messenger, answers each method as scripted and logs every call.
//
// A method without a script fails with the code "unimplemented", as a host that lacks the
// method would.
class FakeHost {
 public:
  struct Call {
    QString channel;
    QString method;
    QVariantList arguments;
    qint64 atMs = 0;  // since the host was made
  };
  using Script = std::function<QCoro::Task<MethodResult>(QVariantList arguments)>;

  explicit FakeHost(MethodChannelMessenger& messenger);
  ~FakeHost();
  FakeHost(const FakeHost&) = delete;
  FakeHost& operator=(const FakeHost&) = delete;

  // Every later call of the method answers `value` (a QVariant() or nullptr value is null).
  void answer(const QString& channel, const QString& method, QVariant value);
  void answerNull(const QString& channel, const QString& method);
  // Successive calls take the values in order; the last one repeats.
  void answerInTurn(const QString& channel, const QString& method, QVariantList values);
  void fail(const QString& channel, const QString& method, QString code,
            QString message = QStringLiteral("scripted failure"));
  // The answer comes after `delay` on a timer.
  void answerAfter(const QString& channel, const QString& method, QVariant value,
                   std::chrono::milliseconds delay);
  // Calls of the method wait until release() of the same method answers the oldest one.
  void hold(const QString& channel, const QString& method, QVariant value);
  // Answers the oldest held call of the method; false when none waits.
  bool release(const QString& channel, const QString& method);
  int heldCount(const QString& channel, const QString& method) const;
  void script(const QString& channel, const QString& method, Script script);

  // The calls, oldest first, of one method or (with an empty method) of every method.
  QList<Call> calls(const QString& channel = {}, const QString& method = {}) const;
  int count(const QString& channel, const QString& method) const;
  // "channel method" of every call, oldest first; with `channel` given only its methods.
  QStringList callNames(const QString& channel = {}) const;
  void clearCalls() { calls_.clear(); }

 private:
  using Key = QString;
  static Key key(const QString& channel, const QString& method) {
    return channel + QLatin1Char(' ') + method;
  }
  QCoro::Task<MethodResult> handle(QString channel, QString method, QVariant arguments);

  MethodChannelMessenger& messenger_;
  QList<MethodChannelMessenger::HandlerId> ids_;
  QStringList channels_;
  QHash<Key, Script> scripts_;
  QHash<Key, QList<OneShot<bool>>> held_;
  QList<Call> calls_;
  QElapsedTimer clock_;
};

// Points every channel client and every fetched-once fact of the program at `messenger` (null:
// back to the shared messenger), forgetting what they held.
void resetChannelStateForTesting(MethodChannelMessenger* messenger);

// A fixture with a private messenger and a scripted host that the program's channels use.
class FakeHostTest : public ::testing::Test {
 protected:
  FakeHostTest();
  ~FakeHostTest() override;

  MethodChannelMessenger messenger;
  FakeHost host{messenger};
};

// Runs a task to its end; its value, or the exception it failed with.
template <class T>
struct Outcome {
  std::optional<T> value;
  std::exception_ptr error;

  bool failed() const { return error != nullptr; }
  // The exception as E, if it is one.
  template <class E>
  std::optional<E> errorAs() const {
    if (!error) return std::nullopt;
    try {
      std::rethrow_exception(error);
    } catch (const E& e) {
      return e;
    } catch (...) {
    }
    return std::nullopt;
  }
};

template <class T>
requires(!std::is_void_v<T>) QCoro::Task<Outcome<T>> catching(QCoro::Task<T> task) {
  Outcome<T> outcome;
  try {
    outcome.value.emplace(co_await std::move(task));
  } catch (...) {
    outcome.error = std::current_exception();
  }
  co_return outcome;
}

inline QCoro::Task<Outcome<bool>> catching(QCoro::Task<void> task) {
  Outcome<bool> outcome;
  try {
    co_await std::move(task);
    outcome.value = true;
  } catch (...) {
    outcome.error = std::current_exception();
  }
  co_return outcome;
}

// Runs the event loop until the task ends. QCoro::waitFor never returns for a task that throws,
// so failing tasks go through here.
template <class T>
auto runCatching(QCoro::Task<T> task) {
  return QCoro::waitFor(catching(std::move(task)));
}

}  // namespace zelvo::test
