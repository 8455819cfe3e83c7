#include "platform/base/Random.h"

#include <utility>

namespace pf {

Random::Random(std::uint32_t seedValue) : engine_(seedValue) {}

int Random::next(int lo, int hi) {
  if (lo > hi) std::swap(lo, hi);
  const std::uint64_t span = std::uint64_t(std::int64_t(hi) - std::int64_t(lo)) + 1;
  // Rejection keeps every value equally likely; mt19937 draws are the same on every platform.
  const std::uint64_t draws = std::uint64_t(1) << 32;
  const std::uint64_t limit = draws - draws % span;
  std::uint64_t x = engine_();
  while (span < draws && x >= limit) x = engine_();
  return static_cast<int>(std::int64_t(lo) + std::int64_t(x % span));
}

double Random::nextDouble() {
  const std::uint64_t high = engine_() >> 5;  // 27 bits
  const std::uint64_t low = engine_() >> 6;   // 26 bits
  return double((high << 26) | low) / double(std::uint64_t(1) << 53);
}

void Random::seed(std::uint32_t seedValue) { engine_.seed(seedValue); }

namespace {
std::shared_ptr<Random>& current() {
  static std::shared_ptr<Random> source = std::make_shared<Random>();
  return source;
}
}  // namespace

Random& random() { return *current(); }

void setRandom(std::shared_ptr<Random> source) {
  current() = source ? std::move(source) : std::make_shared<Random>();
}

}  // namespace pf
