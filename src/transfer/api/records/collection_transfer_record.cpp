/*
 * Builds the record for an offered folder and flattens its tree into one download task per file.
 * create fills the fields and then the identity text; tasklist walks the tree depth first through
 * collectTasks, which extends the local path by one component per level. A folder is not announced
 * as an item, so createContentItem throws.
 */
#include "transfer/api/records/collection_transfer_record.h"

#include <stdexcept>

#include "file_system/safe_path.h"

namespace zelvo {

std::shared_ptr<CollectionTransferRecord> CollectionTransferRecord::create(
    qint64 changeTime, std::optional<ContentCollectionChild> child, QString host, QString id,
    QString metadataid, qint64 size, std::weak_ptr<TransferRecordListener> listener, QString name,
    MediaType type) {
  std::shared_ptr<CollectionTransferRecord> r(new CollectionTransferRecord);
  r->changeTime = changeTime;
  r->child = std::move(child);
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

int CollectionTransferRecord::itemCount() const {
  // Without a child description the folder counts as 1 item, although tasklist then returns no
  // tasks.
  return child ? static_cast<int>(child->itemCount) : 1;
}

ContentItem CollectionTransferRecord::createContentItem(const QString&, const QString&) const {
  throw std::logic_error("a folder is announced by its collection message, not as an item");
}

namespace {
void collectTasks(const ContentCollectionChildNode& node, const QString& path,
                  const TransferRecord& record,
                  std::vector<std::shared_ptr<TransferRecordTask>>& out) {
  // The query names the file by node.id, while the type and the other ids are those of the
  // folder's record.
  if (!node.isCollection) {
    TransferRecordTask::Query query{{QStringLiteral("recordid"), record.id},
                                    {QStringLiteral("metadatatype"), stringValue(record.type)},
                                    {QStringLiteral("metadataid"), node.id},
                                    {QStringLiteral("filetype"), QStringLiteral("raw")},
                                    {QStringLiteral("collection_share_id"), record.id},
                                    {QStringLiteral("msgid"), record.id}};
    out.push_back(std::make_shared<TransferRecordCollectionTask>(node.id, path, std::move(query)));
    return;
  }
  // Only files yield tasks, so an empty folder leaves no trace in the list.
  if (!node.children) return;
  for (const auto& c : *node.children) {
    // Node names come from the peer: each is one safe component, so the file stays below the
    // folder's local path.
    collectTasks(c, path + QLatin1Char('/') + safePathComponent(c.name), record, out);
  }
}
}  // namespace

std::vector<std::shared_ptr<TransferRecordTask>> CollectionTransferRecord::tasklist() const {
  std::vector<std::shared_ptr<TransferRecordTask>> tasks;
  // The root's own name is not part of the path: a.txt in a subfolder docs gets /docs/a.txt, if
  // safePathComponent leaves both names unchanged.
  if (child && child->tree) collectTasks(*child->tree, QString(), *this, tasks);
  return tasks;
}

}  // namespace zelvo
