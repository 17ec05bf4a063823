/*
 * Tests the transfer records: how incoming items become records with names and ids, how records
 * split into download tasks with paths and URLs, how identity is compared, and how outgoing
 * records turn back into items. The last tests follow events to a listener and the cancel hooks.
 * Most cases build a record in memory, set its fields directly and compare the result with literal
 * values; only the outgoing file test touches the disk.
 */
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>

#include "support/await.h"
#include "transfer/api/records/asset_transfer_record.h"
#include "transfer/api/records/collection_transfer_record.h"
#include "transfer/api/records/file_transfer_record.h"
#include "transfer/api/transfer_session.h"

namespace zelvo {
namespace {

// Makes an incoming item from the four fields that vary and fixed values for the rest.
// "datemodified" is left unset, so tests can set it or check the fallback to `time`.
ContentItem item(MediaType type, QString rawfilename, QString name, QString ext) {
  ContentItem i;
  i.recordId = QStringLiteral("R1");
  i.type = type;
  i.rawfilename = std::move(rawfilename);
  i.name = std::move(name);
  i.rawfileExt = std::move(ext);
  i.id = QStringLiteral("lib_42");
  i.filepath = QStringLiteral("/sdcard/x");
  i.filesize = 10;
  i.time = 1000;
  return i;
}

TEST(IncomingRecord, NamesFollowTheExtensionRules) {
  struct Case {
    MediaType type;
    // The raw file name is preferred to `name`, and an extension is added only when the name does
    // not already end in it. Without a given extension some kinds have a default (photo jpg,
    // contact vcf, music mp3), while a plain file gets none.
    const char *rawfilename, *name, *ext, *expected;
  } cases[] = {
      {MediaType::photo, "", "IMG_1", "", "IMG_1.jpg"},
      {MediaType::file, "", "notes", "", "notes"},
      {MediaType::file, "a.JPG", "", "jpg", "a.JPG.jpg"},  // the suffix test is case-sensitive
      {MediaType::file, "a.jpg", "other", "", "a.jpg"},
      {MediaType::contact, "", "bob", "", "bob.vcf"},
      {MediaType::video, "clip", "", "mp4", "clip.mp4"},
      {MediaType::music, "", "song", "", "song.mp3"},
      {MediaType::app, "base.apk", "Maps", "apk", "base.apk"},
  };
  for (const auto& c : cases) {
    auto r = AssetTransferRecord::generateRecord(
        item(c.type, QString::fromUtf8(c.rawfilename), QString::fromUtf8(c.name),
             QString::fromUtf8(c.ext)),
        std::nullopt, {});
    // The message names the failing row, since all rows share this line.
    ASSERT_TRUE(r) << c.expected;
    EXPECT_EQ(r->name, QString::fromUtf8(c.expected));
    EXPECT_EQ(r->type, c.type);
  }
}

TEST(IncomingRecord, KindSpecificFields) {
  ContentItem f = item(MediaType::file, QStringLiteral("p.JPG"), {}, {});
  // Differs from the helper's time of 1000, so the check on changeTime shows which of the two was
  // used.
  f.datemodified = 2000;
  auto file = std::dynamic_pointer_cast<FileTransferRecord>(
      AssetTransferRecord::generateRecord(f, QStringLiteral("/dl"), {}));
  ASSERT_TRUE(file);
  // The id comes from the item's file path, not from its `id`, "lib_42".
  EXPECT_EQ(file->metadataid, QStringLiteral("/sdcard/x"));
  // The record stays a file for transfer, while fileType tells what the content is; the upper-case
  // "JPG" must be recognised too.
  EXPECT_EQ(file->fileType, MediaType::photo);
  EXPECT_EQ(file->changeTime, 2000);
  EXPECT_EQ(file->documentPath, QStringLiteral("/dl"));
  EXPECT_TRUE(file->host.isEmpty());

  ContentItem p = item(MediaType::photo, QStringLiteral("a.heic"), {}, {});
  // One proper part and one entry of the wrong type: the record must drop the string and keep the
  // list, and still count as a live photo.
  p.parts = Json::array({Json::array({"x"}), "not-a-list"});
  auto photo = std::dynamic_pointer_cast<AssetPhotoTransferRecord>(
      AssetTransferRecord::generateRecord(p, std::nullopt, {}));
  ASSERT_TRUE(photo);
  EXPECT_TRUE(photo->livePhoto);
  EXPECT_FALSE(photo->partsSeparate);  // "extra" read as {"partType": "records"}
  EXPECT_EQ(photo->parts, Json::array({Json::array({"x"})}));
  EXPECT_EQ(photo->changeTime, 1000);  // no "datemodified": "time"
}

// The raw extension is added only to a name that has none: "report" becomes "report.pdf", but
// "report.txt" stays although the raw extension is "pdf".
TEST(Record, FullName) {
  auto r = FileTransferRecord::create();
  r->rawfileExt = QStringLiteral("pdf");
  r->name = QStringLiteral("report");
  EXPECT_EQ(r->fullName(), QStringLiteral("report.pdf"));
  r->name = QStringLiteral("report.txt");
  EXPECT_EQ(r->fullName(), QStringLiteral("report.txt"));
  r->rawfileExt.clear();
  r->name = QStringLiteral("README");
  EXPECT_EQ(r->fullName(), QStringLiteral("README"));
}

// The local id is what follows the last underscore. A live photo's metadataid is a JSON list, of
// which the first entry counts: "img_7" gives "7".
TEST(Record, LocalIdOfAssets) {
  auto photo = AssetPhotoTransferRecord::create();
  photo->metadataid = QStringLiteral("abc_def_123");
  EXPECT_EQ(photo->localId(), QStringLiteral("123"));
  photo->metadataid = QStringLiteral(R"(["img_7","vid_8"])");
  photo->livePhoto = true;
  EXPECT_EQ(photo->localId(), QStringLiteral("7"));
  photo->partsSeparate = true;  // separate parts: the id is taken as it is
  // The list is not parsed now, so the cut falls at the last underscore of the raw text and the
  // closing quote and bracket stay.
  EXPECT_EQ(photo->localId(), QStringLiteral("8\"]"));
  auto video = AssetVideoTransferRecord::create();
  // A live part also has its id read as a list. Text that does not parse is used as it is, and
  // without an underscore it comes back whole.
  video->livePart = true;
  video->metadataid = QStringLiteral("[not json");
  EXPECT_EQ(video->localId(), QStringLiteral("[not json"));
  // Picks the first entry but does not cut it at the underscore; that step belongs to localId().
  EXPECT_EQ(liveAwareMetadataId(QStringLiteral(R"(["img_7","vid_8"])"), true),
            QStringLiteral("img_7"));
}

QStringList relativePaths(const std::vector<std::shared_ptr<TransferRecordTask>>& tasks) {
  QStringList out;
  for (const auto& t : tasks) out << t->relativePath;
  return out;
}

// An app without split names is a single download. Each split name adds a task after the one for
// the base package, so two names give three tasks, and the record then counts as a collection.
TEST(Record, SplitAppTasks) {
  auto app = ApkTransferRecord::create();
  app->id = QStringLiteral("R");
  app->type = MediaType::app;
  app->metadataid = QStringLiteral("com.example");
  EXPECT_EQ(app->tasklist().size(), 1u);
  EXPECT_FALSE(app->isCollection());

  app->splitNames = QStringList{QStringLiteral("config.arm64_v8a"), QStringLiteral("../../evil")};
  EXPECT_TRUE(app->isCollection());
  const auto tasks = app->tasklist();
  // Split names come from the peer, so slashes become underscores in the local path: "../../evil"
  // stays one file name and cannot climb out of the target folder.
  EXPECT_EQ(relativePaths(tasks),
            (QStringList{"/.apk", "/config.arm64_v8a.apk", "/.._.._evil.apk"}));
  EXPECT_EQ(tasks[1]->key, QStringLiteral("config.arm64_v8a"));
  // The peer still gets the part's own name in the query.
  EXPECT_EQ(tasks[2]->query.back(),
            std::make_pair(QStringLiteral("split_name"), QStringLiteral("../../evil")));
  // The second argument is the offset to resume from, and it ends up as the last query item,
  // "position=5".
  const QUrl url = tasks[1]->uri(QStringLiteral("10.0.0.2:8080"), 5);
  EXPECT_EQ(
      url.toString(QUrl::FullyEncoded),
      QStringLiteral("http://10.0.0.2:8080/download?recordid=R&metadatatype=app&metadataid="
                     "com.example&filetype=raw&msgid=R&split_name=config.arm64_v8a&position=5"));
}

// Builds one node of a collection tree. Children are stored for folders only; those passed with a
// file are ignored.
ContentCollectionChildNode node(QString name, bool folder,
                                std::vector<ContentCollectionChildNode> children = {}) {
  ContentCollectionChildNode n;
  n.isCollection = folder;
  // Must come before the next line, which moves `name` away.
  n.id = QStringLiteral("id-") + name;
  n.name = std::move(name);
  if (folder) n.children = std::move(children);
  return n;
}

TEST(Record, CollectionTasksWalkTheTreeAndStayInside) {
  ContentCollectionChild child;
  // Deliberately not the number of files in the tree, which is 3, so the itemCount() check shows
  // that the announced count is returned and nothing is counted.
  child.itemCount = 4;
  child.tree = node(QStringLiteral("A"), true,
                    {node(QStringLiteral("x.txt"), false),
                     node(QStringLiteral("B"), true, {node(QStringLiteral("y.txt"), false)}),
                     node(QStringLiteral(".."), true, {node(QStringLiteral("/etc/passwd"), false)}),
                     node(QStringLiteral("empty"), true)});
  auto c = CollectionTransferRecord::create(5, child, QStringLiteral("phone"), QStringLiteral("C1"),
                                            QStringLiteral("cid"), 99, {}, QStringLiteral("A"),
                                            MediaType::file);
  const auto tasks = c->tasklist();
  // The root's own name "A" is left out of the paths, and the empty folder yields no task. The
  // folder ".." becomes "unnamed" and the slashes in "/etc/passwd" become underscores, so hostile
  // names stay below the root.
  EXPECT_EQ(relativePaths(tasks), (QStringList{"/x.txt", "/B/y.txt", "/unnamed/_etc_passwd"}));
  EXPECT_EQ(tasks[0]->key, QStringLiteral("id-x.txt"));
  EXPECT_EQ(c->itemCount(), 4);
  // A collection has no content item of its own; asking for one is a programming error and throws.
  EXPECT_THROW(c->createContentItem({}, {}), std::logic_error);

  // When the root is itself a file there is one task with an empty relative path.
  child.tree = node(QStringLiteral("single.bin"), false);
  // The record points to a const child, so a changed tree is put in by replacing the pointer.
  c->child = std::make_shared<const ContentCollectionChild>(child);
  EXPECT_EQ(relativePaths(c->tasklist()), QStringList{QString()});
  // Without a child there is nothing to download, yet the record still counts as one item.
  c->child.reset();
  EXPECT_TRUE(c->tasklist().empty());
  EXPECT_EQ(c->itemCount(), 1);
}

TEST(Record, TaskQueryIsEncodedAndPositionReplaced) {
  // The value holds characters that have a meaning in a URL (space, "&", "=", "+", "#"), so it
  // survives the round trip only if each is handled properly. The "position" of 1 is there to be
  // replaced.
  TransferRecordCollectionTask t(QStringLiteral("k"), QStringLiteral("/a"),
                                 {{QStringLiteral("metadataid"), QStringLiteral("/a b&c=d+e#f")},
                                  {QStringLiteral("position"), QStringLiteral("1")}});
  const QUrl url = t.uri(QStringLiteral("h:1"), 7);
  const QUrlQuery q(url);
  EXPECT_EQ(q.queryItemValue(QStringLiteral("metadataid"), QUrl::FullyDecoded),
            QStringLiteral("/a b&c=d+e#f"));
  // Asks for all values, as a second "position" next to the old one would go unnoticed with a
  // single lookup.
  EXPECT_EQ(q.allQueryItemValues(QStringLiteral("position")), QStringList{QStringLiteral("7")});
  TransferRecordFileTask f(QStringLiteral("k"), {},
                           {{QStringLiteral("recordid"), QStringLiteral("k")}});
  // A plain file task ignores the offset: 7 is passed, but no "position" appears.
  EXPECT_EQ(f.uri(QStringLiteral("h:1"), 7).toString(),
            QStringLiteral("http://h:1/download?recordid=k"));
}

TEST(Record, IdentityText) {
  const ContentItem base = item(MediaType::file, QStringLiteral("a.txt"), {}, {});
  auto a = AssetTransferRecord::generateRecord(base, std::nullopt, {});
  // Only the target folder differs from `a`, and that must not change the identity.
  auto b = AssetTransferRecord::generateRecord(base, QStringLiteral("/elsewhere"), {});
  EXPECT_EQ(a->identifier(), b->identifier());
  EXPECT_FALSE(a->identifier().isEmpty());
  ContentItem later = base;
  // Replaces the fallback time of 1000 as the change time, so the same file modified later counts
  // as another one.
  later.datemodified = 5;
  EXPECT_NE(AssetTransferRecord::generateRecord(later, std::nullopt, {})->identifier(),
            a->identifier());
  // Distinct texts never collide through the separators.
  EXPECT_NE(transferIdentifier(MediaType::file, QStringLiteral("h@x"), QStringLiteral("p"), 1, 2),
            transferIdentifier(MediaType::file, QStringLiteral("h"), QStringLiteral("x@p"), 1, 2));
  EXPECT_NE(transferIdentifier(MediaType::file, {}, QStringLiteral("a?s=1"), 1, 2),
            transferIdentifier(MediaType::file, {}, QStringLiteral("a"), 1, 2));

  // Takes the stored form of `a` and compares `b` with it, which must match although the two
  // records have different folders. No session is needed for this.
  auto stored = std::static_pointer_cast<TransferRecordCallback>(a)->asStoredFile(nullptr);
  EXPECT_TRUE(std::static_pointer_cast<TransferRecordCallback>(b)->sameContent(*stored));
  // The item's size was 10; one byte of difference is enough to make the content differ.
  b->length = 11;
  EXPECT_FALSE(std::static_pointer_cast<TransferRecordCallback>(b)->sameContent(*stored));
}

TEST(Record, OutgoingFileFromPathAndItsItem) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Holiday.JPG"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("12345");
  f.close();

  // Name, extension, length and change time are all read from the file on disk, so it has to be
  // written and closed first.
  auto r = FileTransferRecord::fromPath(path, QStringLiteral("PC-1"), {});
  EXPECT_EQ(r->name, QStringLiteral("Holiday.JPG"));
  EXPECT_EQ(r->rawfileExt, QStringLiteral("JPG"));
  EXPECT_EQ(r->length, 5);
  // The transfer type is file although the content is a photo; the item made below announces the
  // content type, "photo", instead.
  EXPECT_EQ(r->type, MediaType::file);
  EXPECT_EQ(r->fileType, MediaType::photo);
  EXPECT_EQ(r->id.size(), 36);
  EXPECT_EQ(r->identifier(),
            transferIdentifier(MediaType::file, QStringLiteral("PC-1"), path, 5, r->changeTime));
  // The file is already local, so its own path is returned.
  EXPECT_EQ(test::runAwait(r->writeToCache()), path);

  const Json j = r->createContentItem(QStringLiteral("me"), QStringLiteral("S")).toJson();
  EXPECT_EQ(j["type"], "photo");
  EXPECT_EQ(j["record_type"], 0);
  EXPECT_EQ(j["has_item"], true);
  EXPECT_EQ(j["name"], "Holiday.JPG");
  EXPECT_EQ(j["rawfile_ext"], "JPG");
  EXPECT_EQ(j["filepath"], path.toStdString());
  EXPECT_EQ(j["subtype"], "raw");
  EXPECT_EQ(j["portal"], "default");
  EXPECT_EQ(j["filesize"], 5);
  EXPECT_EQ(j["duration"], 0);
  EXPECT_FALSE(j.contains("rid"));

  // With the source gone the same call must report nothing instead of a stale path.
  QFile::remove(path);
  EXPECT_EQ(test::runAwait(r->writeToCache()), std::nullopt);
}

// The item combines several fields of the record: "rawfilename" is the last part of the file path,
// "packagename" is the metadataid, and "ver" is the version code as text.
TEST(Record, AppItem) {
  auto app = ApkTransferRecord::create();
  app->type = MediaType::app;
  app->name = QStringLiteral("maps.apk");
  app->metadataid = QStringLiteral("com.maps");
  app->filepath = QStringLiteral("/data/app/base.apk");
  app->versioncode = 31;
  const Json j = app->createContentItem({}, {}).toJson();
  EXPECT_EQ(j["name"], "maps.apk");
  EXPECT_EQ(j["rawfilename"], "base.apk");
  EXPECT_EQ(j["format"], "apk");
  EXPECT_EQ(j["ver"], "31");
  EXPECT_EQ(j["packagename"], "com.maps");
  EXPECT_EQ(j["has_thumbnail"], true);
  EXPECT_FALSE(j.contains("portal"));
  // Expected to be null, whereas "portal" must not be present at all.
  EXPECT_TRUE(j["last_time"].is_null());
}

// Turns each callback into one short text, so a single list comparison checks the calls, their
// order and the arguments that matter.
struct RecordingListener : TransferRecordListener {
  QStringList events;
  void transferStarted(const Session&, const Record& r) override { events << "started:" + r->id; }
  void transferProgressChanged(const Session&, const Record&, qint64 d, qint64 t) override {
    events << QStringLiteral("progress:%1/%2").arg(d).arg(t);
  }
  void transferCompleted(const Session&, const Record&) override { events << "completed"; }
  void transferFailed(const Session&, const Record&) override { events << "failed"; }
  void transferCanceled(const Session&, const Record&) override { events << "canceled"; }
  void notifyExisted(const Session&, const Record&) override { events << "existed"; }
};

TEST(Record, EventsReachTheListenerWhileItLives) {
  auto listener = std::make_shared<RecordingListener>();
  auto r = FileTransferRecord::create();
  r->id = QStringLiteral("X");
  r->listener = listener;
  auto session = std::make_shared<TransferSession>(QStringLiteral("S"), TransferType::send(), 1);
  r->transferStarted(session);
  // Events raised on the stored form must reach the same listener as those raised on the record
  // itself.
  auto stored = r->asStoredFile(session);
  stored->transferProgressChanged(3, 9);
  stored->transferCompleted();
  r->transferCanceled(session);
  r->notifyExisted(session);
  EXPECT_EQ(listener->events,
            (QStringList{"started:X", "progress:3/9", "completed", "canceled", "existed"}));
  // Drops the test's only owning pointer: the record is expected not to keep its listener alive.
  listener.reset();
  r->transferFailed(session);  // no listener left: nothing to tell, no crash
}

TEST(Record, CancelRunsHooksOnceInOrder) {
  auto r = FileTransferRecord::create();
  r->cancel();  // no hooks: nothing changes
  EXPECT_EQ(r->state, TransferState::waiting());
  QStringList ran;
  r->cancelHooks.push_back([&] { ran << "a"; });
  r->cancelHooks.push_back([&] { ran << "b"; });
  // The second call must find no hooks left to run, so each one appears once in `ran`, in the
  // order added.
  r->cancel();
  r->cancel();
  EXPECT_EQ(ran, (QStringList{"a", "b"}));
  // cancel() only runs the hooks; the state stays as it was.
  EXPECT_EQ(r->state, TransferState::waiting());
}

}  // namespace
}  // namespace zelvo
