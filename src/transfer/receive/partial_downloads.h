#pragma once

#include <QString>
#include <chrono>
#include <optional>
#include <vector>

namespace zelvo {

// What a kept partial download belongs to: the item as its peer announced it.
struct PartialIdentity {
  QString peerId;
  QString name;
  qint64 size = 0;
  qint64 modified = 0;  // ms since the epoch, as announced

  friend bool operator==(const PartialIdentity&, const PartialIdentity&) = default;
};

// One kept partial download: its bytes so far and the history row that tells of it.
struct PartialDownload {
  PartialIdentity identity;
  QString dataPath;    // the body so far
  qint64 kept = 0;     // bytes of it that count (never more than the file holds)
  QString recordId;    // the history row of the last attempt
  qint64 savedAt = 0;  // ms since the epoch
};

// Downloads that broke off, kept so that the same item offered again by the same peer continues
// where it stopped instead of starting over. A folder of its own below the temporary folder
// (never the receive folder): per item "<key>.part" (the body) and "<key>.json" (what it belongs
// to). The key is a digest of the identity, so no peer-chosen text becomes a path.
//
// The record is written when a download starts and again when it stops; the bytes kept are
// what the file holds, so a download cut by this PC's own end (killed, restarted) is kept too.
// A record whose file is gone, or that is older than kMaxAge, is dropped. Synchronous and small
// (a few file operations per call); event thread only.
class PartialDownloads {
 public:
  static constexpr std::chrono::hours kMaxAge{24 * 7};
  // Smaller files start over: a few round trips cost more than their bytes.
  static constexpr qint64 kMinimumSize = 1024 * 1024;
  static inline const QString kFolderName = QStringLiteral(".zelvo-partial");

  // `folder`: where the records live (made when first needed).
  explicit PartialDownloads(QString folder);

  // The store below a temporary folder.
  static QString folderIn(const QString& tempFolder);

  static bool worthKeeping(const PartialIdentity& identity);

  const QString& folder() const { return folder_; }
  QString dataPathOf(const PartialIdentity& identity) const;

  // The kept download of this item, when there is one with bytes that can be continued.
  std::optional<PartialDownload> find(const PartialIdentity& identity) const;
  // Writes the record for a download of `identity` into its data path, told by `recordId`.
  // False when it cannot be written (the download then goes on without being kept).
  bool save(const PartialIdentity& identity, const QString& recordId) const;
  // The record and the data file.
  void remove(const PartialIdentity& identity) const;
  // Only the record: the data file was moved into place.
  void forget(const PartialIdentity& identity) const;
  // Every kept download, after the old ones and the broken records were dropped.
  std::vector<PartialDownload> list(
      std::chrono::system_clock::time_point now = std::chrono::system_clock::now()) const;

 private:
  QString keyOf(const PartialIdentity& identity) const;
  std::optional<PartialDownload> read(const QString& recordPath) const;

  QString folder_;
};

}  // namespace zelvo
