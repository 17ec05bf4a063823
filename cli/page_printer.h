#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "event_printer.h"
#include "transfer/transfer_state.h"

namespace zelvo {
class TransferFileEntry;
class TransferPageController;
class TransferSession;
struct TransferPageItem;
}  // namespace zelvo

namespace zelvo::cli {

// What the transfer page shows of one connection, printed instead of drawn. It watches the page
// controller's signals as the window's transfer page does, so zelvo-cli runs the same page logic.
//
// - --json: one object per event with the record ids ("session", "record", "progress" at most
//   four times a second per record and not before a quarter second in, "finished", "failed",
//   "cancelled").
// - On a terminal: one line per session, redrawn in place (files done of total, bytes, speed,
//   time left, the current file), then the session's summary. Failures are printed above it.
// - Otherwise: plain lines, by file name.
class PagePrinter : public QObject {
  Q_OBJECT

 public:
  enum class Style { json, live, lines };

  PagePrinter(const EventPrinter& printer, TransferPageController& page, Style style);
  // The style for stdout: JSON when asked for, live on a terminal, lines otherwise.
  static Style styleFor(const EventPrinter& printer);

  void printConnected();
  void printDisconnected();

  int finishedCount() const { return finished_; }
  int endedCount() const { return ended_; }
  // Records shown so far, sent and received.
  int knownCount() const { return known_; }
  // Called after every record that ended.
  std::function<void()> onRecordEnded;

 private:
  struct Session {
    QString sid;
    TransferType type = TransferType::send();
    int count = 0;
    qint64 startMs = 0;
    // Bytes of its records: done (the whole size of a finished one) and announced.
    qint64 doneBytes = 0;
    qint64 totalBytes = 0;
    int done = 0;
    int failed = 0;
    QString current;
    bool summarized = false;
  };
  // A record not yet ended; an ended one is forgotten (only its session's counts keep it), so
  // that a session of a hundred thousand files is not held twice.
  struct Entry {
    Session* session = nullptr;
    TransferState state = TransferState::waiting();
    qint64 lastProgressMs = 0;
    qint64 counted = 0;  // of its bytes, what its session's doneBytes holds
  };

  void sessionAdded(const std::shared_ptr<TransferSession>& session);
  void entryAdded(const std::shared_ptr<TransferFileEntry>& entry);
  void itemUpdated(const QString& id, const TransferPageItem& item);
  // Prints the end and forgets the entry.
  void ended(Entry& entry, const TransferPageItem& item);
  void count(Entry& entry, const TransferPageItem& item);
  void progressed(Entry& entry, const TransferPageItem& item);
  void summarize(Session& session);
  // Totals of a session: bytes done and announced.
  std::pair<qint64, qint64> bytes(const Session& session) const;
  // A line for people above the live line (which is drawn again after it).
  void printLine(const QString& text, const Json& event);
  void redraw(const Session& session);
  void clearLive();

  const EventPrinter& printer_;
  TransferPageController& page_;
  Style style_;
  std::vector<std::unique_ptr<Session>> sessions_;
  QHash<QString, Entry> entries_;
  QString address_;
  const Session* live_ = nullptr;
  qint64 lastRedrawMs_ = 0;
  int known_ = 0;
  int finished_ = 0;
  int ended_ = 0;
};

}  // namespace zelvo::cli
