#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/private/CardFriendData.h"
#include "platform/base/Table.h"

namespace mj {

// One person in a private room, seated or watching; also a desk seat the table draws (an empty
// seat is a placeholder record built from an empty table) and an invitation candidate.
// Desk positions: 1-4 at the desk (1 is the host's place), 5 watching, 0 no place.
class PrivatePlayerData : public CardFriendData {
 public:
  static constexpr int kWatchPosition = 5;

  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  // None when the value is not a table.
  static std::shared_ptr<PrivatePlayerData> create(const pf::Table& table) {
    return DataBase::create<PrivatePlayerData>(table);
  }
  // An invitation candidate: the card friend's fields copied.
  static std::shared_ptr<PrivatePlayerData> create(const CardFriendData& friendData);

  bool getSilence() const { return silence_; }
  void setSilence(bool value) { silence_ = value; }
  int getPosition() const { return position_; }
  void setPosition(int value) { position_ = value; }
  int getNewtitle() const { return newtitle_; }
  void setNewtitle(int value) { newtitle_ = value; }
  bool getAtroom() const { return atroom_; }
  void setAtroom(bool value) { atroom_ = value; }
  long long getOwe() const { return owe_; }
  void setOwe(long long value) { owe_ = value; }
  bool getReady() const { return ready_; }
  void setReady(bool value) { ready_ = value; }
  bool getIsHost() const { return isHost_; }
  void setIsHost(bool value) { isHost_ = value; }
  bool getEnabled() const { return enabled_; }
  void setEnabled(bool value) { enabled_ = value; }
  bool getVisible() const { return visible_; }
  void setVisible(bool value) { visible_ = value; }
  bool getIsFriend() const { return isFriend_; }
  void setIsFriend(bool value) { isFriend_ = value; }
  bool getSelf() const { return self_; }
  void setSelf(bool value) { self_ = value; }
  int getDirection() const { return direction_; }
  void setDirection(int value) { direction_ = value; }
  // As received; the manager holds the hand an onlooker may see and the room's pause.
  bool getShowUid() const { return showUid_; }
  void setShowUid(bool value) { showUid_ = value; }
  bool getIsPause() const { return isPause_; }
  void setIsPause(bool value) { isPause_ = value; }
  // For an onlooker: the seated player whose hand he may see.
  std::optional<int> getOnlookUid() const;
  void setOnlookUid(std::optional<int> uid);
  // For a seated player: the onlookers he refused in this game.
  std::optional<std::vector<int>> getRejectlist() const;
  void setRejectlist(std::optional<std::vector<int>> uids);

  bool isAtSeat() const { return position_ < kWatchPosition; }
  bool isAtWatch() const { return position_ >= kWatchPosition; }

  // The own player's installed equipment from the bag ({partId, itemId} per worn piece); anyone
  // else's as set on the record, none unless set.
  std::optional<pf::Table> getEquipDataArr() const;
  void setEquipDataArr(std::optional<pf::Table> equips) { equips_ = std::move(equips); }
  // The nickname colour of the VIP level as hex text; "FFFF00" when the level has no row.
  std::string getVipNicknameColor() const;

 private:
  bool silence_ = false;
  int position_ = 0;
  int newtitle_ = 0;
  bool atroom_ = true;
  long long owe_ = 0;
  bool ready_ = false;
  bool isHost_ = false;
  bool enabled_ = false;
  bool visible_ = false;
  bool isFriend_ = false;
  bool self_ = false;
  int direction_ = 0;
  bool showUid_ = false;
  bool isPause_ = false;
  pf::Table onlookUid_;   // null: none
  pf::Table rejectlist_;  // null: none
  std::optional<pf::Table> equips_;
};

using PrivatePlayerDataPtr = std::shared_ptr<PrivatePlayerData>;

}  // namespace mj
