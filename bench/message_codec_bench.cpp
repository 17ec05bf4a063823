// Cost of one control message on the wire, both ways: toJson → frame → reader → decode →
// fromJson. Each message kind is one case built on codecRoundTrip; add a case by giving it the
// map to send and the reader that must accept it.
#include <benchmark/benchmark.h>

#include <QLoggingCategory>
#include <functional>

#include "transfer/message/list_reader.h"
#include "transfer/message/socket_message_packet.h"
#include "transfer/message/user_presence_message.h"

namespace {

using namespace zelvo;

void codecRoundTrip(benchmark::State& state, const std::function<Json()>& encode,
                    const std::function<bool(const Json&)>& readBack) {
  QLoggingCategory::setFilterRules(QStringLiteral("zelvo.message.debug=false"));
  ListReader reader;  // long-lived, as on a connection
  std::int64_t bytes = 0;
  for (auto _ : state) {
    Json map = encode();
    const QByteArray frame = SocketMessagePacket::packetData(map);
    bytes += frame.size();
    reader.read(frame);
    auto packet = reader.next();
    auto decoded = packet ? packet->decode() : std::nullopt;
    if (!decoded || !readBack(*decoded)) {
      state.SkipWithError("message did not read back");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(bytes);
}

void BM_UserPresence(benchmark::State& state) {
  UserPresenceFields f;
  f.ip = QStringLiteral("192.168.1.5");
  f.osType = QStringLiteral("windows");
  f.status = UserStatus::SEND;
  f.screenHeight = 1080;
  f.nickname = QStringLiteral("Desktop PC");
  f.userIcon = 3;
  f.appId = QStringLiteral("com.corvane.velmora.windows");
  f.forceResponse = true;
  f.screenWidth = 1920;
  f.osVer = 10;
  f.releaseChannel = QStringLiteral("release");
  f.port = QStringLiteral("40123");
  f.deviceModel = QStringLiteral("pc");
  f.appVer = 120;
  f.features = controlConnectionFeatures();
  f.userName = QStringLiteral("Desktop PC");
  const UserPresenceMessage message(QStringLiteral("5E0C9A4A-1D2B-11EF-9C41-0242AC120002"),
                                    QString(), f);
  codecRoundTrip(
      state, [&] { return message.toJson(); },
      [](const Json& map) { return UserPresenceMessage::fromJson(map).has_value(); });
}
BENCHMARK(BM_UserPresence)->Unit(benchmark::kMicrosecond);

}  // namespace
