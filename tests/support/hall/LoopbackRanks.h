#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/hall/LoopbackGameServer.h"

namespace testsupport {

// The game server's leaderboards on a loopback server: the ranked match's eight requests and its
// profile push, the arena season board's four requests and its own-rank push, and the
// leaderboard's player-detail request. Tests fill the public tables and read what was asked; a
// request of a name listed in `codes` is answered with that code alone.
//
// Ranked match: "rankmatch_get_info_config" gives `info`; "rankmatch_get_profile" `profile`;
// "rankmatch_get_model_list_config" `models`; "rankmatch_get_round_list_config" the `rounds` and
// `totals` of the asked model; "rankmatch_get_rank_config" the `tiers` of the asked configuration;
// "rankmatch_get_rank_list" the asked slice of the round's `places`, with hasMore while places lie
// beyond it; "rankmatch_sign_up" moves `profile` to the asked model and round with rank and score
// 0. Player details of both kinds come from `players` by uid.
//
// Arena board: "rankarena_info_config" gives `arenaTab`; "rankarena_season_info" `seasons` (a table
// with prevSeasons, currSeason, nextSeasons); "rankarena_season_award_list" the `arenaAwards` of the
// asked season; "rankarena_season_player_list" the asked slice of the season's `arenaRows`.
class LoopbackRanks {
 public:
  explicit LoopbackRanks(LoopbackGameServer& server);

  // Pushes the profile (or the given record) as "on_rankmatch_profile_update".
  void pushProfile();
  void pushProfile(const pf::Table& record);
  // The asker's arena points, which the running season's own value is (none: the table's value).
  void setArenaPointsOf(std::function<long long(std::int64_t uid)> pointsOf) { arenaPointsOf_ = std::move(pointsOf); }
  // Pushes "on_rankarena_season_self_rank_change".
  void pushArenaSelfRank(int seasonId, int rank, long long value);

  // A ready tournament: one model on hall 201 with three rounds on today's date, the middle one
  // running at `now` (device local time), its tiers, thirty places and a few player records.
  void fillSample(std::int64_t now);
  // The arena season board: its tab with a red point a day long, an ended season with the own award,
  // the running one and the next, each with its tiers and a few rows.
  void fillArenaSample(std::int64_t now);

  pf::Table info = pf::Table::object();
  pf::Table profile = pf::Table::object();
  pf::Table models = pf::Table::array();
  std::map<int, pf::Table> rounds;  // model id → list of round tables
  std::map<int, pf::Table> totals;  // model id → the total board's table
  std::map<std::string, pf::Table> tiers;  // configuration key → list of tier tables
  std::map<int, std::vector<pf::Table>> places;  // round id → places from rank 1
  std::map<std::int64_t, pf::Table> players;  // uid → full player record
  pf::Table arenaTab;  // null: the answer carries no config
  pf::Table seasons = pf::Table::object();
  std::map<int, pf::Table> arenaAwards;  // season id → list of tier tables
  std::map<int, std::vector<pf::Table>> arenaRows;  // season id → rows from rank 1
  std::map<std::string, int> codes;

 private:
  void answerWith(const std::string& name, std::function<pf::Table(const LoopbackGameServer::Received&)> answer);
  static pf::Table slice(const std::vector<pf::Table>& rows, int start, int end, const char* listName);
  pf::Table detailOf(const LoopbackGameServer::Received& request) const;

  LoopbackGameServer& server_;
  std::function<long long(std::int64_t uid)> arenaPointsOf_;
};

}  // namespace testsupport
