/*
 * Reads a key and an update feed whole into memory, has FeedSignature::sign build the signed feed,
 * and puts the result in the feed's place. Input that cannot be read or signed ends with
 * kExitUsage, a failed write with kExitFailed, and the success event comes only after the commit.
 */
#include "feed_sign.h"

#include <QFile>
#include <QSaveFile>

#include "host/feed_signature.h"

namespace zelvo::cli {

int feedSign(const Options& options, const EventPrinter& printer) {
  const QString keyPath = options.positional.value(0);
  const QString feedPath = options.positional.value(1);
  QFile keyFile(keyPath);
  if (!keyFile.open(QIODevice::ReadOnly)) {
    printer.error(QStringLiteral("cannot read the key %1: %2").arg(keyPath, keyFile.errorString()));
    return kExitUsage;
  }
  const QByteArray key = keyFile.readAll();
  QFile feedFile(feedPath);
  if (!feedFile.open(QIODevice::ReadOnly)) {
    printer.error(
        QStringLiteral("cannot read the feed %1: %2").arg(feedPath, feedFile.errorString()));
    return kExitUsage;
  }
  const QByteArray feed = feedFile.readAll();
  // Closed before commit() renames the new file over this path, because Windows does not replace a
  // file that is still open.
  feedFile.close();

  QString problem;
  const std::optional<FeedSignature::Signed> signedFeed = FeedSignature::sign(feed, key, &problem);
  if (!signedFeed) {
    printer.error(QStringLiteral("cannot sign with %1: %2").arg(keyPath, problem));
    return kExitUsage;
  }
  // Written whole or not at all.
  QSaveFile out(feedPath);
  // A failed open or a short write skips commit(), and QSaveFile then discards its temporary file,
  // so the old feed stays as it was.
  if (!out.open(QIODevice::WriteOnly) || out.write(signedFeed->feed) != signedFeed->feed.size() ||
      !out.commit()) {
    printer.error(QStringLiteral("cannot write %1: %2").arg(feedPath, out.errorString()));
    return kExitFailed;
  }
  printer.print(
      QStringLiteral("signed %1\nupgrade/publicKey\t%2").arg(feedPath, signedFeed->publicKeyBase64),
      Json{{"event", "feed-signed"},
           {"file", feedPath.toStdString()},
           {"publicKey", signedFeed->publicKeyBase64.toStdString()}});
  return kExitOk;
}

}  // namespace zelvo::cli
