/*
 * Looks for a newer version in the update feed, downloads its installer and starts it if the user
 * agrees. Control runs from startCheck() through showDialog() and fetchFile() to fetchData(), and
 * a step that finds nothing to do or fails in an expected way ends the chain with an empty result
 * or false. The facts about this installation are requested once, in the constructor, and shared
 * by the checks through a OneShot. The coroutines work on copies of the facts, settings and
 * options, so they do not reach back into the service.
 */
#include "upgrade/upgrade_service.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringDecoder>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#include <qcoro/qcoronetworkreply.h>

#include "base/logging.h"
#include "common/log_failure.h"
#include "l10n/app_localizations.h"
#include "plugins/shell.h"
#include "storage/user_directory.h"
#include "transfer/receive/file_transfer_data_writer.h"
#include "upgrade/upgrade_file_version.h"
#include "upgrade/upgrade_settings.h"

namespace zelvo {

namespace {

using Options = UpgradeService::Options;

// Returns the pointer itself by reference, so that shared() can fill it and resetForTesting() can
// swap it.
std::unique_ptr<UpgradeService>& instance() {
  static std::unique_ptr<UpgradeService> service;
  return service;
}

// A catalogue text whose placeholder is the product name.
QString withAppName(const char* key) { return l10n::format(key, {l10n::text("commonAppName")}); }

// Its task is dropped by the constructor, so an exception goes into the OneShot, where a check can
// meet it, instead of being lost.
QCoro::Task<void> fetchInstallation(OneShot<UpgradeInstallation> out) {
  try {
    UpgradeInstallation facts;
    facts.appVersion = co_await Shell::appVersion();
    facts.osVersion = co_await Shell::osVersion();
    const std::optional<LocaleCode> locale = co_await BusinessPlugin::currentLocale();
    facts.languageTag = UpgradeService::languageTag(locale);
    facts.releaseChannel = co_await Shell::releaseChannel();
    facts.region = 0;
    out.complete(facts);
  } catch (...) {
    out.fail(std::current_exception());
  }
}

// The feed's text, or nothing for any status but 200, a network failure or an oversized body.
QCoro::Task<std::optional<QString>> fetchFeed(QUrl url, std::chrono::milliseconds timeout) {
  // The await below resumes inside the reply's "finished": the manager and its reply are
  // deleted later, never inside their own signal.
  auto* network = new QNetworkAccessManager();
  // Runs on every way out of the coroutine, exceptions included. The reply is the manager's child
  // and goes with it.
  const auto dispose = qScopeGuard([network] { network->deleteLater(); });
  QNetworkRequest request(url);
  // Limits the time without any data moving, not the whole transfer: a slow feed that keeps
  // sending does not run into it.
  request.setTransferTimeout(int(timeout.count()));
  // A redirect is a status other than 200 like any other.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
  QNetworkReply* const reply = network->get(request);
  QByteArray body;
  bool tooLarge = false;
  const QMetaObject::Connection reading =
      QObject::connect(reply, &QNetworkReply::readyRead, reply, [&body, &tooLarge, reply] {
        // Read even after the limit was passed, so that data does not pile up in the reply until
        // the queued abort runs.
        const QByteArray chunk = reply->readAll();
        if (tooLarge) return;
        body += chunk;
        // A body of exactly the limit is still accepted.
        if (body.size() <= UpgradeService::kMaxFeedBytes) return;
        tooLarge = true;
        body.clear();
        // Not from inside its own signal: abort() emits "finished" at once.
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
      });
  co_await qCoro(reply).waitForFinished();
  // The handler refers to locals of this coroutine, while the reply lives on until its deferred
  // deletion; left connected, it could write to variables that are gone.
  QObject::disconnect(reading);
  // Takes what is still in the reply's buffer. This last piece can pass the limit too, hence the
  // second size check.
  if (!tooLarge) body += reply->readAll();
  // Tested before the reply's error, because the abort itself sets one and the log would then hide
  // the real cause.
  if (tooLarge || body.size() > UpgradeService::kMaxFeedBytes) {
    qCInfo(lcUpgrade) << "UpgradeService: the feed is larger than" << UpgradeService::kMaxFeedBytes
                      << "bytes";
    co_return std::nullopt;
  }
  // Without an HTTP response the attribute is missing and the status reads as 0, which the test
  // below refuses.
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply->error() != QNetworkReply::NoError || status != 200) {
    qCInfo(lcUpgrade).noquote() << QStringLiteral("UpgradeService: no feed from ") +
                                       url.toDisplayString() + QStringLiteral(": status ") +
                                       QString::number(status) + QStringLiteral(", ") +
                                       reply->errorString();
    co_return std::nullopt;
  }
  // A byte order mark stays in the text: the host verifies the bytes that were signed.
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  const QString text = decoder(body);
  co_return text;
}

// Finds the package to offer, or nothing when updates are not configured, the feed is missing or
// refused, no package matches, or the match is not newer.
QCoro::Task<std::optional<UpgradeWebPackage>> fetchData(UpgradeSettings settings,
                                                        OneShot<UpgradeInstallation> facts,
                                                        Options options) {
  if (!settings.configured()) {
    qCDebug(lcUpgrade) << "no update feed URL and key set: no update check";
    co_return std::nullopt;
  }
  const std::optional<QString> feed = co_await fetchFeed(settings.feedUrl(), options.feedTimeout);
  if (!feed) co_return std::nullopt;
  const bool verified = co_await BusinessPlugin::verifyUpgradeConfig(*feed);
  if (!verified) {
    qCWarning(lcUpgrade) << "UpgradeService verifyUpgradeConfig failed.";
    co_return std::nullopt;
  }
  qCInfo(lcUpgrade) << "UpgradeService verifyUpgradeConfig success.";

  // Parsed only after the host accepted the text, so a refused feed has no influence on what is
  // offered.
  const UpgradeFeedRead read = UpgradeSubscription::read(*feed);
  if (!read.xmlError.isEmpty()) {
    qCWarning(lcUpgrade).noquote() << QStringLiteral("UpgradeService Error: ") + read.xmlError;
    co_return std::nullopt;
  }
  if (!read.subscription) {
    qCInfo(lcUpgrade) << "UpgradeService: the feed holds no subscription";
    co_return std::nullopt;
  }
  // Awaited only once there is a subscription to match; if the constructor's fetch is still
  // running, the check waits for it here.
  const UpgradeInstallation installation = co_await facts.get();
  const std::optional<UpgradeWebPackage> package = read.subscription->matched(installation);
  if (!package) co_return std::nullopt;
  const std::optional<UpgradeFileVersion> offered =
      UpgradeFileVersion::fromString(package->version);
  // An offered version that cannot be read ends the check, as there is nothing to compare.
  if (!offered) co_return std::nullopt;
  const std::optional<UpgradeFileVersion> running =
      UpgradeFileVersion::fromString(installation.appVersion);
  // An unreadable running version does not block the offer. Otherwise the offer must be strictly
  // newer: 5.1.0 is offered to 5.1, whose missing part counts as -1, but not to 5.1.0.
  if (running && !(*offered > *running)) co_return std::nullopt;
  co_return package;
}

// Lower case only: fileMd5() gives lower-case digits and the comparisons with it are
// case-sensitive, so an upper-case sum could not match.
bool isMd5Text(const QString& text) {
  static const QRegularExpression form(QStringLiteral("^[0-9a-f]{32}$"));
  return form.match(text).hasMatch();
}

// Temporary downloads that no running download can own any more.
void removeAbandonedDownloads(const QString& folder) {
  const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(
      -std::chrono::duration_cast<std::chrono::seconds>(UpgradeService::kAbandonedAfter).count());
  // Fits the names download() makes: the installer's name, which begins with "Zelvo-", then a
  // random number and ".part". A change to either name must be made here too.
  const QFileInfoList parts =
      QDir(folder).entryInfoList({QStringLiteral("Zelvo-*.part")}, QDir::Files | QDir::Hidden);
  for (const QFileInfo& part : parts) {
    // Age is taken from the last write, so a download that is still receiving data stays young
    // however long ago it began.
    if (!part.isSymLink() && part.lastModified().toUTC() < before)
      QFile::remove(part.absoluteFilePath());
  }
}

// Replaces whatever is at `to` in one step, so a reader sees the old file or the new one.
bool replaceFile(const QString& from, const QString& to) {
  // Both names must be on one file system, or the rename fails. download() ensures this by putting
  // its temporary file beside the target.
  if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
    return true;
  qCWarning(lcUpgrade).noquote() << QStringLiteral(
                                        "UpgradeService: cannot move the installer to ") +
                                        to + QStringLiteral(": ") +
                                        QString::fromLocal8Bit(std::strerror(errno));
  return false;
}

// Downloads `url` into a new temporary file beside `path`; its name when the body arrived whole.
QCoro::Task<std::optional<QString>> download(QUrl url, QString path,
                                             std::chrono::milliseconds stallTimeout) {
  // Shared with the hooks, which are moved into the task, so that the results can still be read
  // here after it ends.
  auto tempPath = std::make_shared<QString>();
  auto succeeded = std::make_shared<bool>(false);
  DownloadHooks hooks;
  hooks.output = [path, tempPath]() -> QCoro::Task<DownloadSink> {
    // A name of its own for every run: two runs never write into one file.
    const QString name = path + QLatin1Char('.') +
                         QString::number(QRandomGenerator::system()->generate64(), 16) +
                         QStringLiteral(".part");
    auto file = std::make_unique<QFile>(name);
    // Cleared first, so that a failure which sets no errno is not reported with a stale one.
    errno = 0;
    // NewOnly makes the open fail if the name is already taken, instead of writing over that file.
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
      throw FileSystemError(errno, file->errorString());
    *tempPath = name;
    co_return file;
  };
  hooks.uri = [url]() -> QCoro::Task<QUrl> { co_return url; };
  hooks.success = [succeeded]() -> QCoro::Task<void> {
    *succeeded = true;
    co_return;
  };
  // Only logs; the caller learns of the failure because the success flag stays false.
  hooks.failure = [](QString code, std::optional<QString> errorCode,
                     QString message) -> QCoro::Task<void> {
    qCInfo(lcUpgrade).noquote() << QStringLiteral("UpgradeService: download failed: ") + code +
                                       QLatin1Char(' ') + errorCode.value_or(QString()) +
                                       QLatin1Char(' ') + message;
    co_return;
  };
  DownloadTask task(stallTimeout);
  // The task is a local of this coroutine, so it has to be awaited to its end before the frame
  // goes away.
  co_await task.start(std::move(hooks));
  if (!*succeeded) co_return std::nullopt;
  co_return *tempPath;
}

// Gives the path of an installer whose MD5 equals the feed's, either one kept from an earlier run
// or a new download. An expected failure is logged and gives nothing.
QCoro::Task<std::optional<QString>> fetchFile(QString folder, UpgradeSettings settings,
                                              OneShot<UpgradeInstallation> facts, Options options) {
  const std::optional<UpgradeWebPackage> package =
      co_await fetchData(std::move(settings), facts, options);
  if (!package) co_return std::nullopt;
  // The MD5 is part of the file name: only digits and letters a to f may get there.
  if (!isMd5Text(package->md5)) {
    qCWarning(lcUpgrade) << "UpgradeService: the package's MD5 is not 32 hexadecimal digits";
    co_return std::nullopt;
  }
  if (!QDir().mkpath(folder)) {
    qCWarning(lcUpgrade).noquote() << QStringLiteral("UpgradeService: cannot create ") + folder;
    co_return std::nullopt;
  }
  removeAbandonedDownloads(folder);
  // Version and MD5 are both in the name, so a package republished under the same version with
  // other content gets a file of its own.
  const QString path = QDir(folder).absoluteFilePath(UpgradeService::installerFileName(*package));

  const QFileInfo existing(path);
  // exists() follows links and is false for a dangling one, so links are tested separately.
  if (existing.exists() || existing.isSymLink()) {
    // Only a plain file: a link could point elsewhere by the time it is installed.
    if (existing.isFile() && !existing.isSymLink() && UpgradeService::fileMd5(path) == package->md5)
      co_return path;
    qCInfo(lcUpgrade).noquote() << QStringLiteral("UpgradeService: removing ") + path +
                                       QStringLiteral(", its MD5 is not the feed's");
    QFile::remove(path);
  }

  // Strict parsing does not repair a malformed address, and one without a scheme counts as
  // relative and is refused as well.
  const QUrl url(package->address, QUrl::StrictMode);
  if (!url.isValid() || url.isRelative()) {
    qCInfo(lcUpgrade).noquote() << QStringLiteral("UpgradeService: not an address: ") +
                                       package->address;
    co_return std::nullopt;
  }
  const std::optional<QString> downloaded =
      co_await download(url, path, options.downloadStallTimeout);
  if (!downloaded) co_return std::nullopt;
  // A file that cannot be read gives no MD5, which compares unequal, so it is dropped like a wrong
  // one.
  if (UpgradeService::fileMd5(*downloaded) != package->md5) {
    qCWarning(lcUpgrade) << "UpgradeService: the downloaded installer's MD5 is not the feed's";
    QFile::remove(*downloaded);
    co_return std::nullopt;
  }
  // Moved only after the MD5 matched, so a partial or wrong download does not get the final name.
  if (!replaceFile(*downloaded, path)) {
    QFile::remove(*downloaded);
    co_return std::nullopt;
  }
  co_return path;
}

// True only when the installer was started; no update, a failed step and a declined dialog all
// give false. Exceptions pass through to whoever awaits the task.
QCoro::Task<bool> showDialog(OneShot<UpgradeInstallation> facts, Options options) {
  const UpgradeSettings settings = co_await UpgradeSettings::read();
  // fetchData() tests this too, but stopping here avoids asking for the data folder when updates
  // are not configured.
  if (!settings.configured()) {
    qCDebug(lcUpgrade) << "no update feed URL and key set: no update check";
    co_return false;
  }
  const QString data = co_await UserDirectory::data();
  const QString folder = data + QLatin1Char('/') + UpgradeService::kUpdaterFolder;
  const std::optional<QString> path = co_await fetchFile(folder, settings, facts, options);
  if (!path) co_return false;
  const int choice = co_await BusinessPlugin::confirm(
      withAppName("dialogAppUpgradeTitle"), withAppName("dialogAppUpgradePrompt"),
      l10n::text("dialogOK"), l10n::text("dialogCancel"), QString(), UpgradeService::kDialogName);
  // Only 1 counts as consent; any other answer leaves the downloaded installer in place, and the
  // next check can use it without a new download.
  if (choice != 1) co_return false;
  const bool started = co_await UpgradeService::installPackage(*path);
  co_return started;
}

// Drops the answer but lets exceptions through, so that logFailure() can report them.
QCoro::Task<void> checkAndForget(QCoro::Task<bool> check) { co_await std::move(check); }

}  // namespace

// The fetch starts right away and goes on after its task object is dropped; checks find the result
// in installation_.
UpgradeService::UpgradeService(Options options) : options_(options) {
  fetchInstallation(installation_);
}

// Created on first use, which is also when the installation facts are first requested.
UpgradeService& UpgradeService::shared() {
  if (!instance()) instance() = std::make_unique<UpgradeService>();
  return *instance();
}

// With null, the next shared() builds a fresh service. A check already under way goes on with its
// own copies.
void UpgradeService::resetForTesting(std::unique_ptr<UpgradeService> replacement) {
  instance() = std::move(replacement);
}

// Returns without waiting for the check, so the caller gets neither its result nor its errors; the
// latter go to the log.
void UpgradeService::startCheck() {
  logFailure(checkAndForget(shared().showUpgradeDialog()), lcUpgrade(), "UpgradeService:");
}

QCoro::Task<bool> UpgradeService::showUpgradeDialog() {
  return showDialog(installation_, options_);
}

// The inner lambda takes parameters and captures nothing: it is a temporary that dies when this
// call returns, while parameters live in the coroutine's frame across each suspension.
QCoro::Task<std::optional<QString>> UpgradeService::fetchUpgradeFile(QString folder) {
  // The settings first, then everything else: the task holds copies, never this service.
  return [](QString folder, OneShot<UpgradeInstallation> facts,
            Options options) -> QCoro::Task<std::optional<QString>> {
    const UpgradeSettings settings = co_await UpgradeSettings::read();
    const std::optional<QString> path = co_await fetchFile(folder, settings, facts, options);
    co_return path;
  }(std::move(folder), installation_, options_);
}

// Does the feed lookup alone, without a download or a dialog, using the same pattern of copied
// parameters as fetchUpgradeFile().
QCoro::Task<std::optional<UpgradeWebPackage>> UpgradeService::fetchUpgradeData() {
  return [](OneShot<UpgradeInstallation> facts,
            Options options) -> QCoro::Task<std::optional<UpgradeWebPackage>> {
    const UpgradeSettings settings = co_await UpgradeSettings::read();
    const std::optional<UpgradeWebPackage> package = co_await fetchData(settings, facts, options);
    co_return package;
  }(installation_, options_);
}

// The result tells whether the host started the installer, not whether the installation succeeded.
QCoro::Task<bool> UpgradeService::installPackage(QString path) {
  const QString open = QStringLiteral("open");
  const std::optional<QString> parameters = kInstallerParameters;
  const bool started = co_await Shell::execute(open, path, parameters);
  if (!started)
    qCWarning(lcUpgrade).noquote()
        << QStringLiteral("UpgradeService: ") + path + QStringLiteral(" was not started");
  co_return started;
}

// Joins the parts that are present: "zh", "Hans" and "CN" give "zh-Hans-CN", while "en" and "US"
// without a script give "en-US". No locale gives an empty tag.
QString UpgradeService::languageTag(const std::optional<LocaleCode>& locale) {
  if (!locale) return {};
  QString tag = locale->language;
  if (!locale->script.isEmpty()) tag += QLatin1Char('-') + locale->script;
  if (!locale->country.isEmpty()) tag += QLatin1Char('-') + locale->country;
  return tag;
}

// The MD5 goes into the name unchecked, so fetchFile() tests its form before calling this.
QString UpgradeService::installerFileName(const UpgradeWebPackage& package) {
  return QStringLiteral("Zelvo-") + package.version + QLatin1Char('-') + package.md5 +
         kInstallerSuffix;
}

// Reads through the open file instead of loading it whole, so a large installer costs little
// memory. Nothing is returned if it cannot be opened or read to the end.
std::optional<QString> UpgradeService::fileMd5(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QCryptographicHash hash(QCryptographicHash::Md5);
  if (!hash.addData(&file)) return std::nullopt;
  return QString::fromLatin1(hash.result().toHex());
}

}  // namespace zelvo
