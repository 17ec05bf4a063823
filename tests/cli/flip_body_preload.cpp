// A test aid, preloaded into a sending zelvo-cli: the first ZELVO_FLIP_BODIES file bodies
// (default 1) that it starts to send with sendfile(2) leave with one bit flipped, as a faulty
// link or disk would deliver them. Nothing else changes.
#include <dlfcn.h>
#include <sys/sendfile.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<int> flipped{0};

int limit() {
  const char* value = std::getenv("ZELVO_FLIP_BODIES");
  return value ? std::atoi(value) : 1;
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
  return real(out, in, offset, count);
}

}  // namespace

extern "C" ssize_t sendfile(int out, int in, off_t* offset, size_t count) {
  return maybeDamage("sendfile", out, in, offset, count);
}

extern "C" ssize_t sendfile64(int out, int in, off64_t* offset, size_t count) {
  return maybeDamage("sendfile64", out, in, offset, count);
}
