#include "pages/transfer/transfer_entry.h"

#include <cmath>

#include "common/utils.h"
#include "l10n/app_localizations.h"
#include "transfer/api/records/transfer_record.h"

namespace zelvo {

void EntryPath::assign(const std::optional<QString>& path, const QString& name,
                       QString* lastFolder) {
  folder_.clear();
  last_.clear();
  if (!path) return;
  const qsizetype cut = path->lastIndexOf(QLatin1Char('/')) + 1;
  const QStringView folder = QStringView(*path).left(cut);
  const QStringView last = QStringView(*path).mid(cut);
  if (lastFolder && *lastFolder == folder) {
    folder_ = *lastFolder;
  } else {
    folder_ = folder.toString();
    if (lastFolder) *lastFolder = folder_;
  }
  last_ = last == name ? name : last.toString();
  if (last_.isNull()) last_ = QStringLiteral("");
}

QString EntryPath::operator*() const { return folder_.isEmpty() ? last_ : folder_ + last_; }

TransferPageItem TransferPageItem::from(const TransferType& transferType,
                                        const TransferRecord& record, QString* lastFolder) {
  TransferPageItem item;
  item.id = record.id;
  item.name = record.fullName();
  // Peers often give a record its file's name as id: one text then serves both.
  if (item.name == item.id) item.name = item.id;
  item.size = record.length;
  item.state = record.state;
  item.transferType = transferType;
  if (transferType == TransferType::send())
    item.path.assign(record.metadataid, item.name, lastFolder);
  item.isCollection = record.isCollection();
  if (item.isCollection) item.fileCount = record.itemCount();
  item.formatType = FileFormat::parse(item.name).type();
  return item;
}

TransferPageItem::Moving& TransferPageItem::moving() {
  if (!moving_) moving_.reset(new Moving);
  return *moving_;
}

void TransferPageItem::setProgress(qint64 done, qint64 total) {
  Moving& m = moving();
  m.progress = double(done) / double(total);
  m.doneBytes = done;
}

void TransferPageItem::setFinishedBytes(qint64 bytes, qint64 nowMs) {
  Moving& m = moving();
  if (!m.sampleTime || !m.sampleBytes) {
    m.sampleTime = nowMs;
    m.sampleBytes = bytes;
    return;
  }
  const qint64 elapsed = nowMs - *m.sampleTime;
  if (elapsed < 1000) return;
  const double next = double(bytes - *m.sampleBytes) / (double(elapsed) / 1000.0);
  if (!std::isinf(next)) m.speed = next;
  m.sampleTime = nowMs;
  m.sampleBytes = bytes;
}

QString TransferSessionHeader::timeString(const QDateTime& now) const {
  QString clock = time.toString(QStringLiteral("HH:mm:ss"));
  if (time.date().day() == now.date().day()) return clock;
  return QStringLiteral("%1/%2 %3").arg(time.date().month()).arg(time.date().day()).arg(clock);
}

TransferFileEntry::TransferFileEntry(TransferPageItem item_)
    : TransferEntry(item_.transferType), item(std::move(item_)) {}

QString TransferFileEntry::sizeString() const {
  QString text = sizeText(double(item.size));
  // A folder is one entry: its size is all its files', and it says how many they are.
  if (item.isCollection) {
    text += QStringLiteral(" · ") +
            l10n::format("desktopNotifyFileCount", {QString::number(item.fileCount)});
  }
  return text;
}

void TransferFileEntry::start(qint64 nowMs) { startTime = nowMs; }
void TransferFileEntry::start() { start(utils::nowMs()); }
void TransferFileEntry::end(qint64 nowMs) { endTime = nowMs; }
void TransferFileEntry::end() { end(utils::nowMs()); }

bool TransferFileEntry::onHover(bool hovered) {
  if (hovered == isHovered) return false;
  isHovered = hovered;
  return true;
}

QString TransferFileEntry::speedText() const { return zelvo::speedText(item.speed()); }

namespace {
TransferEntryPicture pictureOfPath(const QString& path) {
  const FileFormatType format = FileFormat::parse(path).type();
  // Only a photo carries its path, to show the image itself; other formats get an icon.
  if (format == FileFormatType::photo) return {TransferEntryPicture::Kind::photo, format, path};
  return {TransferEntryPicture::Kind::formatIcon, format, {}};
}
}  // namespace

TransferEntryPicture TransferFileEntry::picture() const {
  if (item.isCollection)
    return {TransferEntryPicture::Kind::folder, FileFormatType::unsupported, {}};
  const QString path = item.path.value_or(QString());
  if (!path.isEmpty()) return pictureOfPath(path);
  if (item.transferType == TransferType::send()) return {};
  return {TransferEntryPicture::Kind::formatIcon, item.formatType, {}};
}

TransferFileEntry::Mark TransferFileEntry::stateMark() const {
  if (item.state == TransferState::finished()) return Mark::finished;
  if (item.state == TransferState::failure() || item.state == TransferState::cancelled())
    return Mark::failed;
  return Mark::none;
}

bool TransferFileEntry::showsProgress() const {
  return item.state == TransferState::transferring();
}

TransferFileEntry::Action TransferFileEntry::action() const {
  // Actions appear only under the pointer: cancel while waiting or transferring, more once
  // finished, none after failure or cancelling.
  if (!isHovered) return Action::none;
  if (item.state == TransferState::waiting() || item.state == TransferState::transferring())
    return Action::cancel;
  if (item.state == TransferState::finished()) return Action::more;
  return Action::none;
}

}  // namespace zelvo
