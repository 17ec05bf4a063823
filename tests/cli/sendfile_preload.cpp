// A test aid, preloaded into a sending zelvo-cli, for what sendfile(2) sends:
// - ZELVO_FLIP_BODIES: that many file bodies leave with one bit flipped in their
//   first piece, as a faulty link or disk would deliver them;
// - ZELVO_PACE_MIB_PER_S: bodies leave at most that fast, so a test can interrupt a transfer
//   half-way however fast the machine is.
#include <dlfcn.h>
#include <sys/sendfile.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<int> flipped{0};

int limit() {
  const char* value = std::getenv("ZELVO_FLIP_BODIES");
  return value ? std::atoi(value) : 0;
}

long pace() {
  static const long mebibytesPerSecond = [] {
    const char* value = std::getenv("ZELVO_PACE_MIB_PER_S");
    return value ? std::atol(value) : 0L;
  }();
  return mebibytesPerSecond;
}

// A call sends at most 1 MiB and first waits as long as that takes at the pace.
size_t paced(size_t count) {
  const long rate = pace();
  if (rate <= 0) return count;
  constexpr size_t kPiece = 1 << 20;
  const timespec wait{0, 1'000'000'000L / rate};
  ::nanosleep(&wait, nullptr);
  return count < kPiece ? count : kPiece;
}

// The first piece of a body through our own buffer, one bit changed.
ssize_t sendDamaged(int out, int in, off_t* offset, size_t count) {
  char buffer[64 * 1024];
  const size_t wanted = count < sizeof buffer ? count : sizeof buffer;
  const ssize_t got = ::pread(in, buffer, wanted, *offset);
  if (got <= 0) return got;
  buffer[got / 2] = static_cast<char>(buffer[got / 2] ^ 0x20);
  const ssize_t put = ::write(out, buffer, static_cast<size_t>(got));
  if (put > 0) *offset += put;
  return put;
}

template <class Offset>
ssize_t maybeDamage(const char* name, int out, int in, Offset* offset, size_t count) {
  if (offset && *offset == 0 && count >= 4096) {
    const int before = flipped.fetch_add(1);
    if (before < limit()) {
      off_t position = 0;
      const ssize_t put = sendDamaged(out, in, &position, count);
      if (put > 0) {
        *offset = position;
        return put;
      }
    }
    flipped.fetch_sub(1);  // not sent: the retry is still the first piece
  }
  using Real = ssize_t (*)(int, int, Offset*, size_t);
  static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, name));
  return real(out, in, offset, paced(count));
}

}  // namespace

extern "C" ssize_t sendfile(int out, int in, off_t* offset, size_t count) {
  return maybeDamage("sendfile", out, in, offset, count);
}

extern "C" ssize_t sendfile64(int out, int in, off64_t* offset, size_t count) {
  return maybeDamage("sendfile64", out, in, offset, count);
}
