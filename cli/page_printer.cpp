/*
 * Turns the signals of a transfer page into terminal output in one of three styles: JSON events,
 * plain lines, or a status line redrawn in place. A session is announced first, entries are then
 * tied to it, and updates move its byte counts until an entry ends and is dropped; the last one
 * brings the session's summary. Entries and live_ point into the stored sessions, so nothing here
 * removes a session. live_ is set while a status line is on the screen, and that line has to be
 * erased before other text is printed.
 */
#include "page_printer.h"

#include <unistd.h>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "common/utils.h"
#include "pages/transfer/transfer_data_source.h"
#include "pages/transfer/transfer_entry.h"
#include "pages/transfer/transfer_page_controller.h"
#include "transfer/api/records/transfer_record.h"
#include "transfer/api/transfer_session.h"
#include "transfer/socket/transfer_controller.h"

namespace zelvo::cli {

namespace {

std::string s(const QString& text) { return text.toStdString(); }

// The C locale keeps the output the same whatever the user's language. Units are powers of 1024:
// 1536 bytes show as "1.5 kB".
QString sizeText(qint64 bytes) {
  return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

// Hours appear only when needed: 65 gives "1:05", and 3725 gives "1:02:05" (3725 / 3600 = 1, 62 %
// 60 = 2, 3725 % 60 = 5).
QString durationText(qint64 seconds) {
  if (seconds >= 3600)
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
  return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Shared by "connected" and "disconnected", so scripts find the same fields in both.
Json peerEvent(const char* event, const Peer& peer, const QString& address) {
  return Json{{"event", event},
              {"id", s(peer.id)},
              {"name", s(peer.name)},
              {"model", s(peer.deviceModel)},
              {"address", s(address)}};
}

bool isEnd(const TransferState& state) {
  return state == TransferState::finished() || state == TransferState::failure() ||
         state == TransferState::cancelled();
}

// Counted for each record separately, in the JSON and lines styles. The redraw interval below runs
// on one clock for the whole printer, lastRedrawMs_.
constexpr qint64 kProgressIntervalMs = 250;
constexpr qint64 kRedrawIntervalMs = 100;

}  // namespace

// Only what is signalled after construction is shown, so the printer has to exist before the first
// session arrives. The page is held by reference and must outlive it.
PagePrinter::PagePrinter(const EventPrinter& printer, TransferPageController& page, Style style)
    : printer_(printer), page_(page), style_(style) {
  connect(&page, &TransferPageController::sessionAdded, this, &PagePrinter::sessionAdded);
  connect(&page, &TransferPageController::entryAdded, this, &PagePrinter::entryAdded);
  connect(&page, &TransferPageController::entryUpdated, this,
          [this](const std::shared_ptr<TransferFileEntry>& entry) {
            itemUpdated(entry->item.id, entry->item);
          });
}

// JSON wins even on a terminal. Output into a pipe or file gets plain lines, since the live style
// writes escape codes.
PagePrinter::Style PagePrinter::styleFor(const EventPrinter& printer) {
  if (printer.json()) return Style::json;
  return ::isatty(STDOUT_FILENO) ? Style::live : Style::lines;
}

void PagePrinter::printConnected() {
  const Peer& peer = page_.transferController->target;
  // Kept: the connection, and with it the address, is gone when the page says goodbye.
  address_ = page_.transferController->remoteAddress();
  // All four markers are filled in one call, so a peer name containing "%2" is printed as it is.
  printer_.print(QStringLiteral("connected %1 (%2, %3) id %4")
                     .arg(peer.name, peer.deviceModel, address_, peer.id),
                 peerEvent("connected", peer, address_));
}

void PagePrinter::printDisconnected() {
  // Sessions cut off before their last record get their summary now; those already summarized skip
  // themselves.
  for (auto& session : sessions_) summarize(*session);
  clearLive();
  const Peer& peer = page_.transferController->target;
  // Falls back to asking the controller when printConnected stored no address.
  const QString address = address_.isEmpty() ? page_.transferController->remoteAddress() : address_;
  printer_.print(QStringLiteral("disconnected %1 (%2)").arg(peer.name, address),
                 peerEvent("disconnected", peer, address));
}

void PagePrinter::sessionAdded(const std::shared_ptr<TransferSession>& session) {
  auto shown = std::make_unique<Session>();
  shown->sid = session->sid;
  shown->type = session->type;
  shown->count = session->count;
  shown->startMs = utils::nowMs();
  const bool receiving = session->type == TransferType::receive();
  const QString peer = page_.userName();
  const QString text = style_ == Style::json
                           ? QString()
                           : (receiving ? QStringLiteral("receiving %1 file(s) from %2")
                                        : QStringLiteral("sending %1 file(s) to %2"))
                                 .arg(session->count)
                                 .arg(peer);
  if (style_ != Style::live)
    printLine(text, Json{{"event", "session"},
                         {"sid", s(session->sid)},
                         {"type", s(session->type.text())},
                         {"count", session->count}});
  // Stored before drawing, because redraw keeps the session's address in live_. Each session is
  // allocated on its own, so that address holds when the list grows.
  sessions_.push_back(std::move(shown));
  if (style_ == Style::live) redraw(*sessions_.back());
}

void PagePrinter::entryAdded(const std::shared_ptr<TransferFileEntry>& entry) {
  // The entry has just been appended to its session's list: newest sessions first.
  Session* owner = nullptr;
  // Without a match owner stays null: the entry is still counted and reported, but adds to no
  // session's totals.
  for (auto it = sessions_.rbegin(); it != sessions_.rend() && !owner; ++it) {
    const auto known = page_.dataSource->sessions.constFind((*it)->sid);
    if (known != page_.dataSource->sessions.constEnd() && !known->entries.empty() &&
        known->entries.back() == entry)
      owner = it->get();
  }
  const TransferPageItem& item = entry->item;
  ++known_;
  // The total grows as entries arrive, so sizes and time left cover only the entries known so far.
  if (owner) owner->totalBytes += item.size;
  Entry& shown = *entries_.insert(item.id, Entry{owner, item.state, 0, 0});
  count(shown, item);
  if (style_ == Style::json) {
    Json event{{"event", "record"},
               {"sid", s(owner ? owner->sid : QString())},
               {"id", s(item.id)},
               {"name", s(item.name)},
               {"size", item.size}};
    if (item.isCollection) event["files"] = item.fileCount;
    printLine(QString(), event);
  }
  // An entry can arrive already ended. itemUpdated ignores entries stored in an end state, so its
  // end has to be reported here. ended() removes the entry, and `shown` must not be used
  // afterwards.
  if (isEnd(item.state)) ended(shown, item);
}

// Adds only the change since the last call. For an item of 1000 bytes, a report of 400 adds 400
// and the finish adds the other 600. A count that falls back takes bytes off the session again. A
// finished item counts with its full size, whatever doneBytes() says.
void PagePrinter::count(Entry& entry, const TransferPageItem& item) {
  const qint64 now = item.state == TransferState::finished() ? item.size : item.doneBytes();
  if (entry.session) entry.session->doneBytes += now - entry.counted;
  entry.counted = now;
}

void PagePrinter::itemUpdated(const QString& id, const TransferPageItem& item) {
  auto found = entries_.find(id);
  // Ended records have been removed, so a late update for one is dropped here.
  if (found == entries_.end()) return;
  Entry& entry = *found;
  if (isEnd(entry.state)) return;
  // Must come before ended(), which may print the summary and needs the last bytes in it.
  count(entry, item);
  if (isEnd(item.state)) {
    ended(entry, item);
    return;
  }
  if (item.state == TransferState::transferring() && entry.state != item.state) {
    entry.state = item.state;
    // The first progress report comes a quarter second in: a small file finishes before it and
    // shows only its end.
    entry.lastProgressMs = utils::nowMs();
    if (entry.session) entry.session->current = item.name;
    return;
  }
  progressed(entry, item);
}

void PagePrinter::progressed(Entry& entry, const TransferPageItem& item) {
  if (entry.session) entry.session->current = item.name;
  const qint64 now = utils::nowMs();
  if (style_ == Style::live) {
    if (entry.session && now - lastRedrawMs_ >= kRedrawIntervalMs) redraw(*entry.session);
    return;
  }
  if (now - entry.lastProgressMs < kProgressIntervalMs) return;
  entry.lastProgressMs = now;
  const qint64 total = item.size;
  // Rounds down: 300 of 900 bytes is 33. An empty file gives 0 instead of a division by zero.
  const int percent = total > 0 ? static_cast<int>(item.doneBytes() * 100 / total) : 0;
  printLine(
      QStringLiteral("%1: %2 of %3 (%4%)")
          .arg(item.name, sizeText(item.doneBytes()), sizeText(total))
          .arg(percent),
      Json{
          {"event", "progress"}, {"id", s(item.id)}, {"done", item.doneBytes()}, {"total", total}});
}

// Called once for each entry, in whatever way it ended. ended_ counts all of them, finished_ only
// the successes. In the live style a finished file prints no line of its own; it shows in the
// count of the status line.
void PagePrinter::ended(Entry& entry, const TransferPageItem& item) {
  entry.state = item.state;
  ++ended_;
  Session* session = entry.session;
  if (item.state == TransferState::finished()) {
    ++finished_;
    if (session) ++session->done;
    const QString path = item.path.value_or(QString());
    if (style_ == Style::json) {
      printLine(QString(), Json{{"event", "finished"}, {"id", s(item.id)}, {"path", s(path)}});
    } else if (style_ == Style::lines) {
      printLine(QStringLiteral("finished %1%2")
                    .arg(item.name, path.isEmpty() ? QString() : QStringLiteral(": ") + path),
                Json());
    }
  } else if (item.state == TransferState::failure()) {
    if (session) ++session->failed;
    // The item only says that it failed; the reason is in the record. The name comes from
    // transferCode, else errCode, else "unknown", and the code is -1 without a transferCode or a
    // record.
    const auto record = page_.dataSource->records.value(item.id);
    const QString name = record && record->transferCode
                             ? record->transferCode->toString()
                             : (record ? record->errCode.value_or(QStringLiteral("unknown"))
                                       : QStringLiteral("unknown"));
    const int code = record && record->transferCode ? record->transferCode->value() : -1;
    const QString message = record ? record->errMsg.value_or(QString()) : QString();
    printLine(QStringLiteral("failed %1: %2 (%3)%4")
                  .arg(item.name, name)
                  .arg(code)
                  .arg(message.isEmpty() ? QString() : QStringLiteral(" ") + message),
              Json{{"event", "failed"},
                   {"id", s(item.id)},
                   {"error", s(name)},
                   {"code", code},
                   {"message", s(message)}});
  } else {
    // Cancelled records count as failed so that the sum below can reach the session's count: of 3
    // files, 2 done and 1 cancelled make 3, and the summary says "2 of 3" and ", 1 not".
    if (session) ++session->failed;
    printLine(QStringLiteral("cancelled %1").arg(item.name),
              Json{{"event", "cancelled"}, {"id", s(item.id)}});
  }
  if (session) {
    if (session->done + session->failed >= session->count) {
      summarize(*session);
    } else if (style_ == Style::live) {
      const qint64 now = utils::nowMs();
      if (now - lastRedrawMs_ >= kRedrawIntervalMs) redraw(*session);
    }
  }
  entries_.remove(item.id);  // `entry` is gone from here on
  // Runs last, when counters, summary and entries_ are up to date for the callback to read.
  // Calling an empty std::function would throw, hence the test.
  if (onRecordEnded) onRecordEnded();
}

std::pair<qint64, qint64> PagePrinter::bytes(const Session& session) const {
  return {session.doneBytes, session.totalBytes};
}

// Both the last record and the disconnection can ask for the summary; the flag lets it appear once
// and also stops redraw from drawing the session again.
void PagePrinter::summarize(Session& session) {
  if (session.summarized || style_ == Style::json) return;
  session.summarized = true;
  const auto [done, total] = bytes(session);
  // At least one millisecond is assumed, so the rate below does not divide by zero.
  const double seconds = std::max<qint64>(utils::nowMs() - session.startMs, 1) / 1000.0;
  const bool receiving = session.type == TransferType::receive();
  QString text = QStringLiteral("%1 %2 of %3 file(s), %4 in %5 s (%6/s)")
                     .arg(receiving ? QStringLiteral("received") : QStringLiteral("sent"))
                     .arg(session.done)
                     .arg(session.count)
                     .arg(sizeText(done))
                     .arg(seconds, 0, 'f', 1)
                     .arg(sizeText(static_cast<qint64>(done / seconds)));
  if (session.failed > 0) text += QStringLiteral(", %1 not").arg(session.failed);
  if (live_ == &session) clearLive();
  printer_.print(text, Json());
}

// In the live style the status line is erased first, or the text would be appended to it, and then
// drawn again beneath. The pointer is copied beforehand because clearLive resets live_.
void PagePrinter::printLine(const QString& text, const Json& event) {
  if (style_ == Style::json) {
    printer_.print(QString(), event);
    return;
  }
  const Session* live = live_;
  clearLive();
  printer_.print(text, event);
  if (live) redraw(*live);
}

void PagePrinter::redraw(const Session& session) {
  if (style_ != Style::live || session.summarized) return;
  lastRedrawMs_ = utils::nowMs();
  const auto [done, total] = bytes(session);
  const double seconds = std::max<qint64>(lastRedrawMs_ - session.startMs, 1) / 1000.0;
  // The average since the session began, not the current rate.
  const double speed = done / seconds;
  QString line = QStringLiteral("%1 %2/%3")
                     .arg(session.type == TransferType::receive() ? QStringLiteral("receiving")
                                                                  : QStringLiteral("sending"))
                     .arg(session.done + session.failed)
                     .arg(session.count);
  if (total > 0) line += QStringLiteral(" · %1 of %2").arg(sizeText(done), sizeText(total));
  if (speed > 0) line += QStringLiteral(" · %1/s").arg(sizeText(static_cast<qint64>(speed)));
  // With 100 MB of 300 MB done after 10 s, the rate is 10 MB/s and the remaining 200 MB give "0:20
  // left". Without a rate there is nothing to divide by.
  if (speed > 0 && total > done)
    line += QStringLiteral(" · %1 left").arg(durationText(std::llround((total - done) / speed)));
  if (!session.current.isEmpty()) line += QStringLiteral(" · ") + session.current;
  // Erase to the end of the line: the previous drawing may have been longer.
  printer_.write(QStringLiteral("\r\033[K") + line);
  live_ = &session;
}

void PagePrinter::clearLive() {
  // Only redraw sets live_, and only in the live style, so the other styles get no escape codes
  // from here.
  if (!live_) return;
  printer_.write(QStringLiteral("\r\033[K"));
  live_ = nullptr;
}

}  // namespace zelvo::cli
