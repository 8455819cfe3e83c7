#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace pf {

// XXTEA (corrected block TEA) over little-endian 32-bit words. The key is taken as 16 bytes,
// zero-padded or cut.
//
// Stored form: the clear text padded with zero bytes to a whole number of words, followed by one word
// holding the clear text's length in bytes, all enciphered as one block. The cipher text is therefore
// 4 * (ceil(len / 4) + 1) bytes and never shorter than 8 (the empty text is one zero word plus its
// length). This form is on disk in every state file: it must not change.
std::optional<std::string> xxteaEncrypt(std::string_view data, std::string_view key);

// Returns nothing (and logs one line) when the data is not a whole number of words, is shorter than
// 8 bytes, or the stored length or padding does not fit — which is how a wrong key shows.
std::optional<std::string> xxteaDecrypt(std::string_view data, std::string_view key);

}  // namespace pf
