/*
 * Turns the callbacks of a transfer connection into printed events while keeping a page data
 * source up to date. Session and record callbacks update the page first and then print, except
 * that a start prints nothing and progress is thinned out by time. Finished, failed, cancelled and
 * already-present records all pass through ended(), which counts them and tells the owner.
 * follow() ties the view to one controller, and pageClosed() closes the statistics on disconnect
 * or destruction.
 */
#include "headless_view.h"

#include <QTextStream>
#include <cstdio>

#include "common/utils.h"
#include "pages/transfer/transfer_data_source.h"
#include "pages/transfer/transfer_statistics.h"
#include "transfer/api/records/file_transfer_record.h"
#include "transfer/socket/android_transfer_session.h"
#include "transfer/socket/transfer_controller.h"

namespace zelvo::cli {

namespace {

std::string s(const QString& text) { return text.toStdString(); }

// Units step by 1024 but carry the short labels, so 1536 bytes reads "1.5 kB". The C locale keeps
// the decimal point the same on every system.
QString sizeText(qint64 bytes) {
  return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

}  // namespace

void EventPrinter::print(const QString& text, Json event) const {
  if (json_) {
    // Indent -1 keeps the object on one line, and the replace handler substitutes invalid UTF-8,
    // for example from a file name, where the default handler would throw.
    std::fputs(event.dump(-1, ' ', false, Json::error_handler_t::replace).c_str(), stdout);
    std::fputc('\n', stdout);
  } else {
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
  }
  std::fflush(stdout);
}

void EventPrinter::error(const QString& text) const {
  std::fputs(("zelvo-cli: " + text + "\n").toUtf8().constData(), stderr);
  std::fflush(stderr);
}

HeadlessView::HeadlessView(const EventPrinter& printer)
    : printer_(printer),
      page_(std::make_shared<TransferDataSource>(nullptr, nullptr, nullptr, nullptr)) {}

HeadlessView::~HeadlessView() { pageClosed(); }

// Reached from both the disconnect listener and the destructor; closed_ lets only the first call
// pass the models on, until follow() clears it for another connection.
void HeadlessView::pageClosed() {
  if (closed_) return;
  closed_ = true;
  transfer_statistics::uploadSpeed(page_->models);
}

// The listener captures this, so the view must outlive any state change the controller can still
// report.
void HeadlessView::follow(const std::shared_ptr<SocketTransferController>& controller,
                          std::function<void()> onDisconnected) {
  // The page's peer lookup holds only a weak reference: it does not keep the controller alive, and
  // yields nullopt once the controller is gone.
  std::weak_ptr<SocketTransferController> weak = controller;
  closed_ = false;
  page_->peer = [weak]() -> std::optional<ADUser> {
    const auto alive = weak.lock();
    if (!alive) return std::nullopt;
    return alive->target;
  };
  const ADUser peer = controller->target;
  const QString address = controller->remoteAddress();
  // Shared so that every copy of the listener sees the same flag: a repeated notConnected state
  // prints one event and calls onDisconnected once.
  auto done = std::make_shared<bool>(false);
  controller->addStateListener(
      [this, peer, address, done, onDisconnected](ADConnectionState state, const QString&) {
        if (state != ADConnectionState::notConnected || *done) return;
        *done = true;
        // Statistics and the event come first, so both are done when onDisconnected hands control
        // back to the caller.
        pageClosed();
        printer_.print(QStringLiteral("disconnected %1 (%2)").arg(peer.name, address),
                       Json{{"event", "disconnected"},
                            {"id", s(peer.id)},
                            {"name", s(peer.name)},
                            {"model", s(peer.deviceModel)},
                            {"address", s(address)}});
        if (onDisconnected) onDisconnected();
      });
}

void HeadlessView::connected(const SocketTransferController& controller) {
  const ADUser& peer = controller.target;
  const QString address = controller.remoteAddress();
  printer_.print(QStringLiteral("connected %1 (%2, %3) id %4")
                     .arg(peer.name, peer.deviceModel, address, peer.id),
                 Json{{"event", "connected"},
                      {"id", s(peer.id)},
                      {"name", s(peer.name)},
                      {"model", s(peer.deviceModel)},
                      {"address", s(address)}});
}

void HeadlessView::transferSession(const Session& session) {
  page_->transferSession(session);
  printer_.print(QStringLiteral("session %1: %2, %3 item(s)")
                     .arg(session->sid, session->type.text())
                     .arg(session->count),
                 Json{{"event", "session"},
                      {"sid", s(session->sid)},
                      {"type", s(session->type.text())},
                      {"count", session->count}});
}

// The session may be null here, in which case the event carries an empty sid. Id, name and size go
// into a single arg() call, so a file name containing "%3" is not taken for a placeholder.
void HeadlessView::transferRecord(const Session& session, const Record& record) {
  page_->transferRecord(session, record);
  known_.insert(record->id);
  printer_.print(QStringLiteral("record %1: %2 (%3)")
                     .arg(record->id, record->fullName(), sizeText(record->length)),
                 Json{{"event", "record"},
                      {"sid", s(session ? session->sid : QString())},
                      {"id", s(record->id)},
                      {"name", s(record->fullName())},
                      {"size", record->length}});
}

void HeadlessView::transferStarted(const Session& session, const Record& record) {
  page_->transferStarted(session, record);
  // The first progress line comes a quarter second in: a small file finishes before it and
  // shows only its end, instead of a line at 0 % for every file.
  lastProgressMs_.insert(record->id, utils::nowMs());
}

void HeadlessView::transferProgressChanged(const Session& session, const Record& record,
                                           qint64 done, qint64 total) {
  page_->transferProgressChanged(session, record, done, total);
  const qint64 now = utils::nowMs();
  // A record with no stored start time gets 0 here, so its first progress change prints at once.
  qint64& last = lastProgressMs_[record->id];
  // The time is stored only when a line is printed, so the gap is measured between printed lines.
  // With a start at 10000 ms, a change at 10200 is skipped, one at 10250 prints, and the next can
  // print from 10500. The page has already received the skipped changes.
  if (now - last < 250) return;
  last = now;
  // Rounds down, so 3 of 8 bytes gives 37; a total of zero gives 0 rather than a division by zero.
  const int percent = total > 0 ? static_cast<int>(done * 100 / total) : 0;
  printer_.print(
      QStringLiteral("progress %1: %2 of %3 (%4%)")
          .arg(record->id, sizeText(done), sizeText(total))
          .arg(percent),
      Json{{"event", "progress"}, {"id", s(record->id)}, {"done", done}, {"total", total}});
}

void HeadlessView::transferCompleted(const Session& session, const Record& record) {
  page_->transferCompleted(session, record);
  // localPath wins over documentPath whenever it is set, even if it is empty. A record of another
  // kind with neither path reports an empty string.
  QString path = record->localPath.value_or(record->documentPath.value_or(QString()));
  // A file this PC sent: its source.
  if (path.isEmpty() && std::dynamic_pointer_cast<FileTransferRecord>(record))
    path = record->metadataid;
  printer_.print(QStringLiteral("finished %1: %2").arg(record->id, path),
                 Json{{"event", "finished"}, {"id", s(record->id)}, {"path", s(path)}});
  ended(record, true);
}

void HeadlessView::transferFailed(const Session& session, const Record& record) {
  page_->transferFailed(session, record);
  // transferCode decides both the name and the number. Without it the name falls back to errCode,
  // then to "unknown", and the number is -1.
  const QString name = record->transferCode ? record->transferCode->toString()
                                            : record->errCode.value_or(QStringLiteral("unknown"));
  const int code = record->transferCode ? record->transferCode->value() : -1;
  printer_.print(QStringLiteral("failed %1: %2 (%3)").arg(record->id, name).arg(code),
                 Json{{"event", "failed"},
                      {"id", s(record->id)},
                      {"error", s(name)},
                      {"code", code},
                      {"message", s(record->errMsg.value_or(QString()))}});
  ended(record, false);
}

void HeadlessView::transferCanceled(const Session& session, const Record& record) {
  page_->transferCanceled(session, record);
  printer_.print(QStringLiteral("cancelled %1").arg(record->id),
                 Json{{"event", "cancelled"}, {"id", s(record->id)}});
  ended(record, false);
}

void HeadlessView::notifyExisted(const Session& session, const Record& record) {
  page_->notifyExisted(session, record);
  // The peer has it already: as good as arrived.
  printer_.print(QStringLiteral("finished %1: already on the peer").arg(record->id),
                 Json{{"event", "finished"}, {"id", s(record->id)}, {"path", nullptr}});
  ended(record, true);
}

// Only the first ending of a record id counts. If a record fails and is then cancelled, both lines
// are printed, but finished_ stays unchanged and onRecordEnded runs once.
void HeadlessView::ended(const Record& record, bool finished) {
  if (ended_.contains(record->id)) return;
  ended_.insert(record->id);
  lastProgressMs_.remove(record->id);
  if (finished) ++finished_;
  // Called last, so the callback already sees the updated finished_ count.
  if (onRecordEnded) onRecordEnded();
}

}  // namespace zelvo::cli
