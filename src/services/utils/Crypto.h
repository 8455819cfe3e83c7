#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace mj {

// The cipher pair of the state files over the platform's XXTEA; the key is handed over as its bytes.
class Crypto {
 public:
  static std::optional<std::string> encryptXXTEA(std::string_view text, std::string_view key);
  // None when deciphering fails.
  static std::optional<std::string> decryptXXTEA(std::string_view bytes, std::string_view key);
};

}  // namespace mj
