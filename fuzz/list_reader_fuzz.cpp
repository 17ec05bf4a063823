// Feeds arbitrary bytes to the frame reader in chunks whose sizes the input chooses, and checks
// that chunking never changes what comes out.
//
// Input: byte 0 = flags (low 3 bits: number of cut sizes - 1; bit 7: close half way),
// then that many cut sizes (one byte each, 0 = an empty read), then the stream itself.
#include <QLoggingCategory>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "transfer/message/list_reader.h"
#include "transfer/message/socket_message_packet.h"

namespace {

void check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

struct Expected {
  std::vector<zelvo::SocketMessagePacket> packets;
  bool failed = false;
};

// The frames of the whole stream, read in one pass straight from the layout.
Expected referenceFrames(const std::uint8_t* data, std::size_t size) {
  Expected out;
  std::size_t pos = 0;
  while (size - pos >= 6) {
    const std::uint8_t* h = data + pos;
    const std::uint32_t length = std::uint32_t{h[2]} | std::uint32_t{h[3]} << 8 |
                                 std::uint32_t{h[4]} << 16 | std::uint32_t{h[5]} << 24;
    if (length > zelvo::Reader::kMaxBodyLength) {
      out.failed = true;
      break;
    }
    if (size - pos - 6 < length) break;
    out.packets.push_back(
        {h[1], length,
         QByteArray(reinterpret_cast<const char*>(h + 6), static_cast<qsizetype>(length))});
    pos += 6 + length;
  }
  return out;
}

void checkDecode(const zelvo::SocketMessagePacket& packet) {
  auto map = packet.decode();
  if (!map) return;
  check(map->is_object(), "decode yields objects only");
  // Whatever decodes must survive our own encoder and reader.
  zelvo::Json copy = *map;
  const QByteArray frame = zelvo::SocketMessagePacket::packetData(copy);
  zelvo::ListReader again;
  again.read(frame);
  auto back = again.next();
  check(back.has_value() && !again.next(), "re-encoded frame gives one packet");
  auto reread = back->decode();
  check(reread.has_value(), "re-encoded body decodes");
  check(zelvo::json::dump(*reread) == zelvo::json::dump(copy), "re-encoded body is the same JSON");
}

}  // namespace

// Wrong versions and oversize frames are everyday input here: their log lines would only slow
// the run down.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QLoggingCategory::setFilterRules(QStringLiteral("zelvo.message.*=false"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t flags = data[0];
  const std::size_t cutCount = 1 + (flags & 7);
  if (size < 1 + cutCount) return 0;
  std::vector<std::size_t> cuts(data + 1, data + 1 + cutCount);
  bool anyNonZero = false;
  for (auto c : cuts) anyNonZero |= c != 0;
  if (!anyNonZero) cuts[0] = 1;
  const bool closeHalfWay = flags & 0x80;
  const std::uint8_t* stream = data + 1 + cutCount;
  const std::size_t streamSize = size - 1 - cutCount;

  const Expected expected = referenceFrames(stream, streamSize);

  zelvo::ListReader reader;
  std::vector<zelvo::SocketMessagePacket> got;
  std::size_t fed = 0;
  std::size_t emittedBytes = 0;
  bool closed = false;
  for (std::size_t i = 0; fed < streamSize; ++i) {
    if (closeHalfWay && !closed && fed >= streamSize / 2) {
      reader.close();
      closed = true;
    }
    const std::size_t n = std::min(cuts[i % cuts.size()], streamSize - fed);
    reader.read(
        QByteArrayView(reinterpret_cast<const char*>(stream + fed), static_cast<qsizetype>(n)));
    fed += n;
    while (auto packet = reader.next()) {
      check(!closed, "nothing comes out after close");
      check(packet->data.size() == static_cast<qsizetype>(packet->length), "data fills length");
      emittedBytes += 6 + packet->data.size();
      got.push_back(std::move(*packet));
    }
    check(emittedBytes <= fed, "never more out than in");
  }

  if (closed) {
    check(got.size() <= expected.packets.size(), "closed stream gives a prefix");
    for (std::size_t i = 0; i < got.size(); ++i) check(got[i] == expected.packets[i], "prefix");
  } else {
    check(got == expected.packets, "chunking does not change the packets");
    check(reader.failed() == expected.failed, "failure does not depend on chunking");
  }
  for (const auto& packet : got) checkDecode(packet);
  return 0;
}
