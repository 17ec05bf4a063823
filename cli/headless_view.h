#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

#include "common/json.h"
#include "transfer/api/records/transfer_record.h"

namespace zelvo {
class SocketTransferController;
class TransferDataSource;
}

namespace zelvo::cli {

// Writes events to stdout: readable lines, or one JSON object per line.
class EventPrinter {
 public:
  explicit EventPrinter(bool json) : json_(json) {}
  // `text` for people; `event` (with its "event" key) for scripts.
  void print(const QString& text, Json event) const;
  void error(const QString& text) const;
  bool json() const { return json_; }

 private:
  bool json_;
};

// What the transfer page would show, for one connection, printed instead of drawn. Progress of
// a record is printed at most four times a second. The page's data source runs behind it, so the
// connection reports the same usage statistics as the window's transfer page.
class HeadlessView : public TransferSessionListener {
 public:
  explicit HeadlessView(const EventPrinter& printer);
  ~HeadlessView() override;

  // Follows the controller: its sessions and records, and its disconnection.
  void follow(const std::shared_ptr<SocketTransferController>& controller,
              std::function<void()> onDisconnected);
  void connected(const SocketTransferController& controller);

  void transferSession(const Session& session) override;
  void transferRecord(const Session& session, const Record& record) override;
  void transferStarted(const Session& session, const Record& record) override;
  void transferProgressChanged(const Session& session, const Record& record, qint64 done,
                               qint64 total) override;
  void transferCompleted(const Session& session, const Record& record) override;
  void transferFailed(const Session& session, const Record& record) override;
  void transferCanceled(const Session& session, const Record& record) override;
  void notifyExisted(const Session& session, const Record& record) override;

  int finishedCount() const { return finished_; }
  int endedCount() const { return ended_.size(); }
  // Records shown so far, sent and received.
  int knownCount() const { return known_.size(); }
  // The connection is over: the closing statistic of the page, once (also on a disconnect).
  void pageClosed();
  // Called after every record that ended.
  std::function<void()> onRecordEnded;

 private:
  void ended(const Record& record, bool finished);

  const EventPrinter& printer_;
  std::shared_ptr<TransferDataSource> page_;
  // Until follow(): a view that never showed a connection has no page to close.
  bool closed_ = true;
  QHash<QString, qint64> lastProgressMs_;
  QSet<QString> ended_;
  QSet<QString> known_;
  int finished_ = 0;
};

}  // namespace zelvo::cli
