#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

namespace zelvo {

class TransferFileEntry;

// What the page knows of one session: how many records were announced, and the entries that
// arrived so far, in arrival order.
struct TransferPageSession {
  int expectedCount = 0;
  std::vector<std::shared_ptr<TransferFileEntry>> entries;
  // The first entry of each record id not yet ended: every progress report looks its entry up,
  // and a session of thousands of files must not be searched through for each. Ended entries
  // are left out, so that what stays per file of a long session is its entry alone.
  QHash<QString, std::shared_ptr<TransferFileEntry>> entryById;

  void append(const std::shared_ptr<TransferFileEntry>& entry, const QString& id) {
    entries.push_back(entry);
    if (!entryById.contains(id)) entryById.insert(id, entry);
  }
};

}  // namespace zelvo
