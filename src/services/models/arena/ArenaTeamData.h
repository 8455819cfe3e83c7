#pragma once
#include <memory>
#include <string>

#include "services/models/arena/ArenaMemberData.h"
#include "services/models/base/ModelBase.h"
#include "platform/base/Table.h"
#include "platform/base/TableReader.h"

namespace mj {

// The player's arena team: its id, room, state (kArenaInit 0, kMatching 1, kArenaing 2), the server
// time matching started (0 when not matching), and its members built from `players` in answer order.
class ArenaTeamData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "ArenaTeamData"; }
  const Schema& getSchema() const override { return schema(); }
  pf::Table toTable() const override;
  // A record with defaults for a table that lacks the fields; none when the value is not a table.
  static std::shared_ptr<ArenaTeamData> create(const pf::Table& table);

  std::string getTeamId() const { return pf::TableReader::valueOr(getField("teamId"), ""); }
  void setTeamId(const std::string& id) { setField("teamId", id); }
  int getRoomId() const { return static_cast<int>(pf::TableReader::valueOr(getField("roomId"), 0LL)); }
  void setRoomId(int id) { setField("roomId", id); }
  int getStatus() const { return static_cast<int>(pf::TableReader::valueOr(getField("status"), 0LL)); }
  void setStatus(int status) { setField("status", status); }
  long long getMatchTime() const { return pf::TableReader::valueOr(getField("matchTime"), 0LL); }
  void setMatchTime(long long time) { setField("matchTime", time); }
  const ArenaMemberDataArr& getMembersData() const { return *members_; }
  // The member list itself, shared: who holds it sees members join and leave.
  const std::shared_ptr<ArenaMemberDataArr>& getMembersList() const { return members_; }
  void setMembersList(std::shared_ptr<ArenaMemberDataArr> members);

 private:
  std::shared_ptr<ArenaMemberDataArr> members_ = std::make_shared<ArenaMemberDataArr>();
};

using ArenaTeamDataPtr = std::shared_ptr<ArenaTeamData>;

}  // namespace mj
