#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

#include "pages/transfer/size_text.h"
#include "transfer/file_format.h"
#include "transfer/transfer_state.h"

namespace zelvo {

class TransferRecord;

// A path as an entry keeps it: its folder, shared by the entries of that folder when they are
// given the same `lastFolder`, and its last component, which shares the entry's name when it is
// the same. A session of a hundred thousand files then keeps a hundred thousand short names
// rather than as many full paths. Reads as an optional path.
class EntryPath {
 public:
  EntryPath() = default;
  EntryPath(const std::optional<QString>& path) { assign(path, {}, nullptr); }  // NOLINT
  EntryPath(const QString& path) { assign(path, {}, nullptr); }                 // NOLINT
  EntryPath(const char* path) : EntryPath(QString::fromUtf8(path)) {}           // NOLINT

  // `name`: the entry's name; `lastFolder`: the folder of the path assigned before (updated).
  void assign(const std::optional<QString>& path, const QString& name, QString* lastFolder);

  bool has_value() const { return !last_.isNull(); }
  explicit operator bool() const { return has_value(); }
  QString operator*() const;
  QString value_or(const QString& otherwise) const { return has_value() ? **this : otherwise; }

  friend bool operator==(const EntryPath& a, const EntryPath& b) {
    return a.has_value() == b.has_value() && *a == *b;
  }

 private:
  QString folder_;  // with its trailing separator; empty when the path has none
  QString last_;    // null when no path is set, which saves a flag and its padding per entry
};

// The display state of one record. The small fields sit together: a session of a hundred
// thousand files keeps as many items.
struct TransferPageItem {
  QString id;
  QString name;  // the same text as the id when the record is named so
  qint64 size = 0;
  // send: the local source path; receive: the saved file, once it exists.
  EntryPath path;
  TransferState state = TransferState::waiting();
  TransferType transferType = TransferType::send();
  bool isCollection = false;
  FileFormatType formatType = FileFormatType::unsupported;
  // The files a folder entry holds (its progress counts all their bytes); 1 otherwise.
  int fileCount = 1;

  // `lastFolder`: as for EntryPath::assign.
  static TransferPageItem from(const TransferType& transferType, const TransferRecord& record,
                               QString* lastFolder = nullptr);

  // What the progress reports told; all 0 before the first and once the bytes stopped moving.
  double progress() const { return moving_ ? moving_->progress : 0; }
  qint64 doneBytes() const { return moving_ ? moving_->doneBytes : 0; }
  double speed() const { return moving_ ? moving_->speed : 0; }  // bytes per second
  std::optional<qint64> sampleTime() const { return moving_ ? moving_->sampleTime : std::nullopt; }
  std::optional<qint64> sampleBytes() const {
    return moving_ ? moving_->sampleBytes : std::nullopt;
  }

  // A progress report: `done` of `total` bytes.
  void setProgress(qint64 done, qint64 total);
  // The newest byte count. Samples closer than a second are skipped, so the speed follows whole
  // seconds rather than the jitter of single writes.
  void setFinishedBytes(qint64 bytes, qint64 nowMs);
  // The bytes stopped moving: what only their progress needed is let go.
  void stopMoving() { moving_.reset(); }

 private:
  // Kept only while the bytes move: an ended entry of a long session needs none of it.
  struct Moving {
    double progress = 0;
    qint64 doneBytes = 0;  // as the last progress report counted them
    double speed = 0;      // of the last sample
    std::optional<qint64> sampleTime;
    std::optional<qint64> sampleBytes;
  };
  // Copied with the item, like its other fields.
  struct MovingPart : std::unique_ptr<Moving> {
    MovingPart() = default;
    MovingPart(MovingPart&&) noexcept = default;
    MovingPart& operator=(MovingPart&&) noexcept = default;
    MovingPart(const MovingPart& other)
        : std::unique_ptr<Moving>(other ? std::make_unique<Moving>(*other) : nullptr) {}
    MovingPart& operator=(const MovingPart& other) {
      if (this != &other) reset(other ? new Moving(*other) : nullptr);
      return *this;
    }
    ~MovingPart() = default;
  };
  Moving& moving();

  MovingPart moving_;
};

// What an entry's picture shows.
struct TransferEntryPicture {
  enum class Kind { none, folder, formatIcon, photo };
  Kind kind = Kind::none;
  // formatIcon: the format whose icon shows (also a photo's, should its thumbnail not decode).
  FileFormatType format = FileFormatType::unsupported;
  QString path;  // photo: the file to show

  friend bool operator==(const TransferEntryPicture&, const TransferEntryPicture&) = default;
};

// An entry of the transfer list.
class TransferEntry {
 public:
  explicit TransferEntry(TransferType transferType) : transferType(transferType) {}
  virtual ~TransferEntry() = default;

  TransferType transferType;

  static SizeNumber getSizeNumber(double bytes) { return zelvo::getSizeNumber(bytes); }
};

// The header of a session.
class TransferSessionHeader : public TransferEntry {
 public:
  TransferSessionHeader(TransferType transferType, QString peerName,
                        QDateTime time = QDateTime::currentDateTime())
      : TransferEntry(transferType), peerName(std::move(peerName)), time(std::move(time)) {}

  QString peerName;
  QDateTime time;  // local time

  // "HH:mm:ss" on the same day of the month as `now`, else "M/d HH:mm:ss". Only the day of the
  // month is compared.
  QString timeString(const QDateTime& now = QDateTime::currentDateTime()) const;
};

// One record as the list shows it. A plain value, not a QObject: a session of a hundred thousand
// files has as many entries. Changes are told once for all entries, by the page controller's
// entryUpdated.
class TransferFileEntry : public TransferEntry {
 public:
  static inline const QString kFolderIcon = QStringLiteral("assets/svg/icon_file_dir.svg");
  static constexpr int kFolderIconSize = 40;

  explicit TransferFileEntry(TransferPageItem item);

  bool isHovered = false;  // first: it fits beside the base's direction
  TransferPageItem item;
  qint64 startTime = 0;
  qint64 endTime = 0;

  // From the announced size; made when drawn, not kept for every entry.
  QString sizeString() const;
  void start(qint64 nowMs);
  void start();
  void end(qint64 nowMs);
  void end();
  // True when the hover changed (the view then repaints the entry).
  bool onHover(bool hovered);
  QString speedText() const;

  // The folder picture for a folder; a sent file's source or a received file once saved as
  // itself (a photo) or its format's icon; before that, the announced name's icon.
  TransferEntryPicture picture() const;

  enum class Mark { none, finished, failed };
  Mark stateMark() const;
  // Speed and progress bar show only while the bytes move.
  bool showsProgress() const;
  // What the pointer over the entry offers: stop a transfer not yet ended, or the menu of a
  // finished one. A failed or cancelled entry offers nothing.
  enum class Action { none, cancel, more };
  Action action() const;
};

}  // namespace zelvo
