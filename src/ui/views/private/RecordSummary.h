#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/Table.h"

namespace mj {

// What the rounds of one private game add up to for each of its four places (a place is the
// index of an entry in a round's player list; only the first four count). The player of a place
// is its entry in the last round that has it.
struct RecordSummary {
  struct Place {
    pf::Table player;               // null when no round fills the place
    std::optional<long long> total;  // the sum of gold, none when no round fills the place
    int wonRounds = 0;               // rounds with gold 0 or more
  };
  static constexpr std::size_t kPlaces = 4;

  std::array<Place, kPlaces> places;
  // The total of the place whose entry carries the own uid; none when the player is in no entry.
  std::optional<long long> ownTotal;

  static RecordSummary of(const pf::Table& game, std::optional<std::int64_t> ownUid = std::nullopt);
  // A field written as the record holds it: a text as it is, a whole number in digits; `fallback`
  // when absent.
  static std::string fieldText(const pf::Table& table, const char* key, const std::string& fallback);
  // "%04d-%02d-%02d" of a time in the device's local time.
  static std::string dayText(std::int64_t time);
};

}  // namespace mj
