#pragma once
#include <optional>
#include <string>

#include "platform/base/Table.h"

namespace mj {

class SeatTableReader;

// The player record fields that a seat table entry carries: the typed ones the table reads and
// the profile texts and numbers it only passes on, kept exactly as they came.
class SeatUserData {
 public:
  virtual ~SeatUserData() = default;

  void readTable(SeatTableReader& reader);
  // uid, icon, nickname, sex, title, lv, exp, win, lose, tie, gold, city, vip, wins, curWins,
  // vipLevel, vipNicknameColor, vipPoint, newtitle; passed-on keys only when present.
  virtual pf::Table toTable() const;

  int getUid() const { return uid_; }
  void setUid(int uid) { uid_ = uid; hasUid_ = true; }
  bool hasUid() const { return hasUid_; }
  int getSex() const { return sex_; }
  void setSex(int sex) { sex_ = sex; }
  int getTitle() const { return title_; }
  void setTitle(int title) { title_ = title; }
  long long getGold() const { return gold_; }
  void setGold(long long gold) { gold_ = gold; }
  int getWins() const { return wins_; }
  void setWins(int wins) { wins_ = wins; }
  int getCurWins() const { return curWins_; }
  void setCurWins(int curWins) { curWins_ = curWins; }
  int getVipLevel() const { return vipLevel_; }
  void setVipLevel(int level) { vipLevel_ = level; }
  bool getOnline() const { return online_; }
  void setOnline(bool online) { online_ = online; }
  // A passed-on value (icon, nickname, newtitle, equips, arenaLv, ...); null when absent.
  pf::Table getValue(const std::string& key) const;
  void setValue(const std::string& key, pf::Table value);

 private:
  int uid_ = 0;
  bool hasUid_ = false;
  int sex_ = 0;
  int title_ = 0;
  long long gold_ = 0;
  int wins_ = 0;
  int curWins_ = 0;
  int vipLevel_ = 0;
  bool online_ = false;
  pf::Table passed_ = pf::Table::object();
};

}  // namespace mj
