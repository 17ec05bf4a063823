/*
 * Builds the item of a file row from a transfer record, turns its growing byte count into a speed,
 * and formats times and speeds as text. TransferPageItem::from() fills the fixed fields, and
 * setFinishedBytes() then updates the speed that speedText() reads. Start and end times come from
 * the caller or, in the overloads without arguments, from utils::nowMs().
 */
#include "pages/transfer/transfer_view_model.h"

#include <cmath>

#include "common/utils.h"
#include "transfer/api/records/transfer_record.h"

namespace zelvo {

TransferPageItem TransferPageItem::from(const TransferType& transferType,
                                        const TransferRecord& record) {
  TransferPageItem item;
  item.id = record.id;
  item.name = record.fullName();
  item.size = record.length;
  item.state = record.state;
  item.transferType = transferType;
  if (transferType == TransferType::send()) item.path = record.metadataid;
  item.isCollection = record.isCollection();
  item.formatType = FileFormat::parse(item.name).type();
  return item;
}

// The first call stores a baseline and leaves the speed alone. A call less than 1000 ms after the
// last sample returns without moving it, so its bytes count in the next figure: 1000 bytes at 500
// ms, then 4000 at 2000 ms, gives 3000 / 1.5 = 2000 bytes per second.
void TransferPageItem::setFinishedBytes(qint64 bytes, qint64 nowMs) {
  if (!sampleTime || !sampleBytes) {
    sampleTime = nowMs;
    sampleBytes = bytes;
    return;
  }
  const qint64 elapsed = nowMs - *sampleTime;
  if (elapsed < 1000) return;
  const double next = double(bytes - *sampleBytes) / (double(elapsed) / 1000.0);
  if (!std::isinf(next)) speed = next;
  sampleTime = nowMs;
  sampleBytes = bytes;
}

QString TransferNotifyViewModel::timeString(const QDateTime& now) const {
  const QString clock = time.toString(QStringLiteral("HH:mm:ss"));
  if (time.date().day() == now.date().day()) return clock;
  return QStringLiteral("%1/%2 %3").arg(time.date().month()).arg(time.date().day()).arg(clock);
}

TransferFileViewModel::TransferFileViewModel(TransferPageItem item_)
    : TransferViewModel(item_.transferType),
      item(std::move(item_)),
      sizeString(sizeText(double(item.size))) {}

void TransferFileViewModel::start(qint64 nowMs) { startTime = nowMs; }
void TransferFileViewModel::start() { start(utils::nowMs()); }
void TransferFileViewModel::end(qint64 nowMs) { endTime = nowMs; }
void TransferFileViewModel::end() { end(utils::nowMs()); }

void TransferFileViewModel::onHover(bool hovered) {
  if (hovered == isHovered) return;
  isHovered = hovered;
  update();
}

QString TransferFileViewModel::speedText() const { return zelvo::speedText(item.speed); }

}  // namespace zelvo
