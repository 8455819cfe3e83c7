/*
 * Renames keys of a loaded table in place, using one fixed list of old and new names for each
 * public method. Both lists go through move, which first gathers the keys to rename and then
 * copies and erases them. A second run over the same table finds nothing to move and returns
 * false.
 */
#include "services/utils/LocalDataKeyMigration.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace mj {

namespace {

using Renames = std::vector<std::pair<std::string, std::string>>;

// Longest old names first, so that "BrokeCurrentRoom12" is not read as "Broke" followed by text.
const Renames& vkDataRenames() {
  // Matching is case-sensitive and no new name here begins with an old one, so a key once moved is
  // not matched again at the next load; an added entry has to keep that.
  static const Renames list = {
      {"RefusedNormalDownRoomChargeTimes", "refusedNormalDownRoomChargeTimes"},
      {"RefusedDownRoomPackageTimes", "refusedDownRoomPackageTimes"},
      {"RefusedFiveDaysPackageTimes", "refusedFiveDaysPackageTimes"},
      {"ShowNormalBrokeChargeTimes", "showNormalBrokeChargeTimes"},
      {"SingleDownroomCurrentRoom", "s_downroom_cr"},
      {"AkTestDealCardDrawwinPro", "dealCardDrawwinPro"},
      {"SingleUproomCurrentRoom", "s_uproom_cr"},
      {"SingleBrokeCurrentRoom", "s_broke_cr"},
      {"AkTestDealCardDrawPro", "dealCardDrawPro"},
      {"DebugShenhebutongguo", "debugShenhebutongguo"},
      {"IsNeedNewbiePackage", "isNeedNewbiePackage"},
      {"DownroomCurrentRoom", "downroom_cr"},
      {"AkTestDealCardCount", "dealCardCount"},
      {"lastLuckyCellName_", "lastLuckyCellName"},
      {"DebugButongguoTime", "debugButongguoTime"},
      {"ShowDrawLevelToast", "showDrawLevelToast"},
      {"HallEnterInfoDict", "hallEnterInfoDict"},
      {"UproomCurrentRoom", "uproom_cr"},
      {"DebugShenhezhong", "debugShenhezhong"},
      {"SmsPayErrorScore", "smsPayErrorScore"},
      {"DebugBankerIndex", "debugBankerIndex"},
      {"BrokeCurrentRoom", "broke_cr"},
      {"DefaultPayType", "default_pay_type"},
      {"SingleDownroom", "s_downroom"},
      {"LoginHttpIp", "loginHttpIp"},
      {"OriginalPwd", "originalPwd"},
      {"SingleBroke", "s_broke"},
      {"SingleLoses", "s_loses"},
      {"LateHallId", "lateHallId"},
      {"SingleWins", "s_wins"},
      {"DidPayRmb", "did_pay_rmb"},
      {"ChatTabId", "chatTabId"},
      {"Password", "password"},
      {"Nickname", "nickname"},
      {"MingGard", "mingGard"},
      {"Downroom", "downroom"},
      {"IsGuest", "isGuest"},
      {"TitleId", "titleId"},
      {"AkTestK", "testK"},
      {"Token", "token"},
      {"Title", "title"},
      {"Broke", "broke"},
      {"Loses", "loses"},
      {"Uuid", "uuid"},
      {"City", "city"},
      {"Icon", "icon"},
      {"Wins", "wins"},
      {"Sex", "sex"},
      {"Lv", "lv"},
  };
  return list;
}

const Renames& dayRenames() {
  static const Renames list = {
      {"IsTodayDidShowFiveDaysPackage", "isTodayDidShowFiveDaysPackage"},
      {"IsTodayDidShowActivityAlert", "isTodayDidShowActivityAlert"},
      {"IsTodayDidShowSeatRecharge", "isTodayDidShowSeatRecharge"},
      {"TodayDidDoneTaskIdList", "todayDidDoneTaskIdList"},
      {"TodayDidVipGetGiftInfo", "todayDidVipGetGiftInfo"},
      {"TodayDidShowNotice", "todayDidShowNotice"},
      {"TodayDidPay", "todayDidPay"},
  };
  return list;
}

// An empty rest passes too, as all_of is true for an empty range, so a key without a player id
// matches its old name exactly.
bool isIdSuffix(const std::string& rest) {
  return std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool move(pf::Table& data, const Renames& renames) {
  if (!data.is_object()) return false;
  // Moves are gathered first because adding and erasing keys inside the loop would disturb the
  // iterator walking the table.
  std::vector<std::pair<std::string, std::string>> moves;
  for (auto it = data.begin(); it != data.end(); ++it) {
    const std::string& key = it.key();
    for (const auto& [oldName, newName] : renames) {
      // The prefix test has to come first: substr throws when the key is shorter than the old
      // name. "Wins42" leaves "42" and becomes "wins42", while "WinsTotal" leaves "Total" and is
      // not matched.
      if (key.compare(0, oldName.size(), oldName) != 0 || !isIdSuffix(key.substr(oldName.size()))) continue;
      moves.emplace_back(key, newName + key.substr(oldName.size()));
      break;
    }
  }
  for (const auto& [from, to] : moves) {
    // With both "Wins42" and "wins42" present, the value under "wins42" stays and the old one is
    // dropped.
    if (!data.contains(to)) data[to] = data[from];
    data.erase(from);
  }
  // Also true when an old value was only dropped, since the table has changed then too.
  return !moves.empty();
}

}  // namespace

bool LocalDataKeyMigration::moveOldNames(pf::Table& data) { return move(data, vkDataRenames()); }
bool LocalDataKeyMigration::moveOldDayNames(pf::Table& data) { return move(data, dayRenames()); }

}  // namespace mj
