#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

#include "host_events/external_service.h"
#include "host_events/platform_mediator.h"
#include "pages/transfer/transfer_data_source.h"
#include "transfer/socket/transfer_controller.h"

namespace zelvo {

class ConnectService;
class Navigation;

// The logic of the transfer page of one connection, without drawing: turns dropped, picked and
// handed-in paths into records for the connection, follows the connection's state and closes
// the page when the peer is gone or the user disconnects.
//
// Views listen to updateRequested (an empty list: every view; else the update ids named) and
// scrollToEndRequested; the front end closes the page on closeRequested and then calls
// onDispose(). Dialogs go through the host, so it runs without a screen; whether the history
// shows is page state (historyShown), and the view sizes the window from it.
// Single event thread; coroutines check after each wait that the controller still exists.
class TransferPageController : public QObject {
  Q_OBJECT

 public:
  static inline const QString kListId = QStringLiteral("transferListId");
  static constexpr int kScrollExtra = 400;
  static constexpr int kScrollDurationMs = 250;

  // What the page needs of the application around it. Unset members count as "no navigation
  // context" and "nothing to tell".
  struct Environment {
    std::function<bool()> hasNavigationContext;
    // The connect service's `enabled`: while the page shows, new connections open no page.
    std::function<void(bool enabled)> setConnectEnabled;
    std::function<void()> resetConnect;

    // The usual wiring: the shared connect service and the front end's navigation (either may
    // be null: nothing to tell, no context).
    static Environment of(ConnectService* connectService, const Navigation* navigation);
  };

  explicit TransferPageController(std::shared_ptr<SocketTransferController> transferController,
                                  Environment environment = {}, QObject* parent = nullptr);
  ~TransferPageController() override;

  std::shared_ptr<SocketTransferController> transferController;
  std::shared_ptr<TransferDataSource> dataSource;
  ConnectionState connectionState = ConnectionState::connected;
  bool isActive = false;
  bool isClosing = false;

  // The peer's name and model, or "" without a peer.
  QString userName() const;
  QString deviceModel() const;
  // The peer's avatar number; 0 without a peer.
  int userIcon() const;
  const std::vector<std::shared_ptr<TransferEntry>>& models() const { return dataSource->models; }

  // Whether the history (the transfer list) shows beside the panel. The view starts it from the
  // window the page opens in; the first session shows it, History turns it over and closing
  // the page hides it.
  bool historyShown() const { return historyShown_; }
  void setHistoryShown(bool shown);

  void onInitState();
  void onDispose();

  QCoro::Task<void> sendFileIfNeeded();
  // True when a session with the records of `paths` was announced to the peer.
  QCoro::Task<bool> send(QStringList paths);
  // Files as they are, folders as every file beneath them (depth first); the host is this PC's
  // id. To a PC that takes folders whole, each folder is one record with its tree instead.
  QCoro::Task<std::vector<std::shared_ptr<TransferRecord>>> makeRecords(QStringList paths);
  static std::vector<std::shared_ptr<TransferRecord>> makeRecords(
      const QStringList& paths, const QString& host,
      const std::weak_ptr<TransferRecordListener>& listener, bool foldersWhole = false);
  // The peer is a Zelvo PC whose features list "collection".
  bool peerTakesFolders() const;

  void onHandleExternalFile();
  void onHandleMenu(const QVariant& value);
  void onHandleClose(const QVariant& value);

  QCoro::Task<void> onTapDisconnect();
  QCoro::Task<void> onTapFiles();
  QCoro::Task<void> onTapPhoto();
  QCoro::Task<void> openFileDialog(QString folder);
  void onTapHistory();
  QCoro::Task<void> onTapReceived();
  QCoro::Task<void> onDoubleTapFileCover(std::shared_ptr<TransferFileEntry> model);
  QCoro::Task<void> onTapCancel(std::shared_ptr<TransferFileEntry> model);
  // `globalPosition`: where the entry was tapped, in the program's view (where the host places
  // its menus); nothing happens without one.
  QCoro::Task<void> onTapOption(std::shared_ptr<TransferFileEntry> model,
                                std::optional<QPointF> globalPosition);
  // False for a path that is neither an existing file nor folder.
  static QCoro::Task<bool> openFile(QString path);
  static QCoro::Task<bool> openDir(QString path);
  // Removes the entry (and its header when it was the session's only one) and moves its file to
  // the trash: the saved file of a received entry, the source of a sent one. Without a trash a
  // received file is deleted and a source file is left alone.
  void deleteModel(const TransferFileEntry& model);

 Q_SIGNALS:
  void updateRequested(const QStringList& ids);
  // A session of either direction begins; its entries follow as entryAdded.
  void sessionAdded(const std::shared_ptr<zelvo::TransferSession>& session);
  // A record joined the list; its changes follow as entryUpdated.
  void entryAdded(const std::shared_ptr<zelvo::TransferFileEntry>& entry);
  // A change of an entry (progress, end, saved path): entries are plain values, so a view that
  // follows thousands of them needs this one connection.
  void entryUpdated(const std::shared_ptr<zelvo::TransferFileEntry>& entry);
  // After the next frame: scroll the list to its end plus `extraPixels`, animated.
  void scrollToEndRequested(int extraPixels, int durationMs);
  void closeRequested();
  void historyShownChanged(bool shown);

 private:
  bool hasNavigationContext() const {
    return environment_.hasNavigationContext && environment_.hasNavigationContext();
  }
  std::optional<Peer> peer() const;
  void onStateChanged(ConnectionState state);
  void sessionStarted();
  void sessionFilled();
  QCoro::Task<void> confirmClose();

  Environment environment_;
  bool historyShown_ = false;
};

}  // namespace zelvo
