#pragma once
#include <string>
#include <string_view>

namespace pf {

// MD5 digest of bytes as its 16 raw bytes ("" only if the digest cannot be computed).
std::string md5Raw(std::string_view data);

// MD5 digest of bytes, written as 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view data);

}  // namespace pf
