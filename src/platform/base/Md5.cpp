/*
 * Computes MD5 through OpenSSL's EVP interface, either over bytes in memory or over a file fed in
 * piece by piece. Both ways set up a context, update it and finish in finalDigest, whose raw bytes
 * hexOf turns into text. The context is owned by a unique_ptr, so every early return frees it. An
 * empty raw digest signals failure.
 */
#include "platform/base/Md5.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace pf {
namespace {

using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

std::string hexOf(const std::string& raw) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  out.reserve(raw.size() * 2);
  // Reading as unsigned keeps bytes from 0x80 up positive, so byte >> 4 stays between 0 and 15.
  for (unsigned char byte : raw) {
    out.push_back(hex[byte >> 4]);
    out.push_back(hex[byte & 0x0f]);
  }
  return out;
}

std::string finalDigest(EVP_MD_CTX* ctx) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(ctx, digest, &length) != 1) return {};
  // The length is passed because a digest may contain zero bytes.
  return std::string(reinterpret_cast<const char*>(digest), length);
}

}  // namespace

std::string md5Raw(std::string_view data) {
  Context ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1) {
    return {};
  }
  return finalDigest(ctx.get());
}

std::string md5Hex(std::string_view data) { return hexOf(md5Raw(data)); }

std::optional<std::string> md5HexOfFile(const std::string& path) {
  Context ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) return std::nullopt;
  std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return std::nullopt;
  std::vector<char> piece(1 << 20);
  std::size_t n = 0;
  while ((n = std::fread(piece.data(), 1, piece.size(), file.get())) > 0) {
    if (EVP_DigestUpdate(ctx.get(), piece.data(), n) != 1) return std::nullopt;
  }
  // fread returns 0 at the end and on an error alike; without this check a partly read file would
  // get a digest.
  if (std::ferror(file.get())) return std::nullopt;
  const std::string raw = finalDigest(ctx.get());
  if (raw.empty()) return std::nullopt;
  return hexOf(raw);
}

}  // namespace pf
