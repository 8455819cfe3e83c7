#include "services/network/request/arena/ArenaRequests.h"

#include "services/models/arena/ArenaTeamData.h"

namespace mj {

std::any RequestArenaEnterTeam::responseData2Model(const pf::Table& answer) {
  pf::Table team = answer.is_object() ? answer : pf::Table::object();
  // The team's state comes as `teamstatus`; the answer's own `status` is another thing.
  if (team.contains("teamstatus")) team["status"] = team["teamstatus"];
  return ArenaTeamData::create(team);
}

}  // namespace mj
