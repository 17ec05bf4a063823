/*
 * Represents a whole folder as one record and flattens its tree into one download task per file.
 * For a local folder, fromFolder walks the disk once, building the tree and totalling files and
 * bytes, and passes the result to create. create also accepts a ready-made child description, and
 * computes the identifier once the other fields are set. tasklist later walks the stored tree,
 * which is held as shared const data and so is not altered through the record.
 */
#include "transfer/api/records/collection_transfer_record.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <stdexcept>

#include "common/utils.h"
#include "file_system/safe_path.h"

namespace zelvo {

namespace {

// The node of one folder entry; nullopt for what is not sent. Counts files and bytes.
std::optional<ContentCollectionChildNode> nodeOf(const QFileInfo& info, std::int64_t& files,
                                                 std::int64_t& bytes) {
  // Tested first because isDir() and isFile() follow links: a link to a parent folder would
  // otherwise send the recursion round without end.
  if (info.isSymLink()) return std::nullopt;
  ContentCollectionChildNode node;
  node.id = info.absoluteFilePath();
  node.name = info.fileName();
  node.lastModified = info.lastModified().toMSecsSinceEpoch();
  if (info.isDir()) {
    node.isCollection = true;
    // An empty folder thus has a list with nothing in it, not a missing one.
    node.children.emplace();
    const QDir dir(info.absoluteFilePath());
    // Hidden and system entries are included, and "." and ".." must be left out or the walk would
    // re-enter the same folders. Sorting by name makes the order of the nodes repeatable.
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
      if (auto child = nodeOf(entry, files, bytes)) node.children->push_back(std::move(*child));
    }
    return node;
  }
  if (!info.isFile()) return std::nullopt;
  // Only regular files reach the totals. Folders add nothing, so a tree of empty folders ends with
  // a count of zero.
  ++files;
  bytes += info.size();
  return node;
}

}  // namespace

std::shared_ptr<CollectionTransferRecord> CollectionTransferRecord::fromFolder(
    const QString& path, const QString& host, std::weak_ptr<TransferRecordListener> listener) {
  // absolutePath() drops a trailing slash; without that, fileName() would be empty for "photos/".
  const QFileInfo info(QDir(path).absolutePath());
  std::int64_t files = 0;
  std::int64_t bytes = 0;
  auto tree = nodeOf(info, files, bytes);
  // Refuses a link, a path that is a single file, and a folder whose subfolders hold no file.
  if (!tree || !tree->isCollection || files == 0) return nullptr;
  ContentCollectionChild child;
  child.type = MediaType::file;
  child.id = info.absoluteFilePath();
  child.version = QStringLiteral("1");
  child.name = info.fileName();
  // Totals over all levels: a 100-byte file plus a 50-byte file in a subfolder give size 150 and
  // itemCount 2.
  child.size = bytes;
  child.itemCount = files;
  // The root's id and time are the record's own; left out of the tree.
  tree->id.clear();
  tree->lastModified.reset();
  child.tree = std::move(tree);
  return create(info.lastModified().toMSecsSinceEpoch(), std::move(child), host, utils::uuid(),
                info.absoluteFilePath(), bytes, std::move(listener), info.fileName(),
                MediaType::file);
}

std::shared_ptr<CollectionTransferRecord> CollectionTransferRecord::create(
    qint64 changeTime, std::optional<ContentCollectionChild> child, QString host, QString id,
    QString metadataid, qint64 size, std::weak_ptr<TransferRecordListener> listener, QString name,
    MediaType type) {
  // The constructor is protected, so std::make_shared could not reach it.
  std::shared_ptr<CollectionTransferRecord> r(new CollectionTransferRecord);
  r->changeTime = changeTime;
  if (child) r->child = std::make_shared<const ContentCollectionChild>(std::move(*child));
  r->host = std::move(host);
  r->id = std::move(id);
  r->metadataid = std::move(metadataid);
  r->length = size;
  r->listener = std::move(listener);
  r->name = std::move(name);
  r->type = type;
  // The same builder as files: type, "from", the folder's id, its size and announcement time.
  r->identifierText = transferIdentifier(r->type, r->host, r->metadataid, r->length, r->changeTime);
  return r;
}

// Uses the count stored in the description without recounting the tree. A record without a
// description counts as one item.
int CollectionTransferRecord::itemCount() const {
  return child ? static_cast<int>(child->itemCount) : 1;
}

ContentItem CollectionTransferRecord::createContentItem(const QString&, const QString&) const {
  throw std::logic_error("a folder is announced by its collection message, not as an item");
}

namespace {
// Walks depth first and adds a task per file. Folders only lengthen the path, so an empty folder
// produces no task. From an empty starting path, "a.txt" inside "docs" gets "/docs/a.txt"; the
// root's own name does not appear.
void collectTasks(const ContentCollectionChildNode& node, const QString& path,
                  const TransferRecord& record,
                  std::vector<std::shared_ptr<TransferRecordTask>>& out) {
  if (!node.isCollection) {
    // metadataid names the single file, while recordid, collection_share_id and msgid all carry
    // the id of the folder record and tie the file to it.
    TransferRecordTask::Query query{{QStringLiteral("recordid"), record.id},
                                    {QStringLiteral("metadatatype"), stringValue(record.type)},
                                    {QStringLiteral("metadataid"), node.id},
                                    {QStringLiteral("filetype"), QStringLiteral("raw")},
                                    {QStringLiteral("collection_share_id"), record.id},
                                    {QStringLiteral("msgid"), record.id}};
    out.push_back(std::make_shared<TransferRecordCollectionTask>(node.id, path, std::move(query)));
    return;
  }
  if (!node.children) return;
  for (const auto& c : *node.children) {
    // Node names come from the peer: each is one safe component, so the file stays below the
    // folder's local path.
    collectTasks(c, path + QLatin1Char('/') + safePathComponent(c.name), record, out);
  }
}
}  // namespace

// The list is empty when the record has no description or the description has no tree.
std::vector<std::shared_ptr<TransferRecordTask>> CollectionTransferRecord::tasklist() const {
  std::vector<std::shared_ptr<TransferRecordTask>> tasks;
  if (child && child->tree) collectTasks(*child->tree, QString(), *this, tasks);
  return tasks;
}

}  // namespace zelvo
