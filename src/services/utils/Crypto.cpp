/*
 * Hands text and key to the platform's XXTEA as strings of explicit length, so zero bytes in
 * ciphered data survive.
 */
#include "services/utils/Crypto.h"

#include "platform/base/Xxtea.h"

namespace mj {

std::optional<std::string> Crypto::encryptXXTEA(std::string_view text, std::string_view key) {
  return pf::xxteaEncrypt(std::string(text), std::string(key));
}

std::optional<std::string> Crypto::decryptXXTEA(std::string_view bytes, std::string_view key) {
  return pf::xxteaDecrypt(std::string(bytes), std::string(key));
}

}  // namespace mj
