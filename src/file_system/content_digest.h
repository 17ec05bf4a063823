#pragma once

#include <QFuture>
#include <QString>
#include <memory>
#include <optional>

namespace zelvo {

// The digest by which a received body is compared with the sender's file: XXH3 with 128 bits.
// Not a cryptographic hash (a peer chooses its bytes anyway); it catches damage in transit and
// on disk, and at memory speed: SHA-256 without the CPU's SHA instructions (absent here) runs
// at a fraction of a veth link's rate.
//
// add() over a body in pieces gives the same text as ofFile() over the whole file. Texts are
// "xxh3-128:" + 32 lower-case hex digits. Not shared between threads.
class ContentDigest {
 public:
  static inline const QString kAlgorithm = QStringLiteral("xxh3-128");

  ContentDigest();
  ~ContentDigest();
  ContentDigest(const ContentDigest&) = delete;
  ContentDigest& operator=(const ContentDigest&) = delete;

  void add(const char* data, qint64 length);
  void reset();
  QString text() const;

  // The digest of a whole file, read in large pieces; nullopt when it cannot be read. Blocks.
  static std::optional<QString> ofFile(const QString& path);
  // The same on a pool thread, so the event loop goes on meanwhile.
  static QFuture<std::optional<QString>> ofFileInBackground(const QString& path);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zelvo
