#pragma once
#include <string>
#include <string_view>

namespace mj {

// MD5 digest of the text's bytes as 32 lower-case hexadecimal digits.
std::string md5(std::string_view text);

}  // namespace mj
