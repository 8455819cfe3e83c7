#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Large amounts written with the units 万, 千万 and 亿, as plain text or as rich-label markup of
// digit images. In image code texts the units are "w" (万), "qw" (千万) and "y" (亿).
namespace mj {

// One image tag per character of the code text: digits, "q", "w", "y", "+", "-" and "x";
// other characters (a decimal point) are left out.
std::string formatNumberStr(const std::string& code, const std::string& prefix, double scale = 1);

// Short form: 亿 from 10^8 (with a 千万 digit below 10^11), 万 from 10^5.
std::string richWithNumer(std::optional<std::int64_t> amount, const std::string& prefix,
                          bool withSign = false, double scale = 1);

// Settlement change: as richWithNumer on the absolute value with 万 from 10^6; with the sign
// flag the first part always carries "+" or "-".
std::string settleWithNumer(std::optional<std::int64_t> amount, const std::string& prefix,
                            bool withSign = false, double scale = 1);

// Plain text with 亿 and 千万 only: 150000000 gives "1亿5千万".
std::string stringWithNumer(std::optional<std::int64_t> amount);

}  // namespace mj
