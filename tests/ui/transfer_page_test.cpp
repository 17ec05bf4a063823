/*
 * Runs the transfer page over its real controller and a connection stub, and checks layout, cell
 * looks, mouse handling, repaint batching and thumbnails. The fixture reports sessions and records
 * to the controller's data source, which fills the controller's models; the list shows these as
 * rows, and the tests read their geometry or grabbed pixels. A session takes one row of its own
 * ahead of its files, so three files make four rows. Host calls are scripted, and the window-size
 * pair shares one field, through which a change of width can be observed.
 */
#include <gtest/gtest.h>
#include <QDropEvent>
#include <QEnterEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

#include "common/channel_names.h"
#include "host_events/external_service.h"
#include "host_events/platform_mediator.h"
#include "l10n/app_localizations.h"
#include "support/await.h"
#include "support/fake_host.h"
#include "transfer/api/records/file_transfer_record.h"
#include "transfer/api/transfer_session.h"
#include "transfer/socket/socket_connection.h"
#include "transfer/webserver/web_file_server.h"
#include "ui/pages/transfer/transfer_page.h"
#include "ui/theme.h"

namespace zelvo {
namespace {

using channel_names::kBusiness;
using channel_names::kShell;
using test::waitUntil;

// The address of a web page is skipped and the rest keeps its order. Percent codes are decoded as
// UTF-8, so b%C3%A9b%C3%A9 becomes bébé and 100%25%20sure becomes "100% sure"; the lone percent
// sign in 100%.txt starts no valid code and stays as it is.
TEST(DroppedPathsTest, LocalFilesInDropOrderWithTheirRealNames) {
  QMimeData data;
  // As file managers put them on the clipboard: encoded URLs, mixed with what is not a file.
  data.setData(QStringLiteral("text/uri-list"),
               "file:///home/ann/My%20Photos/b%C3%A9b%C3%A9.jpg\r\n"
               "https://example.com/page\r\n"
               "file:///tmp/a.txt\r\n"
               "file:///tmp/100%25%20sure.txt\r\n"
               "file:///tmp/100%.txt\r\n");
  EXPECT_EQ(
      droppedPaths(data),
      (QStringList{QStringLiteral("/home/ann/My Photos/bébé.jpg"), QStringLiteral("/tmp/a.txt"),
                   QStringLiteral("/tmp/100% sure.txt"), QStringLiteral("/tmp/100%.txt")}));
  // Plain text without a list of URLs gives no paths, even though text could be read as one.
  QMimeData none;
  none.setText(QStringLiteral("just text"));
  EXPECT_TRUE(droppedPaths(none).isEmpty());
}

// A connection without a socket, as far as the page can tell.
class StubController : public SocketTransferController {
 public:
  // The base class gets empty settings and an empty peer; the target filled in here is what the
  // panel shows. Icon 3, for example, becomes the avatar picture basic/Avatar/ID_3.png.
  StubController() : SocketTransferController(TransferConfig{}, Peer{}, quickTimings()) {
    target.id = "P-1";
    target.name = "Ann";
    target.deviceModel = "Pixel 8";
    target.userIcon = 3;
  }
  // Does nothing, so the listener passed in is not kept and no connection is waited for.
  void listen(std::weak_ptr<TransferSessionListener>) override {}

 private:
  // Static because it runs while the arguments for the base constructor are evaluated, before any
  // part of this object exists. The zero delay keeps closing from holding a test up.
  static ControllerTimings quickTimings() {
    ControllerTimings timings;
    timings.closeDelay = std::chrono::milliseconds(0);
    return timings;
  }
};

// Qt tells the button that caused an event from the buttons held after it. A press or double click
// therefore carries the left button in both, a release carries it as the cause alone, and a move
// carries none, which makes it a hover and not a drag.
void mouseEvent(QWidget* target, QEvent::Type type, QPoint at) {
  const bool down = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
  QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    down ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons(), Qt::NoModifier);
  QCoreApplication::sendEvent(target, &event);
}
void moveTo(QWidget* w, QPoint at) { mouseEvent(w, QEvent::MouseMove, at); }
// Moves first, as a real pointer would, so that the entry under it is hovered by the time the
// press arrives.
void click(QWidget* w, QPoint at) {
  moveTo(w, at);
  mouseEvent(w, QEvent::MouseButtonPress, at);
  mouseEvent(w, QEvent::MouseButtonRelease, at);
}
// A right-to-left catalogue turns the whole application, as the program sets it.
struct RightToLeft {
  RightToLeft() { QGuiApplication::setLayoutDirection(Qt::RightToLeft); }
  // The direction belongs to the whole application. Restoring it in the destructor keeps it from
  // reaching the next test even when an ASSERT leaves the current one early.
  ~RightToLeft() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
};

void enter(QWidget* w) {
  QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QCoreApplication::sendEvent(w, &event);
}
void leave(QWidget* w) {
  QEvent event(QEvent::Leave);
  QCoreApplication::sendEvent(w, &event);
}

// The page over a stub connection in an 800-wide window whose size the host keeps, with our own
// pictures served as the host serves them.
class TransferPageTest : public test::FakeHostTest {
 protected:
  // The singletons are reset and the host's answers scripted before the controller and the page
  // are made, because both may ask the host as soon as they exist. The destructor takes things
  // down from the page inwards.
  TransferPageTest() {
    PlatformMediator::resetForTesting();
    ExternalService::resetForTesting();
    WebFileServer::resetForTesting();
    host.answer(kBusiness, "userid", "PC-1");
    host.answer(kBusiness, "language", "en");
    // Reports the width that setWindowSize stored last, so the page sees its own resize the next
    // time it asks. The height stays at 640.
    host.script(kShell, "windowSize", [this](QVariantList) -> QCoro::Task<MethodResult> {
      co_return MethodResult::success(
          QVariantMap{{"width", double(windowWidth)}, {"height", 640.0}});
    });
    // Keeps the first argument, the width, and ignores the others; the real widget is not resized
    // by this.
    host.script(kShell, "setWindowSize", [this](QVariantList args) -> QCoro::Task<MethodResult> {
      windowWidth = args.value(0).toInt();
      co_return MethodResult::success();
    });
    host.script(kShell, "loadResourceData", [](QVariantList args) -> QCoro::Task<MethodResult> {
      QFile file(QStringLiteral(":/resources/") + args.value(0).toString());
      // A picture that does not exist is answered with success and no value, not with an error.
      if (!file.open(QIODevice::ReadOnly)) co_return MethodResult::success();
      co_return MethodResult::success(file.readAll());
    });
    host.answer(kShell, "execute", true);
    host.answer(kBusiness, "showCustomMenu", 0);
    // Pictures loaded in an earlier test would otherwise be reused without asking this test's
    // host.
    ResourcePicture::clearCache();
    // Tests compare translated texts such as " File received ", so the language is fixed whatever
    // the machine's locale is.
    l10n::installCatalogue(QLocale(QLocale::English));
    controller = std::make_unique<TransferPageController>(stub);
    page = std::make_unique<TransferPage>(controller.get());
    page->resize(800, 600);
    page->show();
    // The tests read positions straight away, so the constructor returns after the page has placed
    // its transfer part.
    EXPECT_TRUE(waitUntil([&] { return page->isTransferPlaced(); }));
  }
  ~TransferPageTest() override {
    page.reset();
    controller.reset();
    l10n::removeCatalogue();
    ResourcePicture::clearCache();
    WebFileServer::resetForTesting();
    PlatformMediator::resetForTesting();
    ExternalService::resetForTesting();
  }

  using Session = std::shared_ptr<TransferSession>;
  // Numbers sessions S-1, S-2 and so on. `count` is the number of files the session promises; the
  // records themselves follow one at a time through add().
  Session announce(TransferType type, int count) {
    auto session =
        std::make_shared<TransferSession>(QStringLiteral("S-%1").arg(++sessions), type, count);
    controller->dataSource->transferSession(session);
    return session;
  }
  // A record of the session, brought to `state` through the events the transfer machinery sends.
  std::shared_ptr<FileTransferRecord> add(const Session& session, const QString& name,
                                          TransferState state, QString path = {}) {
    auto record = FileTransferRecord::create();
    record->id = QStringLiteral("R-%1").arg(++records);
    record->name = name;
    record->length = 2048;
    record->listener = controller->dataSource;
    // The path of a sent file is known from the start and travels in metadataid. A received file
    // has a place on disk once it is complete, so its path is set further down, just before the
    // completion is reported.
    if (session->type == TransferType::send()) record->metadataid = path;
    session->records.push_back(record);
    auto& source = *controller->dataSource;
    // The record is announced before its state changes, so the entry exists when the event for
    // that state arrives. A waiting record takes none of the branches below and stays as
    // announced.
    source.transferRecord(session, record);
    record->state = state;
    if (state == TransferState::transferring()) {
      source.transferStarted(session, record);
      // Half of the 2048 bytes; the test that counts the bar's blue pixels relies on this ratio.
      source.transferProgressChanged(session, record, 1024, 2048);
    } else if (state == TransferState::finished()) {
      if (session->type == TransferType::receive()) record->localPath = path;
      source.transferCompleted(session, record);
    } else if (state == TransferState::failure()) {
      source.transferFailed(session, record);
    } else if (state == TransferState::cancelled()) {
      source.transferCanceled(session, record);
    }
    return record;
  }
  // Matches by record id and passes over models that are not files, such as a session's own row.
  // Null means the controller has no entry for the record, for instance after it was deleted.
  std::shared_ptr<TransferFileEntry> entryOf(const std::shared_ptr<TransferRecord>& record) {
    for (const auto& model : controller->models()) {
      auto file = std::dynamic_pointer_cast<TransferFileEntry>(model);
      if (file && file->item.id == record->id) return file;
    }
    return nullptr;
  }
  int rowOf(const std::shared_ptr<TransferRecord>& record) {
    return page->list()->listModel()->rowOf(entryOf(record).get());
  }
  QWidget* viewport() { return page->list()->viewport(); }
  // Scrolls the row into view first, because the rectangles are in viewport coordinates. A result
  // goes stale as soon as another call scrolls the list or the layout changes, so tests ask again
  // before they use a position.
  TransferFileCell::Geometry geometryOf(const std::shared_ptr<TransferRecord>& record) {
    page->list()->scrollTo(page->list()->listModel()->index(rowOf(record)));
    return page->list()->geometryOf(rowOf(record));
  }

  int windowWidth = 800;
  int sessions = 0;
  int records = 0;
  // Declared before the controller that is built on it, so it is destroyed after the controller
  // and the page.
  std::shared_ptr<StubController> stub = std::make_shared<StubController>();
  std::unique_ptr<TransferPageController> controller;
  std::unique_ptr<TransferPage> page;
};

TEST_F(TransferPageTest, PanelShowsThePeerAndTheListSitsAtTheRightEdge) {
  EXPECT_EQ(page->userNameLabel()->text(), "Ann");
  EXPECT_EQ(page->deviceModelLabel()->text(), "Pixel 8");
  EXPECT_EQ(page->avatar()->resourceName(), "basic/Avatar/ID_3.png");
  EXPECT_EQ(page->panel()->geometry(), QRect(0, 0, 400, 600));
  EXPECT_EQ(page->list()->geometry(), QRect(400, 0, 400, 600));
  EXPECT_EQ(page->shadow()->geometry(), QRect(400, 0, 9, 600));
  // White on the blue header, whatever role the page's widgets inherit.
  const QImage shot = page->grab().toImage();
  EXPECT_EQ(shot.pixelColor(200, 4), QColor::fromRgba(theme::kPrimary));
  EXPECT_EQ(page->userNameLabel()->palette().color(page->userNameLabel()->foregroundRole()),
            QColor(Qt::white));

  // Narrow: the list lies under the panel.
  page->resize(400, 600);
  EXPECT_EQ(page->list()->geometry(), page->panel()->geometry());
  // Siblings later in the list of children are painted on top, so the higher index puts the panel
  // over the list.
  EXPECT_GT(page->dropArea()->children().indexOf(page->panel()),
            page->dropArea()->children().indexOf(page->list()));

  // Right to left: the panel on the right, the list on the left, everything inside turned.
  page->resize(800, 600);
  // Stays in force to the end of the test. In the 800-wide page a rectangle at x with width w
  // moves to 800 - x - w, so the 9-wide shadow goes from 400 to 391.
  const RightToLeft arabic;
  EXPECT_EQ(page->panel()->geometry(), QRect(400, 0, 400, 600));
  EXPECT_EQ(page->list()->geometry(), QRect(0, 0, 400, 600));
  EXPECT_EQ(page->shadow()->geometry(), QRect(391, 0, 9, 600));
  EXPECT_LT(page->receivedButton()->x(), page->avatar()->x());
}

TEST_F(TransferPageTest, ReceivedLabelShowsOnlyWhileThePointerIsOverTheFolder) {
  QLabel* label = page->receivedButton()->label();
  EXPECT_EQ(label->text(), " File received ");
  EXPECT_FALSE(label->isVisible());
  enter(page->receivedButton());
  EXPECT_TRUE(label->isVisible());
  // Below the folder and inside the header.
  EXPECT_GT(label->y(), page->receivedButton()->geometry().bottom());
  EXPECT_LE(label->geometry().bottom(), TransferPage::kHeaderHeight);
  EXPECT_LE(label->geometry().right(), TransferPage::kPanelWidth);
  leave(page->receivedButton());
  EXPECT_FALSE(label->isVisible());

  host.answer(kBusiness, "receivedPath", QVariant());
  click(page->receivedButton(), QPoint(10, 10));
  EXPECT_TRUE(waitUntil([&] { return host.count(kBusiness, "receivedPath") == 1; }));
}

TEST_F(TransferPageTest, HistoryTogglesTheWindowBetweenNarrowAndWide) {
  InteractiveButton* history = page->historyButton();
  // The fixture starts at 800, so three clicks give 400, 800 and 400 again. Waiting for the stored
  // width before the next click keeps two toggles from overlapping.
  for (const int expected : {400, 800, 400}) {
    click(history, QPoint(3, 3));
    ASSERT_TRUE(waitUntil([&] { return windowWidth == expected; })) << expected;
  }
}

TEST_F(TransferPageTest, DroppedFilesAreSentInDropOrder) {
  QTemporaryDir dir;
  QStringList paths;
  // Deliberately not in alphabetical order, so a sorted list would fail the comparison at the end.
  // The name with a space also has to survive the trip through a URL.
  for (const char* name : {"b.txt", "a b.txt", "c.txt"}) {
    paths << dir.filePath(QLatin1String(name));
    QFile file(paths.last());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  // A connection that has just ended: the session is made and shown, not announced.
  stub->connection = std::make_shared<SocketConnection>(new QTcpSocket);
  stub->connection->close();

  QMimeData data;
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  // Sits between the first and second file; it must vanish without disturbing the order of the
  // others.
  urls.insert(1, QUrl(QStringLiteral("https://example.com/not-a-file")));
  data.setUrls(urls);
  // Over the list: the whole page takes the drop.
  QDragEnterEvent dragEnter(QPoint(100, 300), Qt::CopyAction, &data, Qt::LeftButton,
                            Qt::NoModifier);
  // Qt offers a drag to the widget under the pointer and then to its parents until one accepts,
  // and gives the drop to the one that did. The enter event is therefore needed before the drop.
  QCoreApplication::sendEvent(viewport(), &dragEnter);
  EXPECT_TRUE(dragEnter.isAccepted());
  QDropEvent drop(QPointF(100, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport(), &drop);
  EXPECT_TRUE(drop.isAccepted());

  ASSERT_TRUE(waitUntil([&] { return page->list()->listModel()->rowCount() == 4; }));
  QStringList sent;
  // Row 0 belongs to the session, so the files start at row 1.
  for (int row = 1; row < 4; ++row) sent << *page->list()->listModel()->fileAt(row)->item.path;
  EXPECT_EQ(sent, paths);
}

TEST_F(TransferPageTest, CellLooksFollowTheState) {
  // One line for each state, tried in both directions. Direction decides the mark and the bubble,
  // while the state alone decides the state mark, the progress bar and the action offered on
  // hover.
  struct Case {
    TransferState state;
    const char* mark;  // the state mark's picture, "" for none
    bool progress;
    const char* hoverAction;  // the action button while hovered, "" for none
  };
  const Case cases[] = {
      {TransferState::waiting(), "", false, "pc/transfer_cancel_normal.png"},
      {TransferState::transferring(), "", true, "pc/transfer_cancel_normal.png"},
      {TransferState::finished(), "pc/update_icon_ok.png", false, "pc/transfer_more_normal.png"},
      {TransferState::failure(), "pc/feedback_tips_fail.png", false, ""},
      {TransferState::cancelled(), "pc/feedback_tips_fail.png", false, ""},
  };
  // Five records are promised in each direction, one for each state in the table.
  const auto receive = announce(TransferType::receive(), 5);
  const auto outgoing = announce(TransferType::send(), 5);
  for (const Case& c : cases) {
    for (const Session& session : {receive, outgoing}) {
      const bool sent = session == outgoing;
      SCOPED_TRACE(c.state.text().toStdString() + (sent ? " sent" : " received"));
      const auto entry = entryOf(add(session, QStringLiteral("file.txt"), c.state));
      ASSERT_TRUE(entry);
      const auto look = TransferFileCell::look(*entry);
      EXPECT_EQ(look.mark, sent ? "pc/transfer_pc.png" : "pc/transfer_mobile.png");
      EXPECT_EQ(look.bubble, sent ? "pc/transfer_bubble_r.png" : "pc/transfer_bubble_l.png");
      EXPECT_EQ(look.stateMark, QLatin1String(c.mark));
      EXPECT_EQ(look.progress, c.progress);
      // No action is offered until the pointer is over the entry.
      EXPECT_TRUE(look.action.isEmpty());
      entry->onHover(true);
      EXPECT_EQ(TransferFileCell::look(*entry).action, QLatin1String(c.hoverAction));
      // Hover is taken back, so the drawing checks below see entries at rest.
      entry->onHover(false);
    }
  }

  // Drawn: the bar of a half-done file is half blue; no other state draws one.
  test::spin(std::chrono::milliseconds(400));  // the scroll to the end
  // Goes through the painted rows as well, because a correct look does not prove that the cell
  // paints it. Rows that belong to a session have no file entry and are skipped.
  for (int row = 0; row < page->list()->listModel()->rowCount(); ++row) {
    const auto entry = page->list()->listModel()->fileAt(row);
    if (!entry) continue;
    page->list()->scrollTo(page->list()->listModel()->index(row));
    // The geometry has a place for the bar in any file row, whether or not one is drawn; that is
    // what allows the check that the place holds no blue.
    const QRect bar = page->list()->geometryOf(row).bar;
    const QImage shot = viewport()->grab().toImage();
    ASSERT_TRUE(shot.rect().contains(bar));
    int blue = 0;
    for (int x = bar.left(); x <= bar.right(); ++x) {
      const QColor pixel = shot.pixelColor(x, bar.top());
      // Counts a pixel as bar colour when blue is above 200 and red below 100, so white and grey
      // do not count. Slightly blended shades of the bar still do.
      blue += pixel.blue() > 200 && pixel.red() < 100;
    }
    SCOPED_TRACE(entry->item.state.text().toStdString());
    // At 1024 of 2048 bytes, a bar 200 pixels wide would show 100 blue ones; two pixels of slack
    // cover rounding at the ends.
    if (entry->showsProgress())
      EXPECT_NEAR(blue, bar.width() / 2, 2);
    else
      EXPECT_EQ(blue, 0);
  }
}

TEST_F(TransferPageTest, DirectionPutsThePcOnTheSendingSide) {
  const auto outgoing = announce(TransferType::send(), 1);
  const auto sent = add(outgoing, "a.txt", TransferState::waiting());
  const auto incoming = announce(TransferType::receive(), 1);
  const auto received = add(incoming, "b.txt", TransferState::waiting());
  const auto s = geometryOf(sent);
  const auto r = geometryOf(received);
  const int middle = viewport()->width() / 2;
  EXPECT_GT(s.mark.left(), middle);
  EXPECT_GT(s.mark.left(), s.bubble.right());
  EXPECT_LT(r.mark.right(), middle);
  EXPECT_LT(r.mark.right(), r.bubble.left());
  // Holds for both directions: the content has a fixed size inside its bubble, and the name
  // overlaps neither the picture nor the action, so a long name cannot run under a button.
  for (const auto& g : {s, r}) {
    EXPECT_EQ(g.content.size(), QSize(250, 60));
    EXPECT_TRUE(g.bubble.contains(g.content));
    EXPECT_TRUE(viewport()->rect().contains(g.bubble));
    EXPECT_TRUE(g.content.contains(g.action));
    EXPECT_TRUE(g.content.contains(g.name));
    EXPECT_FALSE(g.name.intersects(g.action));
    EXPECT_FALSE(g.name.intersects(g.picture));
  }
  // Right to left: the whole row turns, and a short name sits at the picture's side.
  const RightToLeft arabic;
  // Asked anew, since the rectangles in `s` and `r` were computed for the left-to-right layout.
  EXPECT_LT(geometryOf(sent).mark.right(), middle);
  EXPECT_GT(geometryOf(received).mark.left(), middle);
  const QRect name = geometryOf(received).name;
  EXPECT_GT(name.left(), geometryOf(received).action.right());
  const QImage shot = viewport()->grab().toImage();
  int inkLeft = 0, inkRight = 0;
  for (int y = name.top(); y <= name.bottom(); ++y) {
    for (int x = name.left(); x <= name.right(); ++x) {
      // Pixels of lightness 128 or less count as ink. The name's rectangle is much wider than
      // "b.txt", so ink in the right half alone shows that the text is aligned to that side and
      // not merely placed in a mirrored rectangle.
      if (shot.pixelColor(x, y).lightness() > 128) continue;
      (x < name.center().x() ? inkLeft : inkRight)++;
    }
  }
  EXPECT_EQ(inkLeft, 0);
  EXPECT_GT(inkRight, 0);
}

TEST_F(TransferPageTest, HoverShowsTheActionAndItsTapReachesTheController) {
  QTemporaryDir dir;
  const QString source = dir.filePath("notes.txt");
  QFile sourceFile(source);
  ASSERT_TRUE(sourceFile.open(QIODevice::WriteOnly));
  sourceFile.close();
  const auto outgoing = announce(TransferType::send(), 3);
  const auto waiting = add(outgoing, "waiting.txt", TransferState::waiting(), source);
  const auto finished = add(outgoing, "done.txt", TransferState::finished(), source);
  const auto failed = add(outgoing, "failed.txt", TransferState::failure(), source);
  // The file server knows what this PC offers: a cancel goes through it.
  WebFileServer::shared().sessionOfRecord.insert(waiting->id, outgoing);
  // Both lookups are filled, from record to session and from record id to record, as the cancel
  // needs them to reach this record.
  WebFileServer::shared().recordById.insert(waiting->id, waiting);

  // Pointer over a waiting entry's content: hovered, the cancel button pressed and released.
  auto g = geometryOf(waiting);
  moveTo(viewport(), g.name.center());
  EXPECT_TRUE(entryOf(waiting)->isHovered);
  // Pressed and released step by step at one point. The cancel is carried out asynchronously, so
  // the record's state is waited for.
  moveTo(viewport(), g.action.center());
  mouseEvent(viewport(), QEvent::MouseButtonPress, g.action.center());
  mouseEvent(viewport(), QEvent::MouseButtonRelease, g.action.center());
  ASSERT_TRUE(waitUntil([&] { return waiting->state == TransferState::cancelled(); }));
  // The entry keeps its own state beside the record's, and both must have changed.
  EXPECT_EQ(entryOf(waiting)->item.state, TransferState::cancelled());

  // Off the content: no longer hovered.
  moveTo(viewport(), QPoint(g.bubble.left() - 2, g.bubble.bottom() + 3));
  EXPECT_FALSE(entryOf(waiting)->isHovered);

  // A finished entry offers its menu where the press began, in the page.
  g = geometryOf(finished);
  const QPoint at = g.action.center();
  click(viewport(), at);
  ASSERT_TRUE(waitUntil([&] { return host.count(kBusiness, "showCustomMenu") == 1; }));
  // The list does not start at the page's left edge, so a viewport position has to be mapped. The
  // host expects page coordinates with 40 added to y.
  const QPoint onPage = viewport()->mapTo(page.get(), at);
  const QVariantList args = host.calls(kBusiness, "showCustomMenu").front().arguments;
  EXPECT_EQ(args.value(0).toInt(), onPage.x());
  EXPECT_EQ(args.value(1).toInt(), onPage.y() + 40);

  // A press dragged off the button is no tap.
  moveTo(viewport(), at);
  // A tap needs press and release on the same button; letting go over the name cancels it.
  mouseEvent(viewport(), QEvent::MouseButtonPress, at);
  mouseEvent(viewport(), QEvent::MouseButtonRelease, g.name.center());
  // Gives a call that should not come 50 ms to arrive before the count is compared.
  test::spin(std::chrono::milliseconds(50));
  EXPECT_EQ(host.count(kBusiness, "showCustomMenu"), 1);

  // A failed entry offers nothing.
  g = geometryOf(failed);
  // The geometry has a place for the action button even when none is offered, so the click lands
  // where the button would be. The entry is hovered, yet nothing is called and its state stays.
  click(viewport(), g.action.center());
  EXPECT_TRUE(entryOf(failed)->isHovered);
  EXPECT_EQ(entryOf(failed)->action(), TransferFileEntry::Action::none);
  test::spin(std::chrono::milliseconds(50));
  EXPECT_EQ(host.count(kBusiness, "showCustomMenu"), 1);
  EXPECT_EQ(failed->state, TransferState::failure());

  // A double click on the picture opens the file.
  mouseEvent(viewport(), QEvent::MouseButtonDblClick, geometryOf(finished).picture.center());
  ASSERT_TRUE(waitUntil([&] { return host.count(kShell, "execute") == 1; }));
  // The path is the second argument of the call. For a sent entry it is the source file, which
  // add() stored in metadataid.
  EXPECT_EQ(host.calls(kShell, "execute").front().arguments.value(1), source);

  // Leaving the list lets go of the hovered entry.
  moveTo(viewport(), geometryOf(finished).name.center());
  leave(viewport());
  EXPECT_FALSE(entryOf(finished)->isHovered);
}

TEST_F(TransferPageTest, ProgressRepaintsAreCoalescedAndDeletedEntriesLeaveTheRows) {
  TransferListModel* model = page->list()->listModel();
  const auto first = announce(TransferType::receive(), 1);
  const auto kept = add(first, "kept.txt", TransferState::transferring());
  const auto second = announce(TransferType::send(), 1);
  const auto deleted = add(second, "deleted.txt", TransferState::transferring());
  const auto third = announce(TransferType::send(), 1);
  const auto last = add(third, "last.txt", TransferState::transferring());
  // Three sessions with one file each make six rows, with the files at rows 1, 3 and 5.
  ASSERT_EQ(model->rowCount(), 6);

  QSignalSpy changes(model, &QAbstractItemModel::dataChanged);
  // Waits two repaint intervals so that changes still pending from the set-up are delivered, then
  // forgets them; otherwise they would be counted with the reports below.
  test::spin(std::chrono::milliseconds(TransferListModel::kRepaintMs * 2));
  changes.clear();
  // Makes 400 reports without returning to the event loop, so no timer can fire in between and the
  // count must still be zero afterwards.
  for (int i = 0; i < 200; ++i) {
    controller->dataSource->transferProgressChanged(first, kept, i, 200);
    controller->dataSource->transferProgressChanged(third, last, i, 200);
  }
  EXPECT_EQ(changes.size(), 0) << "each report repainted at once";
  ASSERT_TRUE(waitUntil([&] { return changes.size() == 1; }));
  // One signal covers the span from the first changed row to the last, here 1 to 5, even though
  // the rows between them had no report.
  EXPECT_EQ(changes.front().value(0).toModelIndex().row(), rowOf(kept));
  EXPECT_EQ(changes.front().value(1).toModelIndex().row(), rowOf(last));

  QSignalSpy resets(model, &QAbstractItemModel::modelReset);
  QSignalSpy removals(model, &QAbstractItemModel::rowsRemoved);
  // The temporary pointer from entryOf() lives until the call has ended, so the entry stays valid
  // while the controller removes it from its models.
  controller->deleteModel(*entryOf(deleted));
  EXPECT_EQ(resets.size(), 0);
  // The file was its session's only one, so both rows go together: one removal takes the count
  // from 6 to 4. A reset would make the view forget its state and is therefore ruled out above.
  ASSERT_EQ(removals.size(), 1);
  EXPECT_EQ(model->rowCount(), 4);
  // Rows and controller models must keep matching index by index, because a row is looked up by
  // its position.
  for (int row = 0; row < model->rowCount(); ++row)
    EXPECT_EQ(model->entryAt(row), controller->models()[std::size_t(row)].get()) << row;
  // A late report of the deleted entry finds no row to repaint.
  changes.clear();
  controller->dataSource->transferProgressChanged(second, deleted, 5, 10);
  test::spin(std::chrono::milliseconds(TransferListModel::kRepaintMs * 2));
  EXPECT_EQ(changes.size(), 0);
}

TEST_F(TransferPageTest, PhotosShowTheirThumbnailDecodedOncePerPath) {
  QTemporaryDir dir;
  const QString path = dir.filePath("beach.png");
  QImage photo(300, 200, QImage::Format_RGB32);
  // One flat colour, so the centre pixel reads the same however the photo is scaled or cropped.
  photo.fill(QColor(250, 10, 10));
  ASSERT_TRUE(photo.save(path));
  const auto outgoing = announce(TransferType::send(), 2);
  // Two entries share one path, yet one decode has to serve both.
  add(outgoing, "beach.png", TransferState::transferring(), path);
  add(outgoing, "beach.png", TransferState::waiting(), path);
  TransferPictures& pictures = page->list()->pictures();
  ASSERT_TRUE(waitUntil([&] { return pictures.decodeCount() == 1; }));
  QPixmap thumbnail;
  ASSERT_TRUE(waitUntil([&] {
    // Asks with the viewport's own pixel ratio, so the request matches what the cells paint with;
    // the decode count staying at 1 below shows that it did not start another.
    return pictures.thumbnail(path, QSize(40, 40), viewport()->devicePixelRatioF(), &thumbnail) ==
           TransferPictures::Thumbnail::ready;
  }));
  // Repaints of progress never decode again.
  for (int i = 0; i < 5; ++i) {
    viewport()->repaint();
    test::spin(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(pictures.decodeCount(), 1);
  const QImage shot = viewport()->grab().toImage();
  // Row 1 is the first file, just below its session's row.
  const QRect picture = page->list()->geometryOf(1).picture;
  EXPECT_EQ(shot.pixelColor(picture.center()), QColor(250, 10, 10));

  // What does not decode shows its format's icon, and is not tried again on every repaint.
  const QString broken = dir.filePath("broken.jpg");
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a jpeg");
  file.close();
  // The request is repeated until it reports failure. A count of 2 afterwards, one photo and one
  // broken file, shows that the failure is remembered across these requests. No pixmap comes back,
  // so the output pointer may be null here.
  ASSERT_TRUE(waitUntil([&] {
    return pictures.thumbnail(broken, QSize(40, 40), 1, nullptr) ==
           TransferPictures::Thumbnail::failed;
  }));
  EXPECT_EQ(pictures.decodeCount(), 2);
}

}  // namespace
}  // namespace zelvo
