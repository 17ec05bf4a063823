// Encode and decode of one "content_items" message of 8 items, the batch size a send session
// uses: toJson, frame encoding (nested payload turned into text), body decoding, fromJson.
#include <benchmark/benchmark.h>

#include <vector>

#include "transfer/message/content_items_message.h"

#if __has_include("transfer/message/socket_message_packet.h")
#include "transfer/message/socket_message_packet.h"
// Set when the packet header exists, so the benchmark goes through the real frame code. Without
// it, the loop below imitates the nested encoding with plain JSON calls, and the two variants'
// figures are not directly comparable.
#define ZELVO_HAVE_FRAMES 1
#endif

namespace {

using namespace zelvo;

std::vector<ContentItem> eightItems() {
  std::vector<ContentItem> items;
  for (int i = 0; i < 8; ++i) {
    ContentItem item;
    // The index is the last digit, so the eight ids differ but have equal length.
    item.recordId = QStringLiteral("6B1C3E2A-9F4D-11EE-8C90-0242AC12000%1").arg(i);
    item.recordType = RecordType::ITEM;
    item.timestamp = 1700000000000 + i;
    item.sid = QStringLiteral("0C6D7F30-9F4D-11EE-8C90-0242AC120002");
    item.portal = QStringLiteral("default");
    item.hasItem = true;
    item.subtype = QStringLiteral("raw");
    item.url = QStringLiteral("http://127.0.0.1/download");
    item.rawfileExt = QStringLiteral("jpg");
    item.rawfilename = QStringLiteral("IMG_%1.jpg").arg(1000 + i);
    item.sender = QStringLiteral("desktop");
    item.time = 1700000000000 + i;
    item.datemodified = item.time;
    item.lastTime = item.time;
    item.type = MediaType::photo;
    item.id = QStringLiteral("/home/user/Pictures/Holiday 2023/IMG_%1.jpg").arg(1000 + i);
    item.name = item.rawfilename;
    item.filepath = item.id;
    item.filesize = 3'456'789 + i;
    item.parts = Json::array();
    item.format = QStringLiteral("jpg");
    item.orientation = 0;
    items.push_back(std::move(item));
  }
  return items;
}

void BM_ContentItemsEncodeDecode(benchmark::State& state) {
  // Building the items and the message stays outside the loop; the timing starts with toJson.
  const ContentItemsMessage message(QStringLiteral("4A7E0C10-9F4D-11EE-8C90-0242AC120002"),
                                    QStringLiteral("phone-5f2c"), eightItems());
  std::size_t bytes = 0;
  for (auto _ : state) {
    Json map = message.toJson();
#ifdef ZELVO_HAVE_FRAMES
    const QByteArray frame = SocketMessagePacket::packetData(map);
    SocketMessagePacket packet;
    packet.packetType = SocketMessagePacket::kJson;
    // The header is cut off by hand and length is set to the size of the body alone, so decode()
    // is timed without any reading from a stream.
    packet.data = frame.mid(SocketMessagePacket::kHeaderLength);
    packet.length = static_cast<std::uint32_t>(packet.data.size());
    const std::optional<Json> body = packet.decode();
    bytes = static_cast<std::size_t>(frame.size());
#else
    // The payload becomes a string inside the outer object, so its quotes are escaped when the
    // whole is dumped.
    map["message"] = json::dump(map["message"]);
    const std::string text = json::dump(map);
    const std::optional<Json> body = json::parse(text);
    bytes = text.size();
#endif
    auto read = ContentItemsMessage::fromJson(*body);
    // Checks that the message was read and still has 8 items; their fields are not compared.
    if (!read || read->message().size() != 8) state.SkipWithError("round trip failed");
    // Keeps the compiler from dropping the decoding as unused work.
    benchmark::DoNotOptimize(read);
  }
  // Size of the last message encoded, header included when real frames are used.
  state.counters["frame_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ContentItemsEncodeDecode)->Unit(benchmark::kMicrosecond);

}  // namespace
