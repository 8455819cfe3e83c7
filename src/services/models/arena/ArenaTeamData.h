#pragma once
#include <memory>
#include <string>

#include "services/models/arena/ArenaMemberData.h"
#include "services/models/base/ModelBase.h"
#include "platform/base/Table.h"
#include "platform/base/TableReader.h"

namespace mj {

// The player's arena team: its id, room, state (kArenaInit 0, kMatching 1, kArenaing 2), the time
// matching started, and its members built from `players`.
class ArenaTeamData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "ArenaTeamData"; }
  const Schema& getSchema() const override { return schema(); }
  // A record with defaults for a table that lacks the fields; none when the value is not a table.
  static std::shared_ptr<ArenaTeamData> create(const pf::Table& table);

  std::string getTeamId() const { return pf::TableReader::valueOr(getField("teamId"), ""); }
  int getRoomId() const { return static_cast<int>(pf::TableReader::valueOr(getField("roomId"), 0LL)); }
  int getStatus() const { return static_cast<int>(pf::TableReader::valueOr(getField("status"), 0LL)); }
  long long getMatchTime() const { return pf::TableReader::valueOr(getField("matchTime"), 0LL); }
  const ArenaMemberDataArr& getMembers() const { return members_; }

 private:
  ArenaMemberDataArr members_;
};

using ArenaTeamDataPtr = std::shared_ptr<ArenaTeamData>;

}  // namespace mj
