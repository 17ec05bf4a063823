/*
 * Turns an ended record into analytics events, and the entries of a page into one speed figure.
 * uploadResult asks two field builders about the record, either of which may decline with nullopt,
 * and sends one event per answer. uploadSpeed takes its fields from speedFields, which sums the
 * entries and leaves the time to unionDuration, so that transfers running side by side are not
 * counted twice. Apart from one cached folder path, nothing is kept here between calls.
 */
#include "pages/transfer/transfer_statistics.h"

#include <QDir>
#include <algorithm>
#include <iterator>

#include "analytics/analytics.h"
#include "base/logging.h"
#include "pages/transfer/transfer_entry.h"
#include "transfer/api/records/asset_transfer_record.h"
#include "transfer/api/records/file_transfer_record.h"
#include "transfer/api/records/transfer_record.h"

namespace zelvo::transfer_statistics {

namespace {

// A file record's own fileType wins over the general record type, so a photo sent as a file is
// still counted under the photo event.
MediaType fileTypeOf(const TransferRecord& record) {
  if (const auto* file = dynamic_cast<const FileTransferRecord*>(&record)) return file->fileType;
  return record.type;
}

QString rawExtensionOf(const TransferRecord& record) {
  if (const auto* file = dynamic_cast<const FileTransferRecord*>(&record)) return file->rawfileExt;
  if (dynamic_cast<const AssetPhotoTransferRecord*>(&record) ||
      dynamic_cast<const AssetVideoTransferRecord*>(&record) ||
      dynamic_cast<const ContactTransferRecord*>(&record)) {
    // The casts above have established one of three asset kinds, so the field can be read through
    // their common base. Any other record yields an empty extension.
    return static_cast<const AssetTransferRecord&>(record).rawfileExt;
  }
  return {};
}

}  // namespace

QString resultEventName(const TransferType& type, const TransferRecord& record) {
  const bool receive = type == TransferType::receive();
  const bool folder = record.isCollection();
  const auto pick = [&](const char* album, const char* received, const char* sent) {
    // The folder test comes before the direction, so a folder takes the album name even for a
    // send. uploadResult doesn't get that far with a sent folder, because transferResultFields has
    // declined it. Kinds that pass a null album fall through to the plain name.
    if (folder && album) return QString::fromLatin1(album);
    return QString::fromLatin1(receive ? received : sent);
  };
  switch (fileTypeOf(record)) {
    case MediaType::photo:
      return pick("ZeReceivedPhotoAlbum", "ZeReceivedPhoto", "ZeSentPhoto");
    case MediaType::music:
      return pick("ZeReceivedMusicAlbum", "ZeReceivedMusic", "ZeSentMusic");
    case MediaType::video:
      return pick("ZeReceivedVideoAlbum", "ZeReceivedVideo", "ZeSentVideo");
    case MediaType::file:
      return pick(nullptr, "ZeReceivedFile", "ZeSentFile");
    case MediaType::contact:
      return pick(nullptr, "ZeReceivedContact", "ZeSentContact");
    case MediaType::app:
      break;
  }
  return {};
}

std::optional<Json> transferResultFields(const TransferType& type, const TransferRecord& record,
                                         const QString& result, const std::optional<Peer>& peer) {
  if (record.isCollection() && type == TransferType::send()) return std::nullopt;
  Json fields = Json::object();
  fields["filesize"] = record.length;
  fields["name"] = json::str(record.name);
  fields["peer_app_ver"] = peer ? peer->appVer : 0;
  // Without a peer the id is the number 0, not a string, so this field can have either JSON type.
  fields["peer_tellam_id"] = peer ? json::str(peer->id) : Json(0);
  fields["result"] = json::str(result);
  fields["modify_time"] = record.changeTime;
  // Asked once: QDir::tempPath() resolves links on disk, once per finished file otherwise.
  static const QString externalFolder = QDir::tempPath() + QStringLiteral("/external/");
  if (dynamic_cast<const FileTransferRecord*>(&record) &&
      record.metadataid.startsWith(externalFolder)) {
    fields["from"] = "external";
  }
  // A folder record whose child is not set reports 0 items.
  if (record.isCollection()) fields["itemcount"] = record.child ? record.child->itemCount : 0;
  return fields;
}

std::optional<Json> singleTransferResultFields(const TransferType& type,
                                               const TransferRecord& record,
                                               const QString& result) {
  if (record.isCollection()) return std::nullopt;
  Json fields = Json::object();
  fields["filesize_ex"] = record.length;
  fields["result"] = json::str(result);
  // Every sent record is reported as "file"; only a received one names its record type, taken from
  // `type` and not from fileType.
  fields["type"] =
      type == TransferType::send() ? Json("file") : json::str(stringValue(record.type));
  fields["ext"] = json::str(rawExtensionOf(record));
  // The error fields exist only for a failed result; a success or a cancel leaves both keys out.
  if (result == kFailed) {
    fields["err_code"] = record.errCode ? json::str(*record.errCode) : Json(0);
    fields["err_msg"] = json::str(record.errMsg.value_or(QStringLiteral("unknow error")));
  }
  return fields;
}

void uploadResult(const TransferType& type, const TransferRecord& record, const QString& result,
                  const std::optional<Peer>& peer) {
  // The two builders decline independently: a sent folder gives no event, a received folder only
  // the per-kind one, and a single record both.
  if (auto fields = transferResultFields(type, record, result, peer)) {
    Analytics::event(resultEventName(type, record), *fields);
  }
  if (auto fields = singleTransferResultFields(type, record, result)) {
    Analytics::event(type == TransferType::send() ? QStringLiteral("TS_SendResult")
                                                  : QStringLiteral("TS_ReceivedResult"),
                     *fields);
  }
}

// Sweeps the spans in order of their start, keeping one open span [s, e] and adding it to the
// total once a gap follows. For [1,10], [5,20], [30,40] the open span grows to [1,20], adds 19 at
// the gap, and the last span adds 10, giving 29.
qint64 unionDuration(const std::vector<std::pair<qint64, qint64>>& intervals) {
  // A record cancelled or failed before it started has no start: counted, its span would reach
  // back to 1970 and the session's duration would become the clock itself.
  std::vector<std::pair<qint64, qint64>> rest;
  std::copy_if(intervals.begin(), intervals.end(), std::back_inserter(rest), [](const auto& span) {
    return span.first != 0 && span.second != 0 && span.second >= span.first;
  });
  if (rest.empty()) return 0;
  if (rest.size() == 1) return rest.front().second - rest.front().first;
  // The loop compares each span with the open one only, which is enough because no later span
  // starts earlier.
  std::stable_sort(rest.begin(), rest.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  qint64 total = 0;
  auto [s, e] = rest.front();
  for (std::size_t i = 1; i < rest.size(); ++i) {
    const auto [a, b] = rest[i];
    // A span that ends inside the open one adds nothing; letting it through would pull e back and
    // shorten the total.
    if (b <= e) continue;
    if (a <= e) {
      e = b;
    } else {
      total += e - s;
      s = a;
      e = b;
    }
  }
  // The last open span has no gap after it, so it is added here.
  return total + (e - s);
}

Json speedFields(const std::vector<std::shared_ptr<TransferEntry>>& models) {
  qint64 count = 0;
  qint64 bytes = 0;
  std::vector<std::pair<qint64, qint64>> intervals;
  for (const auto& model : models) {
    const auto* file = dynamic_cast<const TransferFileEntry*>(model.get());
    if (!file) continue;
    ++count;
    const TransferState& state = file->item.state;
    // Entries still waiting or under way count as files but not as bytes. Every other state adds
    // the full item size, whatever the outcome was.
    if (state != TransferState::waiting() && state != TransferState::transferring()) {
      bytes += file->item.size;
    }
    intervals.emplace_back(file->startTime, file->endTime);
  }
  const qint64 duration = unionDuration(intervals);
  double seconds = double(duration) / 1000.0;
  // At least one second is assumed, which avoids a division by zero and inflated speeds: 1048576
  // bytes in 500 ms give 1024 KB/s, not 2048. duration_ex still reports the measured 500.
  if (seconds <= 1) seconds = 1;
  const double speed = double(bytes) / seconds / 1024.0;
  qCInfo(lcStatistics) << "transfer speed: duration" << duration << "ms, bytes" << bytes
                       << ", speed" << speed << "KB/s";
  Json fields = Json::object();
  fields["duration_ex"] = duration;
  fields["file_count_ex"] = count;
  fields["filesize_ex"] = bytes;
  fields["speed_ex"] = speed;
  return fields;
}

void uploadSpeed(const std::vector<std::shared_ptr<TransferEntry>>& models) {
  Analytics::event(QStringLiteral("TS_ActionSpeedGeneralAP"), speedFields(models));
}

}  // namespace zelvo::transfer_statistics
