#include "file_system/content_digest.h"

#include <QFile>
#include <QPromise>
#include <QThreadPool>
#include <algorithm>

#include <xxhash.h>

namespace zelvo {

struct ContentDigest::State {
  XXH3_state_t* xxh = XXH3_createState();
  ~State() { XXH3_freeState(xxh); }
};

ContentDigest::ContentDigest() : state_(std::make_unique<State>()) { reset(); }

ContentDigest::~ContentDigest() = default;

void ContentDigest::reset() { XXH3_128bits_reset(state_->xxh); }

void ContentDigest::add(const char* data, qint64 length) {
  if (length > 0) XXH3_128bits_update(state_->xxh, data, static_cast<size_t>(length));
}

QString ContentDigest::text() const {
  const XXH128_hash_t hash = XXH3_128bits_digest(state_->xxh);
  XXH128_canonical_t canonical;
  XXH128_canonicalFromHash(&canonical, hash);
  const QByteArray bytes(reinterpret_cast<const char*>(canonical.digest), sizeof(canonical.digest));
  return kAlgorithm + QLatin1Char(':') + QString::fromLatin1(bytes.toHex());
}

std::optional<QString> ContentDigest::ofFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return std::nullopt;
  ContentDigest digest;
  // Hashed where the page cache holds it, a window at a time: no copy into a buffer of ours,
  // which on a machine whose cores the transfer keeps busy is half of what hashing costs.
  constexpr qint64 kWindow = 8 * 1024 * 1024;  // what it adds to the resident size
  const qint64 size = file.size();
  qint64 at = 0;
  while (at < size) {
    const qint64 length = std::min(kWindow, size - at);
    uchar* mapped = file.map(at, length);
    if (!mapped) break;
    digest.add(reinterpret_cast<const char*>(mapped), length);
    file.unmap(mapped);
    at += length;
  }
  if (at < size) {
    // Not mappable (a pipe, some file systems): read it, in pieces that stay in the cache.
    if (!file.seek(at)) return std::nullopt;
    QByteArray buffer(256 * 1024, Qt::Uninitialized);
    for (;;) {
      const qint64 n = file.read(buffer.data(), buffer.size());
      if (n < 0) return std::nullopt;
      if (n == 0) break;
      digest.add(buffer.constData(), n);
    }
  }
  return digest.text();
}

QFuture<std::optional<QString>> ContentDigest::ofFileInBackground(const QString& path) {
  auto promise = std::make_shared<QPromise<std::optional<QString>>>();
  QFuture<std::optional<QString>> future = promise->future();
  promise->start();
  QThreadPool::globalInstance()->start([promise, path] {
    promise->addResult(ofFile(path));
    promise->finish();
  });
  return future;
}

}  // namespace zelvo
