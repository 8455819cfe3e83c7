#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/mahjongLogic/CardData.h"
#include "rules/mahjongLogic/PairData.h"
#include "rules/mahjongLogic/PointDataBase.h"
#include "platform/base/Table.h"

namespace mj {

class SeatOnlineSettlePlayerData;

// One seat's row of the end-of-round result: win status, gold, experience and heart changes, the
// hand shown, melds, patterns, points and multipliers, and the player's name, title and head.
// Variants add fields and their pattern ids. The multipliers, the title, the head addresses, the
// placeholder head and the channel account's values are computed on their first call and kept:
// later changes of the fields do not change them.
class SeatLocalSettlePlayerData {
 public:
  using PointDataArr = std::vector<std::shared_ptr<PointDataBase>>;

  virtual ~SeatLocalSettlePlayerData() = default;

  // A new row of class T from a table keyed by the field names; an absent key, or a value of
  // another type, keeps the default. The lists (hand, melds, patterns, won tiles) are set apart.
  template <class T = SeatLocalSettlePlayerData>
  static std::shared_ptr<T> create(const pf::Table& table) {
    auto row = std::make_shared<T>();
    static_cast<SeatLocalSettlePlayerData&>(*row).build(table);
    return row;
  }
  // A row from another table form; none in the base, variants build their own.
  static std::shared_ptr<SeatLocalSettlePlayerData> createWithTable(const pf::Table&) { return nullptr; }

  int getUid() const { return uid_; }
  void setUid(int uid) { uid_ = uid; }
  int getWinStatus() const { return winStatus_; }
  void setWinStatus(int status) { winStatus_ = status; }
  // The own seat shows the channel account's nickname when it has one.
  std::string getNickname() const;
  void setNickname(std::string nickname) { nickname_ = std::move(nickname); }
  const std::string& getIcon() const { return icon_; }
  void setIcon(std::string icon) { icon_ = std::move(icon); }
  int getSex() const { return sex_; }
  void setSex(int sex) { sex_ = sex; }
  std::optional<int> getTitleId() const { return titleId_; }
  void setTitleId(std::optional<int> id) { titleId_ = id; }
  std::optional<int> getNewtitle() const { return newtitle_; }
  void setNewtitle(std::optional<int> id) { newtitle_ = id; }
  long long getDeltaGold() const { return deltaGold_; }
  void setDeltaGold(long long gold) { deltaGold_ = gold; }
  std::optional<long long> getAddGold() const { return addGold_; }
  void setAddGold(std::optional<long long> gold) { addGold_ = gold; }
  std::optional<long long> getDeltaExp() const { return deltaExp_; }
  void setDeltaExp(std::optional<long long> exp) { deltaExp_ = exp; }
  std::optional<long long> getAddExp() const { return addExp_; }
  void setAddExp(std::optional<long long> exp) { addExp_ = exp; }
  std::optional<long long> getDeltaHeart() const { return deltaHeart_; }
  void setDeltaHeart(std::optional<long long> heart) { deltaHeart_ = heart; }
  int getCurrentWins() const { return currentWins_; }
  void setCurrentWins(int wins) { currentWins_ = wins; }
  bool getBeClear() const { return beClear_; }
  void setBeClear(bool clear) { beClear_ = clear; }
  const std::optional<CardDataArr>& getHandCardDataArr() const { return handCardDataArr_; }
  void setHandCardDataArr(std::optional<CardDataArr> cards) { handCardDataArr_ = std::move(cards); }
  const std::optional<PairDataArr>& getPairDataArr() const { return pairDataArr_; }
  void setPairDataArr(std::optional<PairDataArr> pairs) { pairDataArr_ = std::move(pairs); }
  const std::optional<PointDataArr>& getPointDataArr() const { return pointDataArr_; }
  void setPointDataArr(std::optional<PointDataArr> points) { pointDataArr_ = std::move(points); }
  int getAllPoint() const { return allPoint_; }
  void setAllPoint(int point) { allPoint_ = point; }
  int getDoubleCount() const { return doubleCount_; }
  void setDoubleCount(int count) { doubleCount_ = count; }
  int getTaskTimes() const { return taskTimes_; }
  void setTaskTimes(int times) { taskTimes_ = times; }
  const std::string& getFromName() const { return fromName_; }
  void setFromName(std::string name) { fromName_ = std::move(name); }
  int getDirection() const { return direction_; }
  void setDirection(int direction) { direction_ = direction; }
  int getArenaLv() const { return arenaLv_; }
  void setArenaLv(int level) { arenaLv_ = level; }
  const std::optional<CardDataArr>& getWinCardDataArr() const { return winCardDataArr_; }
  void setWinCardDataArr(std::optional<CardDataArr> cards) { winCardDataArr_ = std::move(cards); }
  int getZhuoJiCardId() const { return zhuoJiCardId_; }
  void setZhuoJiCardId(int id) { zhuoJiCardId_ = id; }

  // True when the uid is missing (0, the default) or below 0: a single-play seat.
  bool getIsSingle() const { return uid_ <= 0; }

  // The name of the achievement of titleId, or "雀坛新丁" without one.
  const std::string& getTitle() const;
  // The channel account's head address for the own seat when it has one, else the head image
  // address of icon. Each of the two is kept apart.
  const std::string& getIconUrl() const;
  const std::string& getSmallIconUrl() const;
  bool iconIsImage() const;
  // Review state of the own uploaded head: 0 passed, 1 under review, 2 refused.
  int getShenheStatus() const;
  // The placeholder while the head loads: the last head that passed review for the own seat whose
  // head is under review or refused, else the default head of the sex.
  const std::string& getDefaultIconImage() const;

  // The own player's head-image values, whatever row they are asked of.
  static std::optional<std::string> getLocalIconPath();
  static void setLocalIconPath(const std::string& path);
  static std::optional<std::string> getOldIconPath();
  static std::string getOldIconName();
  static void setOldIconName(const std::string& name);
  static std::int64_t getLastUploadTime();
  static void setLastUploadTime(std::int64_t time);

  // The server's row replaces the money and experience of the local result.
  void setOnlineSettlePlayerData(const SeatOnlineSettlePlayerData* row);
  void setArenaSettlePlayerData(const SeatOnlineSettlePlayerData* row);
  void setPrivateSettlePlayerData(const SeatOnlineSettlePlayerData* row);

  // 2 to the power of the doubling count; kept from the first call.
  long long getDoubleTimes() const;
  // Points x doubling multiplier x task multiplier (below 1 counts as 1); kept from the first call.
  long long getSumTimes() const;
  // The pattern ids of the win; none in the base.
  virtual std::vector<int> getPoints() const { return {}; }

  virtual pf::Table toTable() const;

 protected:
  // Takes the fields present in the table; in developer builds the own row's icon may be replaced
  // to show a head review state.
  virtual void build(const pf::Table& table);
  // The fields of a row from a player's settlement {uid, player, settleInfo}, as `build` takes them:
  // money, experience, points and wins from settleInfo, the name, head and title from player. None
  // without player or settleInfo.
  static std::optional<pf::Table> fieldsOfSettleInfo(const pf::Table& table);
  // The melds and the won tiles of a settleInfo; the variant orders the hand itself.
  void setSettleInfoTiles(const pf::Table& info);

 private:
  void mergeGold(const SeatOnlineSettlePlayerData& row);
  // The own seat of an online round or of single play.
  bool isOwnOrSelfRobot() const;
  const std::string& getChannelHeadUrl() const;
  const std::string& iconUrlOf(std::optional<std::string>& kept) const;

  int uid_ = 0;
  int winStatus_ = 0;
  std::string nickname_;
  std::string icon_;
  int sex_ = 0;
  std::optional<int> titleId_;
  std::optional<int> newtitle_;
  long long deltaGold_ = 0;
  std::optional<long long> addGold_ = 0;
  std::optional<long long> deltaExp_ = 0;
  std::optional<long long> addExp_ = 0;
  std::optional<long long> deltaHeart_ = 0;
  int currentWins_ = 0;
  bool beClear_ = false;
  std::optional<CardDataArr> handCardDataArr_;
  std::optional<PairDataArr> pairDataArr_;
  std::optional<PointDataArr> pointDataArr_;
  int allPoint_ = 0;
  int doubleCount_ = 0;
  int taskTimes_ = 1;
  std::string fromName_;
  int direction_ = 0;
  int arenaLv_ = 0;
  std::optional<CardDataArr> winCardDataArr_;
  int zhuoJiCardId_ = 0;
  mutable std::optional<long long> doubleTimes_;
  mutable std::optional<long long> sumTimes_;
  mutable std::optional<std::string> channelNickname_;
  mutable std::optional<std::string> channelHeadUrl_;
  mutable std::optional<std::string> iconUrl_;
  mutable std::optional<std::string> smallIconUrl_;
  mutable std::optional<std::string> titleStr_;
  mutable std::optional<std::string> defaultIconImage_;
};

using SeatLocalSettlePlayerDataPtr = std::shared_ptr<SeatLocalSettlePlayerData>;

}  // namespace mj
