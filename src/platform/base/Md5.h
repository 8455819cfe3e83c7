#pragma once
#include <string>
#include <string_view>

namespace pf {

// MD5 digest of bytes, written as 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view data);

}  // namespace pf
