#include "table/seat/SeatLocalSettlePlayerData.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/models/achievement/AchievementManager.h"
#include "services/models/authorize/AuthorizeManager.h"
#include "table/seat/SeatOnlineSettlePlayerData.h"
#include "services/utils/HeadImageFunctions.h"
#include "services/utils/ImageUrlFunctions.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

int statusOfDelta(long long delta) {
  if (delta > 0) return kWinStatus;
  if (delta < 0) return kLoseStatus;
  return kTieStatus;
}

template <class T>
pf::Table optionalTable(const std::optional<T>& value) {
  return value ? pf::Table(*value) : pf::Table();
}

template <class List>
pf::Table listTable(const std::optional<List>& list) {
  pf::Table out = pf::Table::array();
  if (list) {
    for (const auto& item : *list) out.push_back(item->toTable());
  }
  return out;
}

const char* const kNoTitle = "雀坛新丁";

}  // namespace

void SeatLocalSettlePlayerData::build(const pf::Table& table) {
  if (!table.is_object()) return;
  uid_ = pf::TableReader::fieldOr(table, "uid", uid_);
  winStatus_ = pf::TableReader::fieldOr(table, "winStatus", winStatus_);
  nickname_ = pf::TableReader::fieldOr(table, "nickname", nickname_);
  icon_ = pf::TableReader::fieldOr(table, "icon", icon_);
  icon_ = applyIconReviewSwitches(uid_, std::move(icon_));
  sex_ = pf::TableReader::fieldOr(table, "sex", sex_);
  if (auto value = pf::TableReader::fieldAs<int>(table, "titleId")) titleId_ = value;
  if (auto value = pf::TableReader::fieldAs<int>(table, "newtitle")) newtitle_ = value;
  deltaGold_ = pf::TableReader::fieldOr(table, "deltaGold", deltaGold_);
  if (auto value = pf::TableReader::fieldAs<long long>(table, "addGold")) addGold_ = value;
  if (auto value = pf::TableReader::fieldAs<long long>(table, "deltaExp")) deltaExp_ = value;
  if (auto value = pf::TableReader::fieldAs<long long>(table, "addExp")) addExp_ = value;
  if (auto value = pf::TableReader::fieldAs<long long>(table, "deltaHeart")) deltaHeart_ = value;
  currentWins_ = pf::TableReader::fieldOr(table, "currentWins", currentWins_);
  beClear_ = pf::TableReader::fieldOr(table, "beClear", beClear_);
  allPoint_ = pf::TableReader::fieldOr(table, "allPoint", allPoint_);
  doubleCount_ = pf::TableReader::fieldOr(table, "doubleCount", doubleCount_);
  taskTimes_ = pf::TableReader::fieldOr(table, "taskTimes", taskTimes_);
  fromName_ = pf::TableReader::fieldOr(table, "fromName", fromName_);
  direction_ = pf::TableReader::fieldOr(table, "direction", direction_);
  arenaLv_ = pf::TableReader::fieldOr(table, "arenaLv", arenaLv_);
  zhuoJiCardId_ = pf::TableReader::fieldOr(table, "zhuoJiCardId", zhuoJiCardId_);
}

bool SeatLocalSettlePlayerData::isOwnOrSelfRobot() const { return uid_ == kSelfRobotId || isOwnUid(uid_); }

std::string SeatLocalSettlePlayerData::getNickname() const {
  if (isOwnOrSelfRobot()) {
    if (!channelNickname_) channelNickname_ = gMgr().getAuthorizeManager()->getNickname();
    if (!channelNickname_->empty()) return *channelNickname_;
  }
  return nickname_;
}

const std::string& SeatLocalSettlePlayerData::getChannelHeadUrl() const {
  if (!channelHeadUrl_) channelHeadUrl_ = gMgr().getAuthorizeManager()->getHeadUrl();
  return *channelHeadUrl_;
}

const std::string& SeatLocalSettlePlayerData::iconUrlOf(std::optional<std::string>& kept) const {
  if (isOwnOrSelfRobot() && !getChannelHeadUrl().empty()) return getChannelHeadUrl();
  if (!kept) kept = NetHeadImageUrl(icon_);
  return *kept;
}

const std::string& SeatLocalSettlePlayerData::getIconUrl() const { return iconUrlOf(iconUrl_); }

const std::string& SeatLocalSettlePlayerData::getSmallIconUrl() const { return iconUrlOf(smallIconUrl_); }

const std::string& SeatLocalSettlePlayerData::getTitle() const {
  if (!titleStr_) {
    const auto achievement = gMgr().getAchievementManager()->getAchievementDataWithId(titleId_);
    titleStr_ = achievement ? achievement->getName() : kNoTitle;
  }
  return *titleStr_;
}

bool SeatLocalSettlePlayerData::iconIsImage() const { return mj::iconIsImage(icon_); }

int SeatLocalSettlePlayerData::getShenheStatus() const { return mj::getShenheStatus(getIconUrl(), icon_); }

const std::string& SeatLocalSettlePlayerData::getDefaultIconImage() const {
  if (!defaultIconImage_) {
    std::optional<std::string> accepted;
    if (isOwnUid(uid_) && getShenheStatus() != kShenhePassed) accepted = getOldIconPath();
    defaultIconImage_ = accepted ? *accepted : getDefaultHeadImage(sex_);
  }
  return *defaultIconImage_;
}

std::optional<std::string> SeatLocalSettlePlayerData::getLocalIconPath() { return mj::getLocalIconPath(); }
void SeatLocalSettlePlayerData::setLocalIconPath(const std::string& path) { mj::setLocalIconPath(path); }
std::optional<std::string> SeatLocalSettlePlayerData::getOldIconPath() { return mj::getOldIconPath(); }
std::string SeatLocalSettlePlayerData::getOldIconName() { return mj::getOldIconName(); }
void SeatLocalSettlePlayerData::setOldIconName(const std::string& name) { mj::setOldIconName(name); }
std::int64_t SeatLocalSettlePlayerData::getLastUploadTime() { return mj::getLastUploadTime(); }
void SeatLocalSettlePlayerData::setLastUploadTime(std::int64_t time) { mj::setLastUploadTime(time); }

void SeatLocalSettlePlayerData::mergeGold(const SeatOnlineSettlePlayerData& row) {
  deltaGold_ = row.getDeltaGold();
  beClear_ = row.getGold() == 0;
  winStatus_ = statusOfDelta(row.getDeltaGold());
}

void SeatLocalSettlePlayerData::setOnlineSettlePlayerData(const SeatOnlineSettlePlayerData* row) {
  if (!row) return;
  mergeGold(*row);
  addGold_ = row->getEquipAddGold();
  addExp_ = row->getEquipAddExp() + row->getVipAddExp();
  // The items carry the whole experience; the round's own share is what the bonuses leave.
  deltaExp_ = std::max(0LL, row->getAllAddExp() - *addExp_);
  deltaHeart_.reset();
}

void SeatLocalSettlePlayerData::setArenaSettlePlayerData(const SeatOnlineSettlePlayerData* row) {
  setOnlineSettlePlayerData(row);
}

void SeatLocalSettlePlayerData::setPrivateSettlePlayerData(const SeatOnlineSettlePlayerData* row) {
  if (!row) return;
  mergeGold(*row);
  addGold_.reset();
  addExp_.reset();
  deltaExp_.reset();
  deltaHeart_ = row->getAllAddHeart();
  currentWins_ = 0;
}

long long SeatLocalSettlePlayerData::getDoubleTimes() const {
  if (!doubleTimes_) doubleTimes_ = 1LL << std::max(0, doubleCount_);
  return *doubleTimes_;
}

long long SeatLocalSettlePlayerData::getSumTimes() const {
  if (!sumTimes_) sumTimes_ = static_cast<long long>(allPoint_) * getDoubleTimes() * std::max(1, taskTimes_);
  return *sumTimes_;
}

pf::Table SeatLocalSettlePlayerData::toTable() const {
  pf::Table table = pf::Table::object();
  table["uid"] = uid_;
  table["winStatus"] = winStatus_;
  table["nickname"] = nickname_;
  table["icon"] = icon_;
  table["sex"] = sex_;
  table["titleId"] = optionalTable(titleId_);
  table["newtitle"] = optionalTable(newtitle_);
  table["deltaGold"] = deltaGold_;
  table["addGold"] = optionalTable(addGold_);
  table["deltaExp"] = optionalTable(deltaExp_);
  table["addExp"] = optionalTable(addExp_);
  table["currentWins"] = currentWins_;
  table["beClear"] = beClear_;
  pf::Table hand = pf::Table::array();
  if (handCardDataArr_) {
    for (const auto& card : *handCardDataArr_) hand.push_back(card->toTable());
  }
  table["handCards"] = hand;
  table["pairDatas"] = listTable(pairDataArr_);
  table["points"] = listTable(pointDataArr_);
  table["allPoint"] = allPoint_;
  table["doubleCount"] = doubleCount_;
  table["taskTimes"] = taskTimes_;
  table["fromName"] = fromName_;
  table["direction"] = direction_;
  table["arenaLv"] = arenaLv_;
  return table;
}

}  // namespace mj
