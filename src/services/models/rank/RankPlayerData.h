#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "services/models/base/DataBase.h"
#include "platform/base/Table.h"

namespace mj {

class UserData;

// One row of a leaderboard: the place (0: not on the board), the score, and the player as the
// board shows them, with the VIP badge and nickname colour of the player's VIP level and, once a
// player-detail answer came, the player's full record.
class RankPlayerData : public DataBase {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  // A row built from a table, with its VIP look; none when the value is not a table.
  static std::shared_ptr<RankPlayerData> create(const pf::Table& table) { return createRow<RankPlayerData>(table); }

  int getRank() const { return rank_; }
  void setRank(int rank) { rank_ = rank; }
  long long getValue() const { return value_; }
  void setValue(long long value) { value_ = value; }
  std::int64_t getUid() const { return uid_; }
  void setUid(std::int64_t uid) { uid_ = uid; }
  const std::string& getIcon() const { return icon_; }
  void setIcon(std::string icon);
  const std::string& getNickname() const { return nickname_; }
  void setNickname(std::string nickname) { nickname_ = std::move(nickname); }
  int getSex() const { return sex_; }
  void setSex(int sex) { sex_ = sex; }
  int getLv() const { return lv_; }
  void setLv(int lv) { lv_ = lv; }
  const std::string& getCity() const { return city_; }
  void setCity(std::string city) { city_ = std::move(city); }
  int getVipLevel() const { return vipLevel_; }
  void setVipLevel(int level) { vipLevel_ = level; }

  const std::string& getVipIcon() const { return vipIcon_; }
  void setVipIcon(std::string icon) { vipIcon_ = std::move(icon); }
  const std::string& getVipNicknameColor() const { return vipNicknameColor_; }
  void setVipNicknameColor(std::string color) { vipNicknameColor_ = std::move(color); }
  const std::shared_ptr<UserData>& getUserData() const { return userData_; }
  void setUserData(std::shared_ptr<UserData> user) { userData_ = std::move(user); }

  // The head image's address, computed once.
  const std::string& getIconUrl();
  // The sprite frame of the sex sign.
  std::string getSexFlag() const;
  // "未上榜" off the board, a medal for the first three places, else the place as a number.
  std::string getRankString(float scale) const;
  // Takes the player's look from a full record: icon, nickname, sex, level, area, VIP level.
  void updateWithUserData(UserData& user);
  // The table the player card first draws from; built on the first call and kept.
  const pf::Table& getPlayerInfoAlertLayerTable();
  // Looks the VIP badge and nickname colour of the row's VIP level up again.
  void lookUpVip();

 protected:
  template <class T>
  static std::shared_ptr<T> createRow(const pf::Table& table) {
    auto row = DataBase::create<T>(table);
    if (row) row->lookUpVip();
    return row;
  }

  int rank_ = 0;
  long long value_ = 0;
  std::int64_t uid_ = 0;
  std::string icon_;
  std::string nickname_;
  int sex_ = 0;
  int lv_ = 0;
  std::string city_;
  int vipLevel_ = 0;

 private:
  std::string vipIcon_;
  std::string vipNicknameColor_;
  std::shared_ptr<UserData> userData_;
  std::optional<std::string> iconUrl_;
  std::optional<pf::Table> cardTable_;
};

using RankPlayerDataPtr = std::shared_ptr<RankPlayerData>;

}  // namespace mj
