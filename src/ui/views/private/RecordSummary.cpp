/*
 * Adds up the gold of a private game's rounds for each place and turns record fields and times
 * into display text. The totals are built in one pass over the rounds, and the own total is picked
 * from the finished places afterwards.
 */
#include "ui/views/private/RecordSummary.h"

#include <cstdio>
#include <ctime>

#include "platform/base/TableReader.h"

namespace mj {

RecordSummary RecordSummary::of(const pf::Table& game, std::optional<std::int64_t> ownUid) {
  RecordSummary summary;
  const pf::Table& rounds = pf::TableReader::field(game, "roundList");
  if (!rounds.is_array()) return summary;
  for (const pf::Table& round : rounds) {
    const pf::Table& players = pf::TableReader::field(round, "playerList");
    if (!players.is_array()) continue;
    for (std::size_t index = 0; index < players.size() && index < kPlaces; ++index) {
      const pf::Table& entry = players[index];
      if (!entry.is_object()) continue;
      Place& place = summary.places[index];
      // An entry without gold adds 0 and still counts as a won round.
      const long long gold = pf::TableReader::fieldOr<long long>(entry, "gold", 0);
      place.player = entry;
      // The first entry turns the total from none into a number, so a place that sums to 0 differs
      // from an unfilled one.
      place.total = place.total.value_or(0) + gold;
      if (gold >= 0) ++place.wonRounds;
    }
  }
  if (!ownUid) return summary;
  for (const Place& place : summary.places) {
    if (place.total && pf::TableReader::fieldAs<std::int64_t>(place.player, "uid") == ownUid) summary.ownTotal = place.total;
  }
  return summary;
}

std::string RecordSummary::fieldText(const pf::Table& table, const char* key, const std::string& fallback) {
  const pf::Table& value = pf::TableReader::field(table, key);
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  // The cast cuts the fraction toward zero: 2.9 gives "2" and -2.9 gives "-2".
  if (value.is_number()) return std::to_string(static_cast<long long>(value.get<double>()));
  return fallback;
}

std::string RecordSummary::dayText(std::int64_t time) {
  const std::time_t seconds = static_cast<std::time_t>(time);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  // tm_year counts from 1900 and tm_mon from 0, hence the two offsets.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return text;
}

}  // namespace mj
