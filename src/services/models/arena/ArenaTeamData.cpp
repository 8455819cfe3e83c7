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
      if (player.is_object()) team->members_.push_back(std::make_shared<ArenaMemberData>(player));
    }
  }
  return team;
}

}  // namespace mj
