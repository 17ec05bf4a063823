#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "transfer/message/socket_message_packet.h"

namespace zelvo {

// Cuts the received byte stream of a control connection into whole packets.
//
// `read` never calls out: it queues every packet that becomes complete, and the owner takes
// them with `next()` or `takeAll()` after each read. A handler that closes the connection is
// therefore never running inside the reader. Single-threaded, like everything on the event loop.
class Reader {
 public:
  // No peer has a reason to send more in one frame; anything above puts the reader into the
  // failed state instead of making us buffer what a liar announces.
  static constexpr std::uint32_t kMaxBodyLength = 64u * 1024u * 1024u;

  virtual ~Reader() = default;
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  // A new reader: empty buffer, no pending packet, nothing queued.
  static std::unique_ptr<Reader> fromMode();

  // Feeds one received chunk of any size, cut anywhere.
  virtual void read(QByteArrayView chunk) = 0;

  // Ends the stream: queued packets are dropped and later input is consumed without producing
  // packets.
  void close();
  bool closed() const { return closed_; }

  // True once a frame announced more than kMaxBodyLength; the reader then ignores all input and
  // the owner should treat the stream as broken.
  bool failed() const { return failed_; }

  // The oldest complete packet not yet taken, in arrival order.
  std::optional<SocketMessagePacket> next();
  std::vector<SocketMessagePacket> takeAll();
  std::size_t queued() const { return queue_.size(); }

 protected:
  Reader() = default;
  void push(SocketMessagePacket packet);
  void setFailed() { failed_ = true; }
  virtual void onClose() {}

 private:
  std::deque<SocketMessagePacket> queue_;
  bool closed_ = false;
  bool failed_ = false;
};

// The reader of the control connection. The chunk is consumed in place: only an incomplete
// header is kept between reads (at most 6 bytes), and a body is appended straight into its
// packet, so the cost is linear in the bytes fed whatever the chunking.
class ListReader final : public Reader {
 public:
  ListReader() = default;

  void read(QByteArrayView chunk) override;

  // True while a body has only partly arrived.
  bool hasPending() const { return pending_.has_value(); }
  // Memory held for a partial body: at most 64 KiB or twice the bytes received for it.
  qsizetype pendingCapacity() const { return pending_ ? pending_->data.capacity() : 0; }

 protected:
  void onClose() override;

 private:
  // A packet whose body has only partly arrived.
  struct SplicePacket {
    int version = 0;
    int packetType = 0;
    std::uint32_t length = 0;
    std::uint32_t remaining = 0;
    QByteArray data;
  };

  static constexpr qsizetype kFirstBodyCapacity = 64 * 1024;

  // Returns false when the header announces too long a body.
  bool startPacket();
  static void appendBody(SplicePacket& packet, const char* bytes, std::size_t count);

  unsigned char header_[SocketMessagePacket::kHeaderLength] = {};
  int headerFill_ = 0;
  std::optional<SplicePacket> pending_;
};

}  // namespace zelvo
