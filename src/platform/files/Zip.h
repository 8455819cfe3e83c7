#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace pf {

// One zlib stream (RFC 1950) in memory: the compressed file lists of the hot update.
class Zip {
 public:
  // The inflated bytes; nothing when the input is not one whole, valid stream or would inflate past
  // `maxBytes`.
  static std::optional<std::string> unzip(std::string_view data, std::size_t maxBytes = 64u << 20);
  // One finished stream of the bytes; nothing when zlib cannot make it.
  static std::optional<std::string> dozip(std::string_view data);
};

}  // namespace pf
