#include "transfer/message/list_reader.h"

#include <algorithm>
#include <cstring>

#include "base/logging.h"

namespace zelvo {

std::unique_ptr<Reader> Reader::fromMode() { return std::make_unique<ListReader>(); }

void Reader::close() {
  if (closed_) return;
  closed_ = true;
  queue_.clear();
  onClose();
}

std::optional<SocketMessagePacket> Reader::next() {
  if (queue_.empty()) return std::nullopt;
  SocketMessagePacket packet = std::move(queue_.front());
  queue_.pop_front();
  return packet;
}

std::vector<SocketMessagePacket> Reader::takeAll() {
  std::vector<SocketMessagePacket> all(std::make_move_iterator(queue_.begin()),
                                       std::make_move_iterator(queue_.end()));
  queue_.clear();
  return all;
}

void Reader::push(SocketMessagePacket packet) {
  if (!closed_) queue_.push_back(std::move(packet));
}

void ListReader::onClose() {
  // Nothing read from now on can be delivered: free what a partial body holds.
  pending_.reset();
  headerFill_ = 0;
}

void ListReader::appendBody(SplicePacket& packet, const char* bytes, std::size_t count) {
  const auto n = static_cast<qsizetype>(count);
  QByteArray& data = packet.data;
  if (data.isEmpty() && count == packet.remaining) {
    // The whole body is in this chunk: one exact allocation.
    data = QByteArray(bytes, n);
    return;
  }
  const qsizetype needed = data.size() + n;
  if (needed > data.capacity()) {
    // Double, but never past the announced length: past the first 64 KiB, memory stays within
    // twice what the peer has really sent, and an honest body ends in a buffer of exactly its
    // size. (QByteArray's own growth overshoots to the next power of two and was three times
    // slower on large bodies.)
    const qsizetype doubled = std::max<qsizetype>(2 * data.capacity(), kFirstBodyCapacity);
    data.reserve(std::min<qsizetype>(packet.length, std::max(needed, doubled)));
  }
  data.append(bytes, n);
}

bool ListReader::startPacket() {
  const std::uint32_t length = std::uint32_t{header_[2]} | std::uint32_t{header_[3]} << 8 |
                               std::uint32_t{header_[4]} << 16 | std::uint32_t{header_[5]} << 24;
  const int version = header_[0];
  const int type = header_[1];
  headerFill_ = 0;
  qCDebug(lcMessage).nospace() << "read: length = " << length;
  if (version != SocketMessagePacket::kVersion) {
    qCWarning(lcMessage).noquote() << QStringLiteral("wrong message version (%1)").arg(version);
  }
  if (length > kMaxBodyLength) {
    qCWarning(lcMessage).nospace() << "frame body of " << length << " bytes exceeds the limit of "
                                   << kMaxBodyLength << "; stream abandoned";
    setFailed();
    return false;
  }
  if (length == 0) {
    push(SocketMessagePacket{type, 0, {}});
  } else {
    // No reserve: the length is the peer's word, the bytes are not here yet.
    pending_.emplace(SplicePacket{version, type, length, length, {}});
  }
  return true;
}

void ListReader::read(QByteArrayView chunk) {
  if (chunk.isEmpty() || closed() || failed()) return;
  const char* p = chunk.data();
  auto left = static_cast<std::size_t>(chunk.size());
  while (left > 0) {
    if (pending_) {
      const std::size_t take = std::min<std::size_t>(left, pending_->remaining);
      appendBody(*pending_, p, take);
      p += take;
      left -= take;
      pending_->remaining -= static_cast<std::uint32_t>(take);
      if (pending_->remaining == 0) {
        SplicePacket done = std::move(*pending_);
        pending_.reset();
        push(SocketMessagePacket{done.packetType, done.length, std::move(done.data)});
      }
      continue;
    }
    const std::size_t take =
        std::min<std::size_t>(left, SocketMessagePacket::kHeaderLength - headerFill_);
    std::memcpy(header_ + headerFill_, p, take);
    headerFill_ += static_cast<int>(take);
    p += take;
    left -= take;
    if (headerFill_ < SocketMessagePacket::kHeaderLength) return;
    if (!startPacket()) return;
  }
}

}  // namespace zelvo
