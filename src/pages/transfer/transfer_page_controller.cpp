#include "pages/transfer/transfer_page_controller.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QStandardPaths>
#include <climits>
#include <cmath>
#include <exception>

#include "base/logging.h"
#include "common/log_failure.h"
#include "connecting/connect_service.h"
#include "host_events/navigation.h"
#include "identity/application.h"
#include "l10n/app_localizations.h"
#include "pages/transfer/transfer_statistics.h"
#include "platform/host.h"
#include "transfer/api/records/collection_transfer_record.h"
#include "transfer/api/records/file_transfer_record.h"
#include "transfer/backup/backup_controller.h"

namespace zelvo {

namespace {

// The close and disconnect questions: the product name as title, OK and Cancel, in the
// catalogue's language of the moment.
QCoro::Task<ConfirmChoice> confirmOkCancel(QString message) {
  ConfirmRequest request{l10n::text("commonAppName"), std::move(message), l10n::text("dialogOK"),
                         l10n::text("dialogCancel")};
  auto asking = host().dialogs().confirm(std::move(request));
  const ConfirmAnswer answer = co_await std::move(asking);
  co_return answer.choice;
}

// The order matters: onTapOption matches the host's answer by position, 1 for open, 2 for open
// location and 3 for delete, so a change here needs the same change in its switch.
const QStringList kMenuItems{QStringLiteral("STRID_MENU_OPEN"),
                             QStringLiteral("STRID_MENU_OPENLOCATION"),
                             QStringLiteral("STRID_MENU_DELETE")};

// Walks depth first and appends to `out`, so a folder's files stand where the folder stood: a.txt,
// dir, b.txt with c and d inside dir gives a.txt, c, d, b.txt. `expanding` holds only the folders
// open on the current branch, not every folder seen.
void appendRecords(const QStringList& paths, const QString& host,
                   const std::weak_ptr<TransferRecordListener>& listener, QSet<QString>& expanding,
                   std::vector<std::shared_ptr<TransferRecord>>& out) {
  for (const QString& path : paths) {
    const QFileInfo info(path);
    // QFileInfo follows links, so a link to a folder is expanded like the folder itself, which is
    // why loops have to be caught below.
    if (!info.isDir()) {
      out.push_back(FileTransferRecord::fromPath(path, host, listener));
      continue;
    }
    // A link back to a folder being expanded would never end.
    const QString canonical = info.canonicalFilePath();
    if (expanding.contains(canonical)) {
      qCInfo(lcTransfer) << "skipping a folder link that loops:" << path;
      continue;
    }
    expanding.insert(canonical);
    const QDir dir(path);
    QStringList children;
    // Hidden and system entries have to be asked for, or Qt leaves them out and the peer gets an
    // incomplete folder. Sorting by name keeps the record order repeatable. An empty folder yields
    // no record at all.
    for (const QString& name : dir.entryList(
             QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)) {
      children.append(dir.filePath(name));
    }
    appendRecords(children, host, listener, expanding, out);
    // Taken out again once its files are listed, so a folder picked twice, or reached by two
    // separate links, is expanded both times. Only a folder met inside itself is skipped.
    expanding.remove(canonical);
  }
}

}  // namespace

// The lambdas keep the raw pointers, so both services must outlive the controller that is given
// the result.
TransferPageController::Environment TransferPageController::Environment::of(
    ConnectService* connectService, const Navigation* navigation) {
  Environment environment;
  if (navigation) {
    environment.hasNavigationContext = [navigation] { return navigation->hasContext(); };
  }
  if (connectService) {
    environment.setConnectEnabled = [connectService](bool enabled) {
      connectService->enabled = enabled;
    };
    environment.resetConnect = [connectService] { connectService->reset(); };
  }
  return environment;
}

TransferPageController::TransferPageController(
    std::shared_ptr<SocketTransferController> transferController_, Environment environment,
    QObject* parent)
    : QObject(parent),
      transferController(std::move(transferController_)),
      environment_(std::move(environment)) {
  QPointer<TransferPageController> guard(this);
  dataSource = std::make_shared<TransferDataSource>(
      [guard]() -> std::optional<Peer> { return guard ? guard->peer() : std::nullopt; },
      [guard](const std::shared_ptr<TransferFileEntry>& entry) {
        if (guard) Q_EMIT guard->entryAdded(entry);
      },
      [guard] {
        if (guard) guard->sessionFilled();
      },
      [guard](const TransferRecordListener::Session& session) {
        if (!guard) return;
        Q_EMIT guard->sessionAdded(session);
        guard->sessionStarted();
      });
  dataSource->onEntryUpdated = [guard](const std::shared_ptr<TransferFileEntry>& entry) {
    if (guard) Q_EMIT guard->entryUpdated(entry);
  };
  if (!dynamic_cast<BackupController*>(transferController.get())) {
    transferController->listen(dataSource);
  }
  QObject::connect(transferController.get(), &SocketTransferController::stateChanged, this,
                   [this](ConnectionState state, const QString&) { onStateChanged(state); });
}

TransferPageController::~TransferPageController() = default;

std::optional<Peer> TransferPageController::peer() const {
  if (!transferController || transferController->target.id.isEmpty()) return std::nullopt;
  return transferController->target;
}

QString TransferPageController::userName() const {
  const auto current = peer();
  return current ? current->name : QString();
}

QString TransferPageController::deviceModel() const {
  const auto current = peer();
  return current ? current->deviceModel : QString();
}

int TransferPageController::userIcon() const {
  const auto current = peer();
  // A number beyond int is no avatar at all, not one of its low bits.
  if (!current || current->userIcon < INT_MIN || current->userIcon > INT_MAX) return 0;
  return int(current->userIcon);
}

void TransferPageController::onStateChanged(ConnectionState state) {
  connectionState = state;
  if (state == ConnectionState::notConnected && !isClosing && hasNavigationContext()) {
    setHistoryShown(false);
    Q_EMIT closeRequested();
  }
}

void TransferPageController::setHistoryShown(bool shown) {
  if (shown == historyShown_) return;
  historyShown_ = shown;
  Q_EMIT historyShownChanged(shown);
}

void TransferPageController::sessionStarted() {
  setHistoryShown(true);
  Q_EMIT updateRequested({});
}

// The update goes first, so that the views can take in the new entries before they are asked to
// scroll to the end.
void TransferPageController::sessionFilled() {
  Q_EMIT updateRequested({});
  Q_EMIT scrollToEndRequested(kScrollExtra, kScrollDurationMs);
}

void TransferPageController::onInitState() {
  isActive = true;
  if (environment_.setConnectEnabled) environment_.setConnectEnabled(false);
  auto& mediator = PlatformMediator::shared();
  mediator.own(NativeEvent::close, this, [this](const QVariant& value) { onHandleClose(value); });
  mediator.own(NativeEvent::menu, this, [this](const QVariant& value) { onHandleMenu(value); });
  // Picks up paths handed in before the page existed; the handler registered next deals with those
  // that come while it shows.
  logFailure(sendFileIfNeeded(), lcTransfer(), "send:");
  ExternalService::shared().own(this, [this] { onHandleExternalFile(); });
}

void TransferPageController::onDispose() {
  isActive = false;
  auto& mediator = PlatformMediator::shared();
  mediator.release(NativeEvent::close, this);
  mediator.release(NativeEvent::menu, this);
  // The controller's coroutine holds the controller until the goodbye is written.
  logFailure(transferController->close(), lcTransfer(), "close:");
  if (environment_.setConnectEnabled) environment_.setConnectEnabled(true);
  if (environment_.resetConnect) environment_.resetConnect();
  ExternalService::shared().release(this);
  // Reported once, at the end, over the entries still in the list; those taken out by deleteModel
  // no longer count.
  transfer_statistics::uploadSpeed(dataSource->models);
}

// Serves the start of the page as well as each later notice. With no paths waiting it sends
// nothing, so an extra call does no harm.
QCoro::Task<void> TransferPageController::sendFileIfNeeded() {
  const QStringList paths = ExternalService::shared().take();
  if (!paths.isEmpty()) co_await send(paths);
}

// Makes the records first and announces them second. The result is false when the page went away
// meanwhile, when the paths held no files, as with an empty folder, or when the connection
// returned no session.
QCoro::Task<bool> TransferPageController::send(QStringList paths) {
  QPointer<TransferPageController> guard(this);
  auto records = co_await makeRecords(std::move(paths));
  if (!guard || records.empty()) co_return false;
  // Held here: the page may close while the controller announces the session.
  auto controller = transferController;
  const auto session = co_await controller->send(std::move(records));
  co_return session != nullptr;
}

QCoro::Task<std::vector<std::shared_ptr<TransferRecord>>> TransferPageController::makeRecords(
    QStringList paths) {
  QPointer<TransferPageController> guard(this);
  const QString host =
      co_await valueOr(Application::statisticsId(), QString(), lcHost(), "statisticsId");
  if (!guard) co_return {};
  co_return makeRecords(paths, host, dataSource, peerTakesFolders());
}

std::vector<std::shared_ptr<TransferRecord>> TransferPageController::makeRecords(
    const QStringList& paths, const QString& host,
    const std::weak_ptr<TransferRecordListener>& listener, bool foldersWhole) {
  std::vector<std::shared_ptr<TransferRecord>> records;
  QSet<QString> expanding;
  if (!foldersWhole) {
    appendRecords(paths, host, listener, expanding, records);
    return records;
  }
  for (const QString& path : paths) {
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) {
      // One record with its tree; a folder without files has nothing to send.
      if (auto folder = CollectionTransferRecord::fromFolder(path, host, listener))
        records.push_back(std::move(folder));
      continue;
    }
    appendRecords({path}, host, listener, expanding, records);
  }
  return records;
}

bool TransferPageController::peerTakesFolders() const {
  const auto target = peer();
  return target && target->deviceModel == QLatin1String(kPcDeviceModel) &&
         target->features.is_object() && target->features.contains("collection");
}

void TransferPageController::onHandleExternalFile() {
  logFailure(sendFileIfNeeded(), lcTransfer(), "send:");
}

void TransferPageController::onHandleMenu(const QVariant&) { host().dialogs().showMainMenu(true); }

void TransferPageController::onHandleClose(const QVariant&) {
  logFailure(confirmClose(), lcHost(), "confirmClose:");
}

QCoro::Task<void> TransferPageController::confirmClose() {
  if (!hasNavigationContext()) co_return;
  const ConfirmChoice answer = co_await valueOr(confirmOkCancel(l10n::text("dialogExitPrompt")),
                                                ConfirmChoice::Dismissed, lcHost(), "confirm");
  if (answer == ConfirmChoice::First) host().window().command(WindowCommand::Close);
}

QCoro::Task<void> TransferPageController::onTapDisconnect() {
  QPointer<TransferPageController> guard(this);
  if (connectionState == ConnectionState::notConnected) {
    setHistoryShown(false);
    isClosing = true;
    Q_EMIT closeRequested();
    co_return;
  }
  // Made before the co_await: g++ 12 cannot hold an initializer list across a suspension.
  const QString message = l10n::format("dialogExitPromptPC", {userName()});
  const ConfirmChoice answer =
      co_await valueOr(confirmOkCancel(message), ConfirmChoice::Dismissed, lcHost(), "confirm");
  if (!guard || answer != ConfirmChoice::First) co_return;
  setHistoryShown(false);
  isClosing = true;
  if (isActive) Q_EMIT closeRequested();
}

QCoro::Task<void> TransferPageController::onTapFiles() {
  QPointer<TransferPageController> guard(this);
  auto folder = co_await valueOr(host().desktop().folder(Folder::SharedDocuments),
                                 std::optional<QString>(), lcHost(), "specialFolderPath");
  if (!guard) co_return;
  if (!folder) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  co_await openFileDialog(*folder);
}

QCoro::Task<void> TransferPageController::onTapPhoto() {
  QPointer<TransferPageController> guard(this);
  const auto folder = co_await valueOr(host().desktop().folder(Folder::SharedPictures),
                                       std::optional<QString>(), lcHost(), "specialFolderPath");
  if (!guard) co_return;
  if (!folder) {
    qCInfo(lcHost) << "no pictures folder";
    co_return;
  }
  co_await openFileDialog(*folder);
}

QCoro::Task<void> TransferPageController::openFileDialog(QString folder) {
  QPointer<TransferPageController> guard(this);
  const QList<FileFilter> filters{{QStringLiteral("All Files"), QStringLiteral("*")}};
  auto choosing = host().dialogs().openFiles(filters, folder, true);
  const auto paths =
      co_await valueOr(std::move(choosing), std::optional<QStringList>(), lcHost(), "file dialog");
  if (!guard || !paths || paths->isEmpty()) co_return;
  co_await send(*paths);
}

void TransferPageController::onTapHistory() {
  setHistoryShown(!historyShown_);
  Q_EMIT updateRequested({});
}

QCoro::Task<void> TransferPageController::onTapReceived() {
  const auto path = co_await valueOr(host().profile().receivedFolder(), std::optional<QString>(),
                                     lcHost(), "receivedPath");
  co_await openFile(path.value_or(QString()));
}

QCoro::Task<void> TransferPageController::onDoubleTapFileCover(
    std::shared_ptr<TransferFileEntry> model) {
  if (model && model->item.path) co_await openFile(*model->item.path);
}

QCoro::Task<void> TransferPageController::onTapCancel(std::shared_ptr<TransferFileEntry> model) {
  if (!model) co_return;
  const auto record = dataSource->records.value(model->item.id);
  if (!record) co_return;
  // The local copy keeps the connection's controller alive until cancel has finished, even if the
  // page goes in the meantime.
  auto controller = transferController;
  co_await controller->cancel(record);
}

QCoro::Task<void> TransferPageController::onTapOption(std::shared_ptr<TransferFileEntry> model,
                                                      std::optional<QPointF> globalPosition) {
  if (!model || !globalPosition) co_return;
  QPointer<TransferPageController> guard(this);
  const int x = static_cast<int>(std::trunc(globalPosition->x()));
  const int y = static_cast<int>(std::trunc(globalPosition->y() + 40));
  auto asking = host().dialogs().showMenu(QPointF(x, y), kMenuItems);
  const int choice = co_await valueOr(std::move(asking), 0, lcHost(), "menu");
  if (!guard) co_return;
  const auto path = model->item.path;
  switch (choice) {
    case 1:
      if (path) co_await openFile(*path);
      break;
    case 2:
      if (path) {
        qCInfo(lcTransfer) << "open location of" << *path;
        co_await openDir(*path);
      }
      break;
    case 3:
      deleteModel(*model);
      break;
    default:
      break;
  }
}

QCoro::Task<bool> TransferPageController::openFile(QString path) {
  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists()) co_return false;
  co_return co_await valueOr(host().desktop().open(path), false, lcHost(), "open");
}

QCoro::Task<bool> TransferPageController::openDir(QString path) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) co_return false;
  co_return co_await valueOr(host().desktop().showInFolder(path), false, lcHost(),
                             "show in folder");
}

void TransferPageController::deleteModel(const TransferFileEntry& model) {
  // Copied first: the model may be the list's last owner.
  const TransferPageItem item = model.item;
  dataSource->removeModel(model);
  const QString path = item.path.value_or(QString());
  if (!path.isEmpty()) {
    if (!QFile::moveToTrash(path) && item.transferType == TransferType::receive() &&
        QFileInfo(path).isFile()) {
      QFile::remove(path);
    }
  }
  Q_EMIT updateRequested({kListId});
}

}  // namespace zelvo
