/*
 * Fills buffers with random bytes from getrandom and turns to the random device when that call
 * fails. Both paths loop, since one call may deliver fewer bytes than asked or be interrupted by a
 * signal, and the process aborts if neither can finish.
 */
#include "engine/core/Entropy.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {

// Where getrandom is refused (an old kernel, a filter), the device gives the same pool.
bool ReadUrandom(unsigned char* p, size_t n) {
  const int fd = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  while (n > 0) {
    const ssize_t got = read(fd, p, n);
    if (got < 0 && errno == EINTR) continue;
    // End of file or a real error leaves n above zero, which the return below reports as failure.
    if (got <= 0) break;
    p += got;
    n -= size_t(got);
  }
  close(fd);
  return n == 0;
}

}  // namespace

void FillFromEntropy(void* out, size_t n) {
  auto* p = static_cast<unsigned char*>(out);
  while (n > 0) {
    const ssize_t got = getrandom(p, n, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      // p and n have already moved past the bytes received, so the device fills just the rest.
      if (ReadUrandom(p, n)) return;
      std::fprintf(stderr, "cornershop: the system gives no entropy; stopping rather than repeat ids\n");
      std::abort();
    }
    p += got;
    n -= size_t(got);
  }
}

uint64_t EntropyBits() {
  uint64_t v = 0;
  FillFromEntropy(&v, sizeof v);
  return v;
}

}  // namespace eng
