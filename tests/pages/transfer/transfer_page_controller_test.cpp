#include "pages/transfer/transfer_page_controller.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "analytics/analytics.h"
#include "host_events/external_service.h"
#include "host_events/platform_mediator.h"
#include "support/await.h"
#include "support/fake_host.h"
#include "transfer/api/records/file_transfer_record.h"
#include "transfer/api/transfer_session.h"

namespace zelvo {
namespace {

using test::runAwait;
using test::waitUntil;

// A connection without a socket whose state the test sets.
class StubController : public SocketTransferController {
 public:
  StubController() : SocketTransferController(TransferConfig{}, Peer{}, quickTimings()) {
    target.id = "P-1";
    target.name = "Ann";
    target.deviceModel = "Pixel";
    target.userIcon = 4;
  }
  using SocketTransferController::notifyState;
  void listen(std::weak_ptr<TransferSessionListener> dataSource) override { listened = dataSource; }
  std::weak_ptr<TransferSessionListener> listened;

 private:
  // Static because it runs while the base class is being constructed, before this object's own
  // members exist. Only closeDelay is changed; the other timings keep their defaults.
  static ControllerTimings quickTimings() {
    ControllerTimings timings;
    timings.closeDelay = std::chrono::milliseconds(0);
    return timings;
  }
};

// Creates the parent folders first, since QFile::open does not make them. The file is closed when
// the function returns, so its bytes are on disk for the caller. Returning the path lets a call
// stand inside a larger expression.
QString touch(const QString& path, const QByteArray& bytes = "x") {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  return path;
}

// A record made from a local path carries that path in metadataid, so this list shows both which
// files were found and their order.
QStringList sourcePaths(const std::vector<std::shared_ptr<TransferRecord>>& records) {
  QStringList paths;
  for (const auto& record : records) paths << record->metadataid;
  return paths;
}

// The names are chosen so that folder "b" sorts between "1.txt" and "d.txt". The expected order
// therefore shows that a subfolder is expanded at its own place among its siblings, not after all
// the files of its level.
TEST(MakeRecordsTest, FoldersBecomeEveryFileBeneathDepthFirstInOrder) {
  QTemporaryDir dir;
  const QString root = dir.path();
  const QString top = touch(root + "/top.txt");
  const QString one = touch(root + "/a/1.txt");
  const QString two = touch(root + "/a/b/2.txt");
  const QString three = touch(root + "/a/b/c/3.txt");
  const QString four = touch(root + "/a/d.txt");
  // One empty folder is nested and the other is passed in directly; neither may produce a record.
  QDir().mkpath(root + "/a/empty");
  QDir().mkpath(root + "/empty");
  // A link back up the tree must not expand forever.
  ASSERT_TRUE(QFile::link(root + "/a", root + "/a/b/loop"));

  const auto records =
      TransferPageController::makeRecords({top, root + "/a", root + "/empty"}, "PC-1", {});
  // Five records exactly: following the link would list the files below "a" a second time.
  EXPECT_EQ(sourcePaths(records), (QStringList{top, one, two, three, four}));
  EXPECT_EQ(records.front()->host, "PC-1");

  // A folder without files gives an empty result, not a record for the folder itself.
  EXPECT_TRUE(TransferPageController::makeRecords({root + "/empty"}, "PC-1", {}).empty());
  // A path that is gone is not a folder: a record of length 0 all the same.
  const auto gone = TransferPageController::makeRecords({root + "/gone.bin"}, "PC-1", {});
  // The size is asserted first because front() on an empty vector is undefined.
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_EQ(gone.front()->length, 0);
}

class TransferPageControllerTest : public test::FakeHostTest {
 protected:
  TransferPageControllerTest() {
    QStandardPaths::setTestModeEnabled(true);
    // The trash lives below the (test-mode) data folder; without that folder Qt would put it
    // in the working directory.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    host.fake.userName.answer(QStringLiteral("Me"));
    host.fake.avatar.answer(1);
    host.fake.language.answer(QStringLiteral("en"));
    host.fake.userId.answer(QStringLiteral("PC-1"));
    PlatformMediator::resetForTesting();
    ExternalService::resetForTesting();
    page = std::make_unique<TransferPageController>(
        stub,
        TransferPageController::Environment{[this] { return navigation; },
                                            [this](bool enabled) { connectEnabled << enabled; },
                                            [this] { ++connectResets; }});
    QObject::connect(page.get(), &TransferPageController::closeRequested, [this] { ++closes; });
    QObject::connect(page.get(), &TransferPageController::scrollToEndRequested,
                     [this](int extra, int duration) {
                       ++scrolls;
                       EXPECT_EQ(extra, 400);
                       EXPECT_EQ(duration, 250);
                     });
    QObject::connect(page.get(), &TransferPageController::updateRequested,
                     [this](const QStringList& ids) { updates << ids.join(','); });
    QObject::connect(page.get(), &TransferPageController::historyShownChanged,
                     [this](bool shown) { historyChanges << shown; });
  }
  ~TransferPageControllerTest() override {
    page.reset();
    PlatformMediator::resetForTesting();
    ExternalService::resetForTesting();
  }

  using Session = std::shared_ptr<TransferSession>;
  // Session ids count up as S-1, S-2 and so on. The count is the number of records the session is
  // to hold; the page treats it as filled once that many were added.
  Session announce(TransferType type, int count) {
    auto session =
        std::make_shared<TransferSession>(QStringLiteral("S-%1").arg(++sessionCount), type, count);
    page->dataSource->transferSession(session);
    return session;
  }
  // The meaning of path depends on the direction: for a sent file it is the source, kept in
  // metadataid, and for a received one it is the place of saving. An empty path leaves localPath
  // of a received record as it was created.
  std::shared_ptr<FileTransferRecord> add(const Session& session, const QString& id,
                                          QString path = {}) {
    auto record = FileTransferRecord::create();
    record->id = id;
    record->name = id + ".txt";
    record->length = 10;
    if (session->type == TransferType::send())
      record->metadataid = path;
    else if (!path.isEmpty())
      record->localPath = path;
    page->dataSource->transferRecord(session, record);
    return record;
  }
  // Headers fail the cast and are skipped. When two sessions share a record id this returns the
  // earlier entry, and it returns null when there is none.
  std::shared_ptr<TransferFileEntry> entryOf(const QString& id) {
    for (const auto& model : page->models()) {
      auto file = std::dynamic_pointer_cast<TransferFileEntry>(model);
      if (file && file->item.id == id) return file;
    }
    return nullptr;
  }
  // "H" for a header, the record id for an entry.
  QStringList listing() {
    QStringList out;
    for (const auto& model : page->models()) {
      auto file = std::dynamic_pointer_cast<TransferFileEntry>(model);
      out << (file ? file->item.id : QStringLiteral("H"));
    }
    return out;
  }

  std::shared_ptr<StubController> stub = std::make_shared<StubController>();
  bool navigation = true;
  QList<bool> connectEnabled;
  int connectResets = 0;
  int closes = 0;
  int scrolls = 0;
  QStringList updates;
  QList<bool> historyChanges;
  int sessionCount = 0;
  std::unique_ptr<TransferPageController> page;
};

TEST_F(TransferPageControllerTest, ListensWithItsDataSourceAndShowsThePeer) {
  EXPECT_EQ(stub->listened.lock(), page->dataSource);
  EXPECT_EQ(page->userName(), "Ann");
  EXPECT_EQ(page->deviceModel(), "Pixel");
  EXPECT_EQ(page->userIcon(), 4);
  // Too large for an avatar number: none, not its low bits.
  stub->target.userIcon = (std::int64_t(1) << 32) + 4;
  // The low 32 bits of this value are 4, so a plain narrowing would show the valid looking icon 4
  // instead of 0.
  EXPECT_EQ(page->userIcon(), 0);
  stub->target.id.clear();
  EXPECT_EQ(page->userIcon(), 0);
}

TEST_F(TransferPageControllerTest, AFilledSessionRebuildsAndScrollsOnceAndShowsTheHistory) {
  const auto session = announce(TransferType::receive(), 3);
  add(session, "r1");
  add(session, "r2");
  EXPECT_EQ(scrolls, 0);
  add(session, "r3");
  EXPECT_EQ(scrolls, 1);
  // The hidden history shows once the session starts.
  EXPECT_TRUE(page->historyShown());
  EXPECT_EQ(historyChanges, (QList<bool>{true}));

  const auto next = announce(TransferType::send(), 1);
  add(next, "s1");
  EXPECT_EQ(scrolls, 2);
  EXPECT_EQ(listing(), (QStringList{"H", "r1", "r2", "r3", "H", "s1"}));
  EXPECT_TRUE(updates.contains(QString()));
}

TEST_F(TransferPageControllerTest, ProgressAndEndEventsUpdateTheEntryAndReceivedPath) {
  const auto session = announce(TransferType::receive(), 1);
  auto record = add(session, "r1");
  auto model = entryOf("r1");
  ASSERT_TRUE(model);
  qint64 now = 50'000;
  page->dataSource->clock = [&] { return now; };
  int published = 0;
  QObject::connect(page.get(), &TransferPageController::entryUpdated,
                   [&](const std::shared_ptr<TransferFileEntry>& entry) {
                     if (entry == model) ++published;
                   });

  page->dataSource->transferStarted(session, record);
  record->state = TransferState::transferring();
  page->dataSource->transferProgressChanged(session, record, 0, 10);
  now += 2000;
  page->dataSource->transferProgressChanged(session, record, 4, 10);
  EXPECT_EQ(model->item.progress(), 0.4);
  EXPECT_EQ(model->item.speed(), 2);
  EXPECT_FALSE(model->item.path);

  record->state = TransferState::finished();
  record->localPath = "/saved/r1.txt";
  now += 1000;
  page->dataSource->transferCompleted(session, record);
  EXPECT_EQ(model->item.state, TransferState::finished());
  EXPECT_EQ(model->item.path, "/saved/r1.txt");
  EXPECT_EQ(model->startTime, 50'000);
  EXPECT_EQ(model->endTime, 53'000);
  EXPECT_EQ(published, 3);
}

TEST_F(TransferPageControllerTest, AnEndedRecordIsLetGoAndItsEntryKeepsWhatTheRowShows) {
  using End = void (TransferDataSource::*)(const TransferRecordListener::Session&,
                                           const TransferRecordListener::Record&);
  const struct {
    End end;
    TransferState state;
  } cases[] = {
      {&TransferDataSource::transferCompleted, TransferState::finished()},
      {&TransferDataSource::transferFailed, TransferState::failure()},
      {&TransferDataSource::transferCanceled, TransferState::cancelled()},
      {&TransferDataSource::notifyExisted, TransferState::finished()},
  };
  for (const auto& c : cases) {
    const auto session = announce(TransferType::receive(), 2);
    const QString id = "e" + QString::number(sessionCount);
    auto ending = add(session, id);
    add(session, id + "-next");
    ending->state = TransferState::transferring();
    page->dataSource->transferProgressChanged(session, ending, 3, 10);
    ending->state = c.state;
    ending->localPath = "/saved/" + id + ".txt";
    (page->dataSource.get()->*c.end)(session, ending);
    SCOPED_TRACE(c.state.text().toStdString());
    EXPECT_FALSE(page->dataSource->records.contains(id));
    // The one still waiting can be cancelled.
    EXPECT_TRUE(page->dataSource->records.contains(id + "-next"));
    const auto entry = entryOf(id);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->item.state, c.state);
    EXPECT_EQ(entry->item.name, id + ".txt");
    if (c.state == TransferState::finished()) {
      EXPECT_EQ(entry->item.path, QString("/saved/" + id + ".txt"));
    }
    // What only moving bytes need is let go with the end.
    EXPECT_EQ(entry->item.progress(), 0);
    EXPECT_EQ(entry->item.doneBytes(), 0);
    EXPECT_FALSE(entry->item.sampleTime());
    // An event after the end still finds the entry and breaks nothing.
    page->dataSource->transferFailed(session, ending);
  }
  EXPECT_EQ(page->dataSource->knownRecordCount(), 8);
}

TEST_F(TransferPageControllerTest, EventsFindTheEntryOfTheirOwnSession) {
  // The same record id in two sessions (a phone that sends a file again).
  const auto first = announce(TransferType::receive(), 2);
  add(first, "r1");
  add(first, "r2");
  const auto second = announce(TransferType::receive(), 1);
  auto again = add(second, "r1");
  again->state = TransferState::transferring();
  page->dataSource->transferProgressChanged(second, again, 5, 10);

  std::vector<std::shared_ptr<TransferFileEntry>> r1;
  for (const auto& model : page->models()) {
    auto file = std::dynamic_pointer_cast<TransferFileEntry>(model);
    if (file && file->item.id == "r1") r1.push_back(file);
  }
  ASSERT_EQ(r1.size(), 2u);
  EXPECT_EQ(r1[0]->item.progress(), 0);
  EXPECT_EQ(r1[1]->item.progress(), 0.5);
  EXPECT_EQ(page->dataSource->getModel(first->sid, *again), r1[0]);
  EXPECT_EQ(page->dataSource->getModel("S-unknown", *again), nullptr);
}

TEST_F(TransferPageControllerTest, RecordsReportToTheDataSourceAndEndsAreCountedWithoutAnEntry) {
  QTemporaryDir dir;
  // This overload asks the host for the user id, which is why it has to be awaited.
  const auto records = runAwait(page->makeRecords({touch(dir.path() + "/f.txt")}));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records.front()->host, "PC-1");
  EXPECT_EQ(records.front()->listener.lock(), page->dataSource);

  QStringList events;
  Analytics::setObserver([&](const QString& name, const Json&) { events << name; });
  // A session the page never heard of: no entry to draw, the result is counted all the same.
  auto unknown = std::make_shared<TransferSession>("S-X", TransferType::send(), 1);
  records.front()->transferFailed(unknown);
  // The observer holds a reference to the local list, so it must be removed before the test ends.
  Analytics::setObserver({});
  // One result produces two analytics events, in this order.
  EXPECT_EQ(events, (QStringList{"ZeSentFile", "TS_SendResult"}));
  EXPECT_TRUE(listing().isEmpty());
}

TEST_F(TransferPageControllerTest, DeletingTheOnlyEntryOfASessionTakesItsHeaderToo) {
  QTemporaryDir dir;
  const QString saved = touch(dir.path() + "/saved.txt");
  const auto first = announce(TransferType::receive(), 1);
  add(first, "a", saved);
  const auto second = announce(TransferType::send(), 2);
  add(second, "b");
  add(second, "c");
  const auto a = page->dataSource->records.value("a");
  a->state = TransferState::finished();
  page->dataSource->transferCompleted(first, a);

  page->deleteModel(*entryOf("a"));
  EXPECT_EQ(listing(), (QStringList{"H", "b", "c"}));
  // The received file is gone from where it was saved (in the trash, or deleted without one).
  EXPECT_FALSE(QFileInfo::exists(saved));
  EXPECT_EQ(updates.last(), "transferListId");

  page->deleteModel(*entryOf("b"));
  EXPECT_EQ(listing(), (QStringList{"H", "c"}));
  page->deleteModel(*entryOf("c"));
  EXPECT_TRUE(listing().isEmpty());
  // The records stay known, so a late event still finds nothing to draw and nothing breaks.
  EXPECT_EQ(page->dataSource->knownRecordCount(), 3);
}

TEST_F(TransferPageControllerTest, PeerLossClosesThePageUnlessTheUserIsAlreadyClosing) {
  page->setHistoryShown(true);
  stub->notifyState(ConnectionState::notConnected, "P-1");
  EXPECT_EQ(page->connectionState, ConnectionState::notConnected);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(page->historyShown());

  page->isClosing = true;
  stub->notifyState(ConnectionState::notConnected, "P-1");
  EXPECT_EQ(closes, 1);

  page->isClosing = false;
  navigation = false;
  stub->notifyState(ConnectionState::notConnected, "P-1");
  EXPECT_EQ(closes, 1);
}

TEST_F(TransferPageControllerTest, DisconnectAsksOnlyWhileConnected) {
  page->isActive = true;
  host.fake.confirm.answerInTurn(
      QList<ConfirmAnswer>{{ConfirmChoice::Second, false}, {ConfirmChoice::First, false}});
  runAwait(page->onTapDisconnect());
  EXPECT_EQ(closes, 0);
  EXPECT_FALSE(page->isClosing);
  runAwait(page->onTapDisconnect());
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(page->isClosing);
  ASSERT_EQ(host.fake.confirm.count(), 2);
  EXPECT_EQ(host.fake.confirm.argument(0).message, "Disconnect from Ann?");

  // After the peer dropped, no question.
  page->isClosing = false;
  page->connectionState = ConnectionState::notConnected;
  runAwait(page->onTapDisconnect());
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(host.fake.confirm.count(), 2);
}

TEST_F(TransferPageControllerTest, NativeCloseAsksAndClosesTheWindowOnlyOnYes) {
  page->onInitState();
  host.fake.confirm.answerInTurn(
      QList<ConfirmAnswer>{{ConfirmChoice::Dismissed, false}, {ConfirmChoice::First, false}});
  PlatformMediator::shared().raise(NativeEvent::close);
  ASSERT_TRUE(waitUntil([&] { return host.fake.confirm.count() == 1; }));
  test::spin(std::chrono::milliseconds(20));
  EXPECT_EQ(host.fake.command.count(), 0);
  PlatformMediator::shared().raise(NativeEvent::close);
  ASSERT_TRUE(waitUntil([&] { return host.fake.command.count() == 1; }));
  EXPECT_EQ(host.fake.command.argument(0), WindowCommand::Close);
  page->onDispose();
}

TEST_F(TransferPageControllerTest, InitAndDisposeOwnTheEventsAndTheConnectService) {
  QTemporaryDir dir;
  // Leaves a file request pending before the page is initialised, for onInitState to pick up.
  ExternalService::shared().alreadyRunning({"/waitfile:" + touch(dir.path() + "/early.txt")});
  int homeCloses = 0;
  QObject home;
  // Plays an earlier owner of the close event. The page registers after it, which makes two
  // owners, and once the page is disposed the event reaches this one again.
  PlatformMediator::shared().own(NativeEvent::close, &home, [&](const QVariant&) { ++homeCloses; });

  page->onInitState();
  EXPECT_TRUE(page->isActive);
  EXPECT_EQ(connectEnabled, QList<bool>{false});
  // Files asked for before the page opened are taken at once.
  EXPECT_TRUE(ExternalService::shared().pending().isEmpty());
  EXPECT_EQ(PlatformMediator::shared().ownerCount(NativeEvent::close), 2);
  EXPECT_EQ(PlatformMediator::shared().ownerCount(NativeEvent::menu), 1);

  page->onDispose();
  EXPECT_FALSE(page->isActive);
  // Connecting is switched off while the page is open and on again when it is disposed, together
  // with one reset.
  EXPECT_EQ(connectEnabled, (QList<bool>{false, true}));
  EXPECT_EQ(connectResets, 1);
  EXPECT_EQ(PlatformMediator::shared().ownerCount(NativeEvent::menu), 0);
  PlatformMediator::shared().raise(NativeEvent::close);
  EXPECT_EQ(homeCloses, 1);
}

TEST_F(TransferPageControllerTest, EntryMenuPlacesTheMenuBelowTheTapAndDeletesOnItemThree) {
  const auto session = announce(TransferType::send(), 1);
  add(session, "s1");
  runAwait(page->onTapOption(entryOf("s1"), std::nullopt));
  EXPECT_EQ(host.fake.showMenu.count(), 0);

  host.fake.showMenu.answer(3);
  runAwait(page->onTapOption(entryOf("s1"), QPointF(10.7, 20.9)));
  ASSERT_EQ(host.fake.showMenu.count(), 1);
  const QPointF at = std::get<0>(host.fake.showMenu.arguments(0));
  EXPECT_EQ(int(at.x()), 10);
  EXPECT_EQ(int(at.y()), 60);
  EXPECT_TRUE(listing().isEmpty());
}

}  // namespace
}  // namespace zelvo
