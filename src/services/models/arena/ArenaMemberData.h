#pragma once
#include <memory>
#include <vector>

#include "services/models/user/UserData.h"
#include "platform/base/Table.h"

namespace mj {

// A player of an arena team or of an arena game: the player record plus what the arena adds (the
// gold won or lost at the arena table and its extras, the points gained, the seat and the team in
// the game, readiness and presence in the team, the seat-relative name the table model gives).
class ArenaMemberData : public UserData {
 public:
  explicit ArenaMemberData(const pf::Table& table = pf::Table());
  // None when the value is not a table.
  static std::shared_ptr<ArenaMemberData> create(const pf::Table& table);

  static const Schema& schema();
  const char* getClassName() const override { return "ArenaMemberData"; }
  const Schema& getSchema() const override { return schema(); }
  // The player record's form plus the arena fields that hold a value.
  pf::Table toTable() const override;
  // Takes every field the table holds (a member pushed again).
  void update(const pf::Table& table);

  long long getDeltaGold() const { return numberField("deltaGold"); }
  void setDeltaGold(long long gold) { setField("deltaGold", gold); }
  long long getRedEnvelopeGold() const { return numberField("redEnvelopeGold"); }
  void setRedEnvelopeGold(long long gold) { setField("redEnvelopeGold", gold); }
  long long getAddArenaPoint() const { return numberField("addArenaPoint"); }
  void setAddArenaPoint(long long point) { setField("addArenaPoint", point); }
  long long getEquipAddGold() const { return numberField("equipAddGold"); }
  void setEquipAddGold(long long gold) { setField("equipAddGold", gold); }
  long long getEquipAddExp() const { return numberField("equipAddExp"); }
  void setEquipAddExp(long long exp) { setField("equipAddExp", exp); }
  long long getVipAddGold() const { return numberField("vipAddGold"); }
  void setVipAddGold(long long gold) { setField("vipAddGold", gold); }
  long long getVipAddExp() const { return numberField("vipAddExp"); }
  void setVipAddExp(long long exp) { setField("vipAddExp", exp); }
  int getSeatId() const { return intField("seatId"); }
  void setSeatId(int seat) { setField("seatId", seat); }
  const pf::Table& getItems() const { return getField("items"); }
  void setItems(pf::Table items) { setField("items", std::move(items)); }
  int getGroupId() const { return intField("groupId"); }
  void setGroupId(int group) { setField("groupId", group); }
  bool getReady() const { return getField("ready") == true; }
  void setReady(bool ready) { setField("ready", ready); }
  std::string getFromName() const { return textField("fromName"); }
  void setFromName(const std::string& name) { setField("fromName", name); }
  bool getIsRobot() const { return getField("isRobot") == true; }
  void setIsRobot(bool robot) { setField("isRobot", robot); }

  long long getAddGold() const { return getEquipAddGold() + getVipAddGold(); }
  long long getAddExp() const { return getEquipAddExp() + getVipAddExp(); }
  bool isSeatWin() const { return getDeltaGold() > 0; }
  // The own player (the stored own uid).
  bool getSelf() const;

 protected:
  // The arena's members carry their points (the match push names no level): the level follows them.
  std::optional<long long> getArenaPointForLevel() const override { return getArenaPoint(); }
};

using ArenaMemberDataPtr = std::shared_ptr<ArenaMemberData>;
using ArenaMemberDataArr = std::vector<ArenaMemberDataPtr>;

}  // namespace mj
