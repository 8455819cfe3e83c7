#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/views/arena/ArenaViewFixture.h"

namespace testsupport {

// Standings records as the arena manager builds them: four members per table row (the player's
// team-mate first), the totals by column and the all-done flag.
class StandingsFixture : public ArenaViewFixture {
 protected:
  static constexpr int kOwn = 78;

  void SetUp() override {
    ArenaViewFixture::SetUp();
    mj::VKData()[mj::kUid] = kOwn;
  }

  struct Member {
    int uid;
    long long deltaGold = 0;
    long long point = 1200;
    long long addPoint = 0;
    long long equipGold = 0;
  };
  static pf::Table member(const Member& m) {
    return {{"uid", m.uid},           {"nickname", "player" + std::to_string(m.uid)},
            {"sex", m.uid % 2},       {"deltaGold", m.deltaGold},
            {"arenaPoint", m.point},  {"addArenaPoint", m.addPoint},
            {"equipAddGold", m.equipGold}, {"vipAddGold", 0}, {"arenaLv", 2}};
  }
  // Members uid base+1 .. base+4 with the gold changes given.
  static pf::Table players(int base, const std::array<long long, 4>& gold = {0, 0, 0, 0}) {
    pf::Table list = pf::Table::array();
    for (int i = 0; i < 4; ++i) list.push_back(member({base + 1 + i, gold[i]}));
    return list;
  }
  struct Row {
    bool mine = false;
    bool done = false;
    bool myDone = false;
    bool allDone = false;
    pf::Table players;
    int watched = 0;
    std::array<bool, 4> wins{};
  };
  static pf::Table row(const Row& r) {
    pf::Table wins = pf::Table::array();
    for (bool w : r.wins) wins.push_back(w);
    return {{"isMyGroup", r.mine},       {"isDone", r.done}, {"isAllDone", r.allDone}, {"isMyGroupDone", r.myDone},
            {"playerArr", r.players},    {"groupWinStatusArr", wins}, {"beOnlookUid", r.watched}};
  }
  static pf::Table standings(const std::array<long long, 4>& totals, const std::vector<pf::Table>& rows, bool allDone) {
    pf::Table list = pf::Table::array();
    for (long long t : totals) list.push_back(t);
    pf::Table info = pf::Table::array();
    for (const auto& r : rows) info.push_back(r);
    return {{"settleTotlaGoldArr", list}, {"groupInfoArr", info}, {"isAllDone", allDone}};
  }
  // Three settled tables: the final result with the first and third teams ahead.
  static pf::Table finalStandings() {
    std::vector<pf::Table> rows;
    for (int table = 0; table < 3; ++table) {
      pf::Table members = players(100 * (table + 1), {1000, -500, 1000, -1500});
      if (table == 0) members[0]["uid"] = kOwn;
      for (auto& m : members) m["addArenaPoint"] = m["deltaGold"].get<long long>() > 0 ? 30 : -10;
      rows.push_back(row({table == 0, true, true, true, members, 0, {true, false, true, false}}));
    }
    return standings({3000, -1500, 3000, -4500}, rows, true);
  }
  // The player's own table settled; the second table still plays, the third has settled.
  static pf::Table liveStandings(int watched = 0) {
    pf::Table own = players(100, {800, -800, 0, 0});
    own[0]["uid"] = kOwn;
    return standings({800, -800, 200, -200},
                     {row({true, true, true, false, own}), row({false, false, true, false, players(200, {0, 0, 0, 0}), watched}),
                      row({false, true, true, false, players(300, {0, 0, 200, -200})})},
                     false);
  }
};

}  // namespace testsupport
