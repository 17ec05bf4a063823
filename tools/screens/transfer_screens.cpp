// The screens of the transfer page: a connection with files both ways in every state.
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include "base/logging.h"
#include "common/log_failure.h"
#include "common/utils.h"
#include "pages/transfer/transfer_page_controller.h"
#include "screens.h"
#include "transfer/api/records/asset_transfer_record.h"
#include "transfer/api/records/file_transfer_record.h"
#include "transfer/api/transfer_session.h"
#include "ui/pages/transfer/transfer_page.h"

namespace zelvo::screens {

namespace {

// A phone that has passed the identity exchange and never says anything: the page is fed by
// hand.
class SilentPhone : public SocketTransferController {
 public:
  // The base gets a default config and an empty peer, and the body then fills in the target by
  // hand, since no exchange takes place that could supply its id, name, model and icon.
  SilentPhone() : SocketTransferController(TransferConfig{}, Peer{}) {
    target.id = QStringLiteral("8D3F2A10-5C4B-4E7A-9F61-2B0C7D9E1A44");
    target.name = QStringLiteral("Ann");
    target.deviceModel = QStringLiteral("Pixel 8");
    target.userIcon = 2;
  }
  // Drops the listener, so this controller reports nothing to it and the list changes only through
  // the calls made on the data source below.
  void listen(std::weak_ptr<TransferSessionListener>) override {}
};

// Draws a 640 by 480 landscape, so the file holds a real picture that can be decoded. The format
// follows the suffix of `path`, and the path is handed back so that the call can stand inside an
// argument list.
QString writePhoto(const QString& path, QColor sky) {
  QImage image(640, 480, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, 0, 480);
  gradient.setColorAt(0, sky);
  gradient.setColorAt(1, sky.lighter(170));
  // A new QImage holds undefined pixels, so the gradient has to cover the whole rectangle before
  // anything is drawn on it.
  painter.fillRect(image.rect(), gradient);
  painter.setBrush(QColor(255, 214, 90));
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QPoint(460, 150), 70, 70);
  painter.setBrush(QColor(46, 110, 70));
  painter.drawPolygon(
      QPolygon({{0, 480}, {0, 330}, {200, 230}, {380, 340}, {640, 260}, {640, 480}}));
  // Painting ends before the image is read for saving; otherwise the painter would stay active on
  // it until the function returns.
  painter.end();
  image.save(path);
  return path;
}

// Gives the file its length without writing any content: `resize` extends it with zeros, so even
// the 210000000 bytes of backup.zip need no buffer.
QString writeFile(const QString& path, qint64 size) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.resize(size);
  return path;
}

// The events the transfer machinery sends, for each state a record can show.
class Feeder {
 public:
  // Puts the source on a clock that moves only when `bring` moves it. The lambda keeps `this`, so
  // the feeder must live for as long as the source may ask for the time.
  explicit Feeder(TransferDataSource& source) : source_(source) {
    source_.clock = [this] { return now_; };
  }

  // Walks one record through the same order of events for every state: started, a tenth done, two
  // seconds later a second report, then the closing event if the state has one. The session and
  // the record must already have been announced to the source.
  void bring(const std::shared_ptr<TransferSession>& session,
             const std::shared_ptr<TransferRecord>& record, TransferState state,
             std::optional<QString> saved = std::nullopt) {
    // A waiting record has not started, so it gets no event at all.
    if (state == TransferState::waiting()) return;
    record->state = TransferState::transferring();
    source_.transferStarted(session, record);
    source_.transferProgressChanged(session, record, record->length / 10, record->length);
    // Two seconds pass on the fed clock without a real wait. For the 4404019 bytes of IMG_2041.jpg
    // the reports are 440401 and then 2642411, so 2202010 bytes fall into those two seconds.
    now_ += 2000;
    // Only a record left in transfer stops at six tenths; finished, failed and cancelled ones
    // report their full length before they end.
    const qint64 done =
        state == TransferState::transferring() ? record->length * 6 / 10 : record->length;
    source_.transferProgressChanged(session, record, done, record->length);
    // The final state, and below it the saved path, are set before the closing event, so whoever
    // handles that event already finds them in the record.
    record->state = state;
    if (state == TransferState::finished()) {
      if (saved) record->localPath = saved;
      source_.transferCompleted(session, record);
    } else if (state == TransferState::failure()) {
      source_.transferFailed(session, record);
    } else if (state == TransferState::cancelled()) {
      source_.transferCanceled(session, record);
    }
  }

 private:
  TransferDataSource& source_;
  qint64 now_ = utils::nowMs();
};

// What the phone announces, as its items arrive.
std::shared_ptr<TransferRecord> offered(const QString& name, MediaType type, qint64 size,
                                        const std::shared_ptr<TransferDataSource>& listener) {
  ContentItem item;
  item.recordId = utils::uuid();
  item.id = item.recordId;
  item.name = name;
  item.rawfilename = name;
  item.filesize = size;
  item.type = type;
  item.time = utils::nowMs();
  return AssetTransferRecord::generateRecord(item, std::nullopt, listener);
}

// Scrolls first, because the row's geometry is taken in viewport coordinates and changes with the
// scroll position. The real pointer is not moved: the event goes straight to the viewport, where
// an item view receives its mouse events.
void hover(TransferListView* list, int row, bool onAction) {
  list->scrollTo(list->listModel()->index(row));
  const auto geometry = list->geometryOf(row);
  const QPoint at = onAction ? geometry.action.center() : geometry.name.center();
  QMouseEvent move(QEvent::MouseMove, QPointF(at), list->viewport()->mapToGlobal(QPointF(at)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(list->viewport(), &move);
}

// Finds the row by record id, since the list decides the order of its rows. Rows without a file
// entry are passed over, and -1 means that no row matches.
int rowOf(TransferListView* list, const std::shared_ptr<TransferRecord>& record) {
  for (int row = 0; row < list->listModel()->rowCount(); ++row) {
    const auto entry = list->listModel()->fileAt(row);
    if (entry && entry->item.id == record->id) return row;
  }
  return -1;
}

}  // namespace

void shootTransferPages(Shooter& shoot, const QString& profile) {
  // Declared first and so destroyed last: the files stay on disk until the window, the controller
  // and the records are gone.
  QTemporaryDir files;
  const auto file = [&files](const char* name) { return files.filePath(QLatin1String(name)); };

  // The transfer page alone: no home page below it, so no services start.
  Window w(profile);
  auto phone = std::make_shared<SilentPhone>();
  auto controller = std::make_shared<TransferPageController>(phone);
  Navigator navigator(Navigator::Route{routes::kTransfer, controller});
  w.window.setView(new PageStack(navigator, &makePage));
  w.window.setContentSize(QSize(400, 640));
  w.window.show();
  auto* page = w.window.findChild<TransferPage*>();
  if (!page) {
    std::fprintf(stderr, "no transfer page\n");
    return;
  }
  shoot.save(&w.window, QStringLiteral("transfer-connected-400"));

  // The phone sends five files; the first session widens the window.
  const auto& source = controller->dataSource;
  Feeder feed(*source);
  const auto incoming =
      std::make_shared<TransferSession>(utils::uuid(), TransferType::receive(), 5);
  source->transferSession(incoming);
  const auto video =
      offered(QStringLiteral("Birthday party.mp4"), MediaType::video, 734003200, source);
  const auto camera = offered(QStringLiteral("IMG_2041.jpg"), MediaType::photo, 4404019, source);
  const auto beach = offered(QStringLiteral("IMG_2040.jpg"), MediaType::photo, 3250586, source);
  const auto card = offered(QStringLiteral("Ann Miller.vcf"), MediaType::contact, 912, source);
  const auto slides =
      offered(QStringLiteral("Quarterly review with a name far too long for one line.pdf"),
              MediaType::file, 1258291, source);
  // All five are announced before any is fed. `video` gets no further events and stays as
  // announced.
  for (const auto& record : {video, camera, beach, card, slides})
    source->transferRecord(incoming, record);
  feed.bring(incoming, camera, TransferState::transferring());
  feed.bring(incoming, beach, TransferState::finished(),
             writePhoto(file("IMG_2040.jpg"), QColor(70, 140, 220)));
  feed.bring(incoming, card, TransferState::failure());
  feed.bring(incoming, slides, TransferState::cancelled());

  // This PC sends five files and a folder, as a drop makes them for a PC that takes folders
  // whole.
  QDir().mkpath(file("Holiday photos/day 2"));
  writeFile(file("Holiday photos/map.pdf"), 310000);
  writeFile(file("Holiday photos/day 2/beach.jpg"), 2900000);
  writeFile(file("Holiday photos/day 2/dinner.jpg"), 2400000);
  QStringList paths{writeFile(file("notes.txt"), 2400),
                    writeFile(file("Budget 2026.xlsx"), 88000),
                    writePhoto(file("Lake.jpg"), QColor(230, 120, 60)),
                    writeFile(file("song.mp3"), 5200000),
                    writeFile(file("backup.zip"), 210000000),
                    file("Holiday photos")};
  const auto records =
      TransferPageController::makeRecords(paths, QStringLiteral("PC-1"), source, true);
  const auto outgoing = std::make_shared<TransferSession>(utils::uuid(), TransferType::send(),
                                                          int(records.size()), records);
  source->transferSession(outgoing);
  for (const auto& record : records) source->transferRecord(outgoing, record);
  // The first record and those after the fifth are left as announced.
  feed.bring(outgoing, records[1], TransferState::transferring());
  feed.bring(outgoing, records[2], TransferState::finished());
  feed.bring(outgoing, records[3], TransferState::failure());
  feed.bring(outgoing, records[4], TransferState::cancelled());
  settle(600);

  TransferListView* list = page->list();
  list->scrollToTop();
  shoot.save(&w.window, QStringLiteral("transfer-list-received-800"));
  list->scrollToBottom();
  shoot.save(&w.window, QStringLiteral("transfer-list-sent-800"));

  hover(list, rowOf(list, records[2]), true);
  shoot.save(&w.window, QStringLiteral("transfer-hover-finished-800"));
  hover(list, rowOf(list, camera), true);
  shoot.save(&w.window, QStringLiteral("transfer-hover-transferring-800"));
  hover(list, rowOf(list, card), false);
  shoot.save(&w.window, QStringLiteral("transfer-hover-failed-800"));

  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QCoreApplication::sendEvent(page->receivedButton(), &enter);
  shoot.save(&w.window, QStringLiteral("transfer-received-label-800"));
  // Undoes the enter event, so that the hovered look of the button does not carry over into the
  // next picture.
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(page->receivedButton(), &leave);

  // History hides the list again.
  logFailure(controller->onTapHistory(), lcPages(), "history:");
  settle(600);
  shoot.save(&w.window, QStringLiteral("transfer-history-hidden-400"));

  // Locals go in reverse order, so the navigator would be destroyed before the window. The page
  // stack refers to it and has to leave the window first.
  w.window.setView(nullptr);
  // No event loop runs before the return, so objects released with `deleteLater` are deleted here,
  // while the navigator and the controller still exist.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace zelvo::screens
