#pragma once

#include <QFuture>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

#include "transfer/webserver/file_transfer_data_reader.h"

namespace zelvo {

class SendHistoryWriter;
class TransferSession;
class ContentItemErrorMessage;
class TransferRecord;
class HttpServletRequest;
class HttpServletResponse;

// The one HTTP server that lets peers pull the records this PC offers ("/download").
//
// - Only attached peers may download: a request from any other address gets 403 and changes
//   nothing (record ids are all a stranger on the network would otherwise need).
// - Registered records move "waiting" → "transfering" → "finished" / "failure" / "cancelled";
//   every step goes to the history through `history writer` and to the record's listener.
// - Single event thread; records and sessions are shared with the controller and the page.
class WebFileServer {
 public:
  using Session = std::shared_ptr<TransferSession>;
  using Record = std::shared_ptr<TransferRecord>;
  using ReaderProvider =
      std::function<std::unique_ptr<TransferDataReader>(Record, std::optional<QString>)>;

  static WebFileServer& shared();
  static void resetForTesting();

  QHash<QString, Session> sessionOfRecord;
  QHash<QString, Record> recordById;
  std::shared_ptr<SendHistoryWriter> history;
  ReaderProvider readerProvider;

  // Binds a port on every IPv4 address (the system picks it) and routes "/download"; once.
  void start();
  // The listening port; 0 when not started.
  int port() const;
  // Forgets every registered record and closes the port (open downloads end short).
  void close();

  // Starts the server and keeps it open while the returned handle lives; the last handle to go
  // closes it. Every peer holds it from its identity exchange to the end of its goodbye, so one
  // peer's goodbye never closes the port that the next peer was just told.
  std::shared_ptr<void> hold();
  int holders() const { return holders_; }
  // Forgets the records of one session (a goodbye takes back only what its peer was offered).
  void forgetSession(const Session& session);

  // Who may download: the addresses of the attached peers. Counted, so two controllers for
  // the same address each take theirs back.
  void allowPeer(const QString& address);
  void disallowPeer(const QString& address);
  bool isAllowed(const QString& address) const;

  // Writes each record's "waiting" row, then makes it downloadable.
  QCoro::Task<void> registerTransferSession(Session session, QString nickname);
  QCoro::Task<void> doDownloadRequest(std::shared_ptr<HttpServletRequest> request,
                                      std::shared_ptr<HttpServletResponse> response);
  // "/digest": the digest of a registered record's whole file, in the response header
  // kDigestHeader, so that a receiving PC can prove the body it got. Only another Zelvo PC asks
  // (phones never do). A download request that carries kDigestHeader starts the digest beside
  // the body, so it is ready when asked for; otherwise it is made when asked.
  QCoro::Task<void> doDigestRequest(std::shared_ptr<HttpServletRequest> request,
                                    std::shared_ptr<HttpServletResponse> response);
  static inline const QString kDigestPath = QStringLiteral("/digest");
  static inline const QString kDigestHeader = QStringLiteral("x-zelvo-digest");
  // Files up to this size carry their digest in the head of their body's answer.
  static constexpr qint64 kInlineDigestLimit = 1024 * 1024;
  // "/verdict?recordid=ID&state=finished|failure[&reason=damaged]": how a record ended on a
  // receiving PC that checks digests. A record whose body was asked for with kDigestHeader is
  // finished here only once that PC says so: bytes handed to the network prove nothing until
  // they are checked, and a damaged body is asked for again.
  QCoro::Task<void> doVerdictRequest(std::shared_ptr<HttpServletRequest> request,
                                     std::shared_ptr<HttpServletResponse> response);
  static inline const QString kVerdictPath = QStringLiteral("/verdict");
  // The failure's message on both sides when the body did not match its digest.
  static inline const QString kDamaged = QStringLiteral("damaged in transit");

  // false when the record or its session is not registered.
  QCoro::Task<bool> cancel(QString recordId);
  // Cancels the records of these sessions that are still waiting or transferring.
  QCoro::Task<void> cancelAll(std::vector<Session> sessions);
  // The unfinished records of these sessions fail: their peer is gone.
  QCoro::Task<void> failAll(std::vector<Session> sessions);
  // Ids of the first registered session with `sid`; its unfinished records are cancelled
  // without touching the history.
  QStringList cancelSession(const QString& sid);
  // The peer has the item already.
  QCoro::Task<void> notifyExisted(QString recordId);
  // The peer reports a failed item.
  void receiveErrorMessage(const ContentItemErrorMessage& message);

  QCoro::Task<void> sendingStarted(QString id);
  void sendingProgressChanged(const QString& id, qint64 done, qint64 total);
  QCoro::Task<void> sendingCompleted(QString id);
  QCoro::Task<void> sendingFailed(QString id);

  // Where a download starts: the "range" start when the request allows ranges, else 0.
  static qint64 rangeStart(const std::optional<QString>& acceptRanges,
                           const std::optional<QString>& range);

 private:
  QCoro::Task<void> sendStream(Record record, std::unique_ptr<QFile> stream, qint64 length,
                               std::shared_ptr<HttpServletResponse> response);
  // An upload's steps that wait, with their state as parameters (the hooks that start them may
  // be gone when they resume): its start, and the end of one of the record's files.
  static QCoro::Task<void> uploadStarted(WebFileServer* server, Record record);
  static QCoro::Task<void> uploadEnded(WebFileServer* server, Record record, bool ok);
  // The registered record and its session, or nulls.
  std::pair<Record, Session> lookup(const QString& id) const;
  QCoro::Task<void> cancelRecord(Record record, Session session);
  std::vector<std::pair<Record, Session>> unfinished(const std::vector<Session>& sessions) const;
  void release(quint64 generation);

  void startDigest(const QString& key, const QString& path);
  QCoro::Task<void> markCompleted(QString id);

  // Records whose receiver checks them: whether all their bytes went out, and what it said.
  struct AwaitedVerdict {
    bool sent = false;
    std::optional<bool> finished;
  };
  QHash<QString, AwaitedVerdict> verdicts_;

  QPointer<QTcpServer> httpServer_;
  // Digests under way or ready, by record id and file; taken by the request that asks.
  QHash<QString, QFuture<std::optional<QString>>> digests_;
  QHash<QString, int> allowedPeers_;
  int holders_ = 0;
  quint64 generation_ = 0;
};

}  // namespace zelvo
