// Throughput of the frame reader: one large body arriving in 4 KiB reads, and many small frames
// arriving in reads cut at random points. Each case runs at two sizes; equal rates at both show
// that the cost is linear in the bytes fed.
#include <benchmark/benchmark.h>

#include <QLoggingCategory>
#include <random>
#include <vector>

#include "transfer/message/list_reader.h"

namespace {

using zelvo::ListReader;

// The per-frame debug line would measure the console, not the reader.
void quietReader() {
  QLoggingCategory::setFilterRules(QStringLiteral("zelvo.message.debug=false"));
}

QByteArray frame(const QByteArray& body) {
  QByteArray out(6, '\0');
  out[0] = 1;
  out[1] = 1;
  const auto length = static_cast<std::uint32_t>(body.size());
  for (int i = 0; i < 4; ++i) out[2 + i] = static_cast<char>(length >> (8 * i));
  return out + body;
}

void BM_LargeBodyIn4KiBReads(benchmark::State& state) {
  quietReader();
  const qsizetype bodyLength = state.range(0) << 20;
  const QByteArray stream = frame(QByteArray(bodyLength, 'x'));
  const QByteArrayView view(stream);
  constexpr qsizetype kRead = 4096;
  for (auto _ : state) {
    ListReader reader;
    for (qsizetype pos = 0; pos < view.size(); pos += kRead) {
      reader.read(view.sliced(pos, std::min(kRead, view.size() - pos)));
    }
    auto packet = reader.next();
    if (!packet || packet->data.size() != bodyLength) state.SkipWithError("body not delivered");
    benchmark::DoNotOptimize(packet);
  }
  state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(BM_LargeBodyIn4KiBReads)->ArgName("MiB")->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

void BM_SmallFramesInRandomCuts(benchmark::State& state) {
  quietReader();
  const auto frames = static_cast<int>(state.range(0));
  std::mt19937 rng(7);
  QByteArray stream;
  for (int i = 0; i < frames; ++i) {
    // Presence-sized JSON bodies, with a keep-alive now and then.
    if (i % 10 == 0) {
      stream += QByteArray("\x01\x00\x00\x00\x00\x00", 6);
      continue;
    }
    QByteArray body = "{\"msg_type\":\"content_items\",\"pad\":\"";
    body += QByteArray(std::uniform_int_distribution(20, 600)(rng), 'p');
    body += "\"}";
    stream += frame(body);
  }
  // Socket reads of 1 byte to 8 KiB.
  std::vector<qsizetype> cuts;
  for (qsizetype pos = 0; pos < stream.size();) {
    const qsizetype cut =
        std::min<qsizetype>(std::uniform_int_distribution(1, 8192)(rng), stream.size() - pos);
    cuts.push_back(cut);
    pos += cut;
  }
  const QByteArrayView view(stream);
  for (auto _ : state) {
    ListReader reader;
    qsizetype pos = 0;
    std::int64_t delivered = 0;
    for (qsizetype cut : cuts) {
      reader.read(view.sliced(pos, cut));
      pos += cut;
      while (auto packet = reader.next()) {
        benchmark::DoNotOptimize(packet->data.constData());
        ++delivered;
      }
    }
    if (delivered != frames) state.SkipWithError("frames lost");
  }
  state.SetItemsProcessed(state.iterations() * frames);
  state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(BM_SmallFramesInRandomCuts)
    ->ArgName("frames")
    ->Arg(100000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
