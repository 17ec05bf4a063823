/*
 * Builds outgoing frames and parses the body of received ones. Both packetData() overloads go
 * through frame(), which puts the header before the body; decode() works on the body alone.
 */
#include "transfer/message/socket_message_packet.h"

#include <QtGlobal>
#include <limits>
#include <string>
#include <string_view>

namespace zelvo {

namespace {
QByteArray frame(std::uint8_t type, std::string_view body) {
  Q_ASSERT(body.size() <= std::numeric_limits<std::uint32_t>::max());
  const auto length = static_cast<std::uint32_t>(body.size());
  QByteArray out;
  out.reserve(SocketMessagePacket::kHeaderLength + static_cast<qsizetype>(body.size()));
  out.append(static_cast<char>(SocketMessagePacket::kVersion));
  out.append(static_cast<char>(type));
  // Lowest byte first, the order ListReader::startPacket() reassembles: a length of 300 (0x012C)
  // goes out as 2C 01 00 00.
  for (int shift = 0; shift < 32; shift += 8)
    out.append(static_cast<char>((length >> shift) & 0xFF));
  out.append(body.data(), static_cast<qsizetype>(body.size()));
  return out;
}
}  // namespace

QByteArray SocketMessagePacket::packetData() { return frame(kKeepAlive, {}); }

QByteArray SocketMessagePacket::packetData(Json& map) {
  if (map.is_object()) {
    auto it = map.find("message");
    // The caller's map is changed in place. A second call finds a string and leaves it, so the
    // payload is not encoded twice.
    if (it != map.end() && !it->is_null() && !it->is_string()) *it = json::dump(*it);
  }
  const std::string body = json::dump(map);
  return frame(kJson, body);
}

std::optional<Json> SocketMessagePacket::decode() const {
  // A keep-alive has no body and ends here.
  if (data.isEmpty()) return std::nullopt;
  auto value =
      json::parse(std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
  if (!value || !value->is_object()) return std::nullopt;
  return value;
}

}  // namespace zelvo
