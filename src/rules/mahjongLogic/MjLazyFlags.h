#pragma once
#include <cstdint>

namespace mj {

// Yes/no answers of a rules object, each computed on its first request and kept (bit n holds
// answer n; up to 32 answers).
class MjLazyFlags {
 public:
  template <class Compute>
  bool get(unsigned bit, Compute&& compute) const {
    const std::uint32_t mask = std::uint32_t{1} << bit;
    if (!(known_ & mask)) {
      known_ |= mask;
      if (compute()) answers_ |= mask;
    }
    return (answers_ & mask) != 0;
  }

 private:
  mutable std::uint32_t known_ = 0;
  mutable std::uint32_t answers_ = 0;
};

}  // namespace mj
