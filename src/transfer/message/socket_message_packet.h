#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>

#include "common/json.h"

namespace zelvo {

// One frame of the control connection as the reader hands it on. On the wire a frame is
// version (1 byte, always 1) | packet type (1 byte) | body length (4 bytes, little-endian) | body.
// The version byte is not kept.
struct SocketMessagePacket {
  static constexpr int kHeaderLength = 6;
  static constexpr std::uint8_t kVersion = 1;
  static constexpr int kKeepAlive = 0;  // no body
  static constexpr int kJson = 1;       // body: the UTF-8 text of one JSON object

  int packetType = kKeepAlive;
  std::uint32_t length = 0;
  QByteArray data;

  // The 6-byte keep-alive frame 01 00 00 00 00 00.
  static QByteArray packetData();
  // A type-1 frame holding the JSON text of `map`. A "message" value that is present and not a
  // string is first replaced in `map` by its own JSON text: nested payloads travel as strings.
  static QByteArray packetData(Json& map);

  // The body as a JSON object; nullopt for an empty body, bad UTF-8, bad JSON or a non-object.
  std::optional<Json> decode() const;

  friend bool operator==(const SocketMessagePacket&, const SocketMessagePacket&) = default;
};

}  // namespace zelvo
