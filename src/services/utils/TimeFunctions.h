#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Dates in the device's local time zone and remaining-time texts.
namespace mj {

// "%04d-%02d-%02d %02d:%02d" of the time in the device's local time zone.
std::string dateString(std::int64_t time = 0);

// The time (local zone, seconds 0) of a text in the form dateString writes; nothing (and a log
// line) for a text that is not 16 bytes long or whose fields are not decimal numbers.
std::optional<std::int64_t> dateStringToTimestamp(const std::string& text);

// Remaining time until `end` as "%d天%d时", "%d时%d分", "%d分%d秒" or "%d秒"; `now` defaults to
// the server time.
std::string getRemainTime(std::optional<std::int64_t> end, std::optional<std::int64_t> now = std::nullopt);

}  // namespace mj
