#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace pf {

// MD5 digest of bytes as its 16 raw bytes ("" only if the digest cannot be computed).
std::string md5Raw(std::string_view data);

// MD5 digest of bytes, written as 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view data);

// MD5 digest of a file's bytes, read in pieces so that a file of any size takes little memory, as 32
// lower-case hexadecimal digits; nothing when the file cannot be opened or read to its end.
std::optional<std::string> md5HexOfFile(const std::string& path);

}  // namespace pf
