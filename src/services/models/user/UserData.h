#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/models/user/HeadImage.h"
#include "services/models/base/ModelBase.h"
#include "services/models/equip/EquipData.h"
#include "platform/base/Table.h"

namespace mj {

// The record of one player as the server describes it (own profile, user info, seated players,
// friends, team members), and the answers every head, name plate and profile screen asks of it:
// the name and head to show (the channel account's for the own record), the head's review state,
// the title and arena texts and the sex icon. Fields without a default stay empty (null) until set.
class UserData : public ModelBase {
 public:
  // The look of a VIP level: its icon and nickname colour.
  struct VipStyle {
    std::string icon;
    std::string nicknameColor;
  };
  // The look of an arena level: title text, title frame and head frame images.
  struct ArenaStyle {
    std::string title;
    std::string titleFrame;
    std::string headFrame;
  };
  using VipStyleReader = std::function<std::optional<VipStyle>(int vipLevel)>;
  using TitleNameReader = std::function<std::optional<std::string>(int titleId)>;
  // The arena level's look by the record's level, or by its arena points where the record carries
  // points instead (the match push's players).
  using ArenaStyleReader =
      std::function<std::optional<ArenaStyle>(std::optional<int> arenaLv, std::optional<long long> arenaPoint)>;

  // An absent table counts as an empty one.
  explicit UserData(const pf::Table& table = pf::Table());

  static const Schema& schema();
  const char* getClassName() const override { return "UserData"; }
  const Schema& getSchema() const override { return schema(); }

  // uid, icon, nickname, sex, title, lv, exp, win, lose, tie, gold, city, vip, wins, curWins,
  // vipLevel, vipNicknameColor, vipPoint, newtitle; empty fields are left out.
  pf::Table toTable() const override;
  // The plain form with the worn equipment and the intimacy, which the player card shows too.
  pf::Table toCardTable() const;
  std::string tostring() const override { return tableText(); }

  int getUid() const { return intField("uid"); }
  void setUid(int uid) { setField("uid", uid); }
  std::string getIcon() const { return textField("icon"); }
  // A new icon also drops the cached head addresses.
  void setIcon(const std::string& icon);
  // The own record shows the channel account's nickname when it has one.
  std::string getNickname() const;
  void setNickname(const std::string& nickname) { setField("nickname", nickname); }
  int getSex() const { return intField("sex"); }
  void setSex(int sex) { setField("sex", sex); }
  int getTitleId() const { return intField("title"); }
  void setTitleId(int id);
  int getLevel() const { return intField("lv"); }
  void setLevel(int level) { setField("lv", level); }
  long long getExp() const { return numberField("exp"); }
  void setExp(long long exp) { setField("exp", exp); }
  long long getMaxExp() const { return numberField("maxExp"); }
  void setMaxExp(long long exp) { setField("maxExp", exp); }
  int getWin() const { return intField("win"); }
  void setWin(int count) { setField("win", count); }
  int getLose() const { return intField("lose"); }
  void setLose(int count) { setField("lose", count); }
  int getTie() const { return intField("tie"); }
  void setTie(int count) { setField("tie", count); }
  long long getGold() const { return numberField("gold"); }
  void setGold(long long gold) { setField("gold", gold); }
  int getVip() const { return intField("vip"); }
  void setVip(int vip) { setField("vip", vip); }
  // The city; an empty or missing one becomes "未知" and is kept.
  std::string getArea();
  void setArea(const std::string& city) { setField("city", city); }
  int getWins() const { return intField("wins"); }
  void setWins(int wins) { setField("wins", wins); }
  long long getGameId() const { return numberField("gameId"); }
  void setGameId(long long id) { setField("gameId", id); }
  long long getRoomId() const { return numberField("roomId"); }
  void setRoomId(long long id) { setField("roomId", id); }
  int getCurWins() const { return intField("curWins"); }
  void setCurWins(int wins) { setField("curWins", wins); }
  int getStraight() const { return intField("straight"); }
  void setStraight(int wins) { setField("straight", wins); }
  int getVipLevel() const { return intField("vipLevel"); }
  void setVipLevel(int level) { setField("vipLevel", level); }
  long long getVipPoint() const { return numberField("vipPoint"); }
  void setVipPoint(long long point) { setField("vipPoint", point); }
  std::string getVipIcon() const { return textField("vipIcon"); }
  void setVipIcon(const std::string& icon) { setField("vipIcon", icon); }
  std::string getVipNicknameColor() const { return textField("vipNicknameColor"); }
  void setVipNicknameColor(const std::string& color) { setField("vipNicknameColor", color); }
  int getNewtitle() const { return intField("newtitle"); }
  void setNewtitle(int id) { setField("newtitle", id); }
  const pf::Table& getHallGameInfo() const { return getField("hallGameInfo"); }
  void setHallGameInfo(pf::Table info) { setField("hallGameInfo", std::move(info)); }
  int getMaxLevel() const { return intField("maxLv"); }
  void setMaxLevel(int level) { setField("maxLv", level); }
  bool getOnline() const { return getField("online") == true; }
  void setOnline(bool online) { setField("online", online); }
  int getStatus() const { return intField("status"); }
  void setStatus(int status) { setField("status", status); }
  const pf::Table& getEquips() const { return getField("equips"); }
  void setEquips(pf::Table equips) { setField("equips", std::move(equips)); }
  std::optional<int> getArenaLv() const;
  void setArenaLv(std::optional<int> level);
  long long getArenaPoint() const { return numberField("arenaPoint"); }
  void setArenaPoint(long long point) { setField("arenaPoint", point); }
  int getPrivateUid() const { return intField("private_uid"); }
  void setPrivateUid(int uid) { setField("private_uid", uid); }
  long long getPrivateRid() const { return numberField("private_rid"); }
  void setPrivateRid(long long rid) { setField("private_rid", rid); }
  // The arena team id; empty when the player is in no team.
  std::string getTeamId() const { return textField("teamId"); }
  void setTeamId(const std::string& id) { setField("teamId", id); }
  std::optional<long long> getTeamRoomId() const;
  void setTeamRoomId(std::optional<long long> id);
  int getIntimacy() const { return intField("intimacy"); }
  void setIntimacy(int intimacy) { setField("intimacy", intimacy); }

  // The equipment records built from `equips`; none when `equips` was empty. (A seated player
  // answers with the table's own list under the same name.)
  const std::optional<EquipDataList>& getEquipDataArr() const { return equipDataArr_; }
  void setEquipDataArr(std::optional<EquipDataList> equips) { equipDataArr_ = std::move(equips); }

  // The own record: the stored own uid or the own single-play seat.
  bool isSelf() const;
  // The head image address (the channel account's for the own record), computed once.
  std::string getIconUrl() const;
  std::string getSmallIconUrl() const;
  // Drops the cached head addresses, so the next call computes them again.
  void setIconUrl(std::nullopt_t);
  // The achievement named by the title id, "雀坛新丁" when none. A record given its title as a text
  // (the own seat of single play names it from the local settings) shows that text.
  std::string getTitle() const;
  // The worn title's name.
  std::string getTitleName() const;
  std::string getArenaLevelTitleTxt() const;
  std::string getArenaLevelTitleFrame() const;
  std::string getArenaLevelHeadFrame() const;
  bool isFullLevel() const { return getLevel() >= getMaxLevel(); }
  std::string getSexFlag() const;
  bool iconIsImage() const;
  // 0 passed, 1 under review, 2 rejected.
  int getShenheStatus() const;
  std::string getProfileSceneDefaultIconImage() const;
  std::string getDefaultIconImage() const;

  // The own account's head image values, kept in the local data under the stored own uid whatever
  // record asks.
  static std::optional<std::string> getLocalIconPath();
  static void setLocalIconPath(const std::string& path);
  static std::string getOldIconName();
  static void setOldIconName(const std::string& name);
  static std::optional<std::string> getOldIconPath();
  static std::int64_t getLastUploadTime();
  static void setLastUploadTime(std::int64_t time);

  // Where the VIP, title and arena catalogues are read from; installed by their managers.
  static void setVipStyleReader(VipStyleReader reader);
  static void setTitleNameReader(TitleNameReader reader);
  static void setArenaStyleReader(ArenaStyleReader reader);
  static bool hasVipStyleReader();
  static bool hasTitleNameReader();
  static bool hasArenaStyleReader();

 protected:
  // For subclasses with a larger schema: they call construct from their own constructor, once
  // their schema is the one getSchema gives.
  struct Deferred {};
  explicit UserData(Deferred) {}
  void construct(const pf::Table& table);

  // The arena points the record's level is found by when it names no level: none for a plain
  // player record, whose points are only a default.
  virtual std::optional<long long> getArenaPointForLevel() const { return std::nullopt; }
  int intField(const std::string& name) const { return static_cast<int>(numberField(name)); }
  long long numberField(const std::string& name) const;
  std::string textField(const std::string& name) const;

 private:
  std::optional<ArenaStyle> arenaStyle() const;
  // Drops the arena texts computed for another level or other points.
  void refreshArenaCache() const;
  HeadImage::Owner headOwner() const;

  std::optional<EquipDataList> equipDataArr_;
  mutable std::optional<std::string> channelNickname_;
  HeadImage head_;
  mutable std::optional<std::string> titleStr_;
  std::optional<std::string> titleText_;
  mutable std::optional<std::string> arenaTitleStr_;
  mutable std::optional<std::string> arenaTitleSmallIcon_;
  mutable std::optional<std::string> arenaLevelHeadFrame_;
  mutable std::optional<std::pair<std::optional<int>, std::optional<long long>>> arenaCacheKey_;
};

using UserDataPtr = std::shared_ptr<UserData>;

}  // namespace mj
