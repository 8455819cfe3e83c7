/*
 * Serves ranked-match and arena leaderboard requests straight from the object's public tables, so
 * a test changes an answer by changing a table, even between two requests. The constructor
 * registers an answerer for each request name through one wrapper, which first looks for a forced
 * code. Lists by rank go through a shared slicing step, and both player-detail requests through
 * one lookup. The sample fillers write linked tables, whose ids have to agree for a client to get
 * from a model to its rounds, tiers and places.
 */
#include "support/hall/LoopbackRanks.h"

#include <ctime>

#include "platform/base/TableReader.h"

namespace testsupport {

namespace {

int intOf(const LoopbackGameServer::Received& request, const char* key) {
  return pf::TableReader::fieldOr(request.record, key, 0);
}

// Looking up an unknown key with [] in the maps leaves a null table there; the client then gets an
// empty list instead of null.
pf::Table orEmptyList(const pf::Table& list) { return list.is_null() ? pf::Table::array() : list; }

// Uses the time zone of the machine running the test, so the text for the same second differs
// between zones.
std::string localDate(std::int64_t time) {
  const std::time_t at = static_cast<std::time_t>(time);
  std::tm local{};
  localtime_r(&at, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

std::string localClock(std::int64_t time) {
  const std::time_t at = static_cast<std::time_t>(time);
  std::tm local{};
  localtime_r(&at, &local);
  char text[16];
  std::strftime(text, sizeof text, "%H:%M:%S", &local);
  return text;
}

std::string localStamp(std::int64_t time) { return localDate(time) + " " + localClock(time); }

}  // namespace

// The answerers hold this object's address, so it must stay alive and in place for as long as the
// server may call them.
LoopbackRanks::LoopbackRanks(LoopbackGameServer& server) : server_(server) {
  answerWith("rankmatch_get_info_config", [this](const auto&) { return pf::Table{{"code", 200}, {"data", info}}; });
  answerWith("rankmatch_get_profile", [this](const auto&) { return pf::Table{{"code", 200}, {"data", profile}}; });
  answerWith("rankmatch_get_model_list_config", [this](const auto&) { return pf::Table{{"code", 200}, {"list", models}}; });
  answerWith("rankmatch_get_round_list_config", [this](const LoopbackGameServer::Received& r) {
    const int model = intOf(r, "modelId");
    pf::Table answer{{"code", 200}, {"list", orEmptyList(rounds[model])}};
    // Checked with count first, so that a model without a total board gets no "total" field and no
    // empty entry is made for it.
    if (totals.count(model)) answer["total"] = totals[model];
    return answer;
  });
  answerWith("rankmatch_get_rank_config", [this](const LoopbackGameServer::Received& r) {
    const std::string key = pf::TableReader::fieldOr(r.record, "config", std::string());
    return pf::Table{{"code", 200}, {"list", orEmptyList(tiers[key])}};
  });
  answerWith("rankmatch_get_rank_list", [this](const LoopbackGameServer::Received& r) {
    return slice(places[intOf(r, "roundId")], intOf(r, "startRank"), intOf(r, "endRank"), "list");
  });
  // There is one profile for all askers, so a sign-up by any player replaces it whole. The ids are
  // stored as sent, without looking them up in the tables; a missing one becomes 0.
  answerWith("rankmatch_sign_up", [this](const LoopbackGameServer::Received& r) {
    profile = pf::Table{{"id", intOf(r, "id")}, {"modelId", intOf(r, "modelId")}, {"roundId", intOf(r, "roundId")},
                        {"rank", 0},            {"value", 0}};
    return pf::Table{{"code", 200}};
  });
  answerWith("rankmatch_get_player_detail", [this](const LoopbackGameServer::Received& r) { return detailOf(r); });
  answerWith("rank_get_player_detail", [this](const LoopbackGameServer::Received& r) { return detailOf(r); });
  answerWith("rankarena_info_config", [this](const auto&) {
    pf::Table answer{{"code", 200}};
    if (!arenaTab.is_null()) answer["config"] = arenaTab;
    return answer;
  });
  answerWith("rankarena_season_info", [this](const LoopbackGameServer::Received& r) {
    // Works on a copy: the code and the asker's own points go into this answer only, and the
    // public table keeps its value for the next asker.
    pf::Table answer = seasons;
    answer["code"] = 200;
    // The season counts the points the player's arena level stands on.
    if (arenaPointsOf_ && r.uid && answer.contains("currSeason") && answer["currSeason"].is_object()) {
      answer["currSeason"]["value"] = arenaPointsOf_(*r.uid);
    }
    return answer;
  });
  answerWith("rankarena_season_award_list", [this](const LoopbackGameServer::Received& r) {
    return pf::Table{{"code", 200}, {"awards", orEmptyList(arenaAwards[intOf(r, "seasonId")])}};
  });
  answerWith("rankarena_season_player_list", [this](const LoopbackGameServer::Received& r) {
    return slice(arenaRows[intOf(r, "seasonId")], intOf(r, "startRank"), intOf(r, "endRank"), "players");
  });
}

void LoopbackRanks::answerWith(const std::string& name,
                               std::function<pf::Table(const LoopbackGameServer::Received&)> answer) {
  server_.setAnswerer(name, [this, name, answer](const LoopbackGameServer::Received& r) {
    // The code is looked up at each request, so a test can add or remove one at any time. A forced
    // code skips the answerer altogether: a refused sign-up leaves the profile as it was.
    const auto code = codes.find(name);
    return code == codes.end() ? answer(r) : pf::Table{{"code", code->second}};
  });
}

pf::Table LoopbackRanks::slice(const std::vector<pf::Table>& rows, int start, int end, const char* listName) {
  pf::Table list = pf::Table::array();
  // Ranks count from 1 and both ends are included, so rank r is row r - 1. A start of 0 or less
  // begins at rank 1, and an end past the last row stops there. With 30 rows, 11 to 20 gives ten
  // rows and hasMore true; 21 to 30 gives ten and hasMore false.
  for (int rank = std::max(start, 1); rank <= end && rank <= static_cast<int>(rows.size()); ++rank) {
    list.push_back(rows[static_cast<std::size_t>(rank - 1)]);
  }
  return pf::Table{{"code", 200}, {listName, list}, {"hasMore", end < static_cast<int>(rows.size())}};
}

pf::Table LoopbackRanks::detailOf(const LoopbackGameServer::Received& request) const {
  // Uses find, not [], so asking for an unknown uid answers 404 and adds no record.
  const auto found = players.find(pf::TableReader::fieldOr(request.record, "uid", std::int64_t{0}));
  if (found == players.end()) return pf::Table{{"code", 404}};
  pf::Table answer = found->second;
  answer["code"] = 200;
  return answer;
}

void LoopbackRanks::pushProfile() { pushProfile(profile); }

void LoopbackRanks::pushProfile(const pf::Table& record) { server_.push("on_rankmatch_profile_update", record); }

void LoopbackRanks::pushArenaSelfRank(int seasonId, int rank, long long value) {
  server_.push("on_rankarena_season_self_rank_change", {{"seasonId", seasonId}, {"rank", rank}, {"value", value}});
}

void LoopbackRanks::fillSample(std::int64_t now) {
  const std::string today = localDate(now);
  info = {{"id", 1},
          {"name", "每周话费赛"},
          {"icon", "icon_yhf_home_btn.png"},
          {"titleIcon", "icon_yhf_subpage_fonts.png"},
          {"rule", "每轮按积分排名，前十名获得话费卡。"},
          {"showStartTime", localDate(now - 7 * 86400)},
          {"showEndTime", localDate(now + 7 * 86400)},
          {"tableBehindTop", "报名参加话费赛"},
          {"tableBehindBottom", "赢取话费大奖"}};
  // The model id 101 is the key under which the rounds and the total board are stored below.
  models = pf::Table::array({{{"id", 101}, {"seq", 1}, {"title", "国标麻将"}, {"subTitle", "话费赛"},
                              {"desc", "每局积分累计"}, {"rule", "按积分排名"}, {"hallIds", {201, 202}}, {"config", "m101"}}});
  const std::int64_t hour = 3600;
  pf::Table list = pf::Table::array();
  // With one hour per round and two for the middle one, the rounds run from now - 3h to now - 2h,
  // from now - 1h to now + 1h, and from now + 2h to now + 3h. Just the second covers now.
  const std::int64_t starts[] = {now - 3 * hour, now - hour, now + 2 * hour};
  for (int i = 0; i < 3; ++i) {
    const std::int64_t start = starts[i];
    list.push_back({{"id", 1010701 + i},
                    {"date", today},
                    {"startTime", localClock(start)},
                    {"endTime", localClock(start + hour + (i == 1 ? hour : 0))},
                    {"title", "第" + std::to_string(i + 1) + "轮"},
                    {"valueFormat", "积分%s"},
                    {"config", "r1"}});
  }
  rounds[101] = list;
  totals[101] = {{"id", 1010700}, {"title", "总榜"}, {"valueFormat", "积分%s"}, {"config", "r1"}};
  // The key matches the "config" of the three rounds and the total board, so all four share these
  // tiers.
  tiers["r1"] = pf::Table::array({{{"min", 1}, {"max", 1}, {"awardIcon", "icon_huafei_50.png"}, {"items", {{{"id", 7301}, {"count", 1}}}}},
                                  {{"min", 2}, {"max", 10}, {"awardIcon", "icon_huafei_10.png"}, {"items", {{{"id", 7302}, {"count", 1}}}}},
                                  {{"min", 11}, {"max", -1}}});
  // Starts at 1010700, the total board's id, so that board can be asked for its places like the
  // three rounds.
  for (int round = 1010700; round <= 1010703; ++round) {
    std::vector<pf::Table>& rows = places[round];
    // Cleared first, so filling again does not append a second set of thirty places.
    rows.clear();
    for (int rank = 1; rank <= 30; ++rank) {
      const std::int64_t uid = 90000 + rank;
      // Scores fall with rank, from 4900 at rank 1 to 2000 at rank 30, which keeps the rows in the
      // order that slicing relies on.
      rows.push_back({{"rank", rank}, {"value", 5000 - rank * 100}, {"uid", uid}, {"nickname", "玩家" + std::to_string(rank)},
                      {"sex", rank % 2}, {"lv", 10 + rank}, {"city", "成都"}, {"vipLevel", rank % 4}});
      // The uids 90001 to 90030 are the same in every round, so later passes write the same
      // records again.
      players[uid] = {{"uid", uid}, {"nickname", "玩家" + std::to_string(rank)}, {"sex", rank % 2}, {"lv", 10 + rank},
                      {"city", "成都"}, {"vipLevel", rank % 4}};
    }
  }
}

void LoopbackRanks::fillArenaSample(std::int64_t now) {
  constexpr std::int64_t kDay = 86400;
  constexpr int kEnded = 1, kRunning = 2, kNext = 3;
  arenaTab = {{"id", 50},           {"seq", 0}, {"title", "竞技场"}, {"subTitle", "赛季榜"}, {"desc", "赛季积分排名"},
              {"redPointContent", "新"}, {"redPointShowTime", kDay}};
  // Takes its start and end as seconds relative to now. The shared fields are laid over the extra
  // ones, which carry what differs by season, such as the own rank and score.
  const auto season = [now](int id, std::int64_t from, std::int64_t to, pf::Table extra) {
    extra.update(pf::Table{{"id", id},
                           {"name", "第" + std::to_string(id) + "赛季"},
                           {"showStartTime", localStamp(now + from)},
                           {"showEndTime", localStamp(now + to)},
                           {"awardConfig", "a" + std::to_string(id)},
                           {"rankCount", 10}});
    return extra;
  };
  // The ended season closed a day ago, the running one began half a day ago and has six days left,
  // and the next opens a day after that.
  seasons = {{"prevSeasons", {season(kEnded, -20 * kDay, -kDay, {{"rank", 2}, {"value", 800}, {"hasAward", true}})}},
             {"currSeason", season(kRunning, -kDay / 2, 6 * kDay, {{"rank", 7}, {"value", 900}})},
             {"nextSeasons", {season(kNext, 7 * kDay, 30 * kDay, {})}}};
  // The next season gets neither awards nor rows, so its requests answer with empty lists unless a
  // test fills them.
  for (int id : {kEnded, kRunning}) {
    arenaAwards[id] = pf::Table::array({{{"min", 1}, {"max", 1}, {"items", {{{"id", 7301}, {"count", 1}}}}},
                                        {{"min", 2}, {"max", 10}, {"items", {{{"id", 7302}, {"count", 1}}}}}});
    std::vector<pf::Table>& rows = arenaRows[id];
    rows.clear();
    // Twelve rows against a rankCount of 10. Their uids, 80001 to 80012, are not put into the
    // player records, so a detail request for one answers 404 unless a test adds it.
    for (int rank = 1; rank <= 12; ++rank) {
      rows.push_back({{"rank", rank}, {"value", 1000 - rank * 10}, {"uid", 80000 + rank}, {"nickname", "选手" + std::to_string(rank)}});
    }
  }
}

}  // namespace testsupport
