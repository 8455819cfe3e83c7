/*
 * Converts a team between its table form and a model whose members are kept in a shared list
 * beside the schema fields, so create and toTable handle players by hand.
 */
#include "services/models/arena/ArenaTeamData.h"

namespace mj {

const ModelBase::Schema& ArenaTeamData::schema() {
  static const Schema fields = {
      {"teamId", "string", pf::Table()},
      {"roomId", "number", 0},
      {"status", "number", 0},
      {"matchTime", "number", 0},
  };
  return fields;
}

std::shared_ptr<ArenaTeamData> ArenaTeamData::create(const pf::Table& table) {
  if (!table.is_object()) return nullptr;
  auto team = ModelBase::create<ArenaTeamData>(table);
  const auto players = table.find("players");
  if (players != table.end() && players->is_array()) {
    for (const pf::Table& player : *players) {
      // Entries that are not tables are skipped, so the list gets no null members from here.
      if (auto member = ArenaMemberData::create(player)) team->members_->push_back(member);
    }
  }
  return team;
}

pf::Table ArenaTeamData::toTable() const {
  pf::Table table{{"roomId", getRoomId()}, {"status", getStatus()}, {"matchTime", getMatchTime()}};
  // teamId has no default and is left out while null.
  if (!getField("teamId").is_null()) table["teamId"] = getField("teamId");
  pf::Table players = pf::Table::array();
  for (const auto& member : *members_) players.push_back(member->toTable());
  table["players"] = std::move(players);
  return table;
}

void ArenaTeamData::setMembersList(std::shared_ptr<ArenaMemberDataArr> members) {
  // A null list becomes a new empty one, because getMembersData and toTable dereference members_
  // unchecked.
  members_ = members ? std::move(members) : std::make_shared<ArenaMemberDataArr>();
}

}  // namespace mj
