/*
 * Fills one player's settlement row in stages and answers the values shown for it. build takes a
 * flat field table, and fieldsOfSettleInfo reshapes a nested settlement into that same form, so
 * both sources share one reader. The merge methods later overwrite gold, win status and bonuses
 * with the server's row. Several getters keep what they work out, so the fields they read have to
 * be final before the first call.
 */
#include "table/seat/SeatLocalSettlePlayerData.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/models/achievement/AchievementManager.h"
#include "services/models/authorize/AuthorizeManager.h"
#include "platform/base/TableReader.h"
#include "table/seat/SeatOnlineSettlePlayerData.h"
#include "services/utils/HeadImageFunctions.h"
#include "services/utils/ImageUrlFunctions.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

// The sign alone decides: 300 gives kWinStatus, -300 gives kLoseStatus and 0 gives kTieStatus.
int statusOfDelta(long long delta) {
  if (delta > 0) return kWinStatus;
  if (delta < 0) return kLoseStatus;
  return kTieStatus;
}

// An empty optional becomes a null entry, so the written table still tells no value from a value
// of 0.
template <class T>
pf::Table optionalTable(const std::optional<T>& value) {
  return value ? pf::Table(*value) : pf::Table();
}

// A missing list and an empty one both come out as an empty array. The items are dereferenced, so
// the list must hold no null pointers.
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

// Each field falls back to the member's present value, so a partial table changes only the fields
// it names. Anything but an object leaves the row untouched.
void SeatLocalSettlePlayerData::build(const pf::Table& table) {
  if (!table.is_object()) return;
  uid_ = pf::TableReader::fieldOr(table, "uid", uid_);
  winStatus_ = pf::TableReader::fieldOr(table, "winStatus", winStatus_);
  nickname_ = pf::TableReader::fieldOr(table, "nickname", nickname_);
  icon_ = pf::TableReader::fieldOr(table, "icon", icon_);
  // This step takes uid_ as well as the icon, so both must have been read before it.
  icon_ = applyIconReviewSwitches(uid_, std::move(icon_));
  sex_ = pf::TableReader::fieldOr(table, "sex", sex_);
  // Optional fields are assigned only when a value could be read. A null entry, as toTable writes
  // for an empty optional, therefore leaves the member as it was instead of emptying it.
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

std::optional<pf::Table> SeatLocalSettlePlayerData::fieldsOfSettleInfo(const pf::Table& table) {
  if (!table.is_object()) return std::nullopt;
  const auto player = table.find("player");
  const auto info = table.find("settleInfo");
  if (player == table.end() || !player->is_object() || info == table.end() || !info->is_object()) return std::nullopt;
  // Read once, because both the gold change and the win status below come from it.
  const long long delta = pf::TableReader::fieldOr(*info, "deltaGold", 0LL);
  // An equipment bonus of 20 and a VIP bonus of 5 give an addGold of 25. A gold of 0 or less sets
  // beClear, and so does a missing gold, which is read as 0.
  pf::Table fields = {
      {"uid", pf::TableReader::fieldOr(table, "uid", 0LL)},
      {"addGold", pf::TableReader::fieldOr(*info, "equipAddGold", 0LL) + pf::TableReader::fieldOr(*info, "vipAddGold", 0LL)},
      {"addExp", pf::TableReader::fieldOr(*info, "equipAddExp", 0LL) + pf::TableReader::fieldOr(*info, "vipAddExp", 0LL)},
      {"deltaExp", 0},
      {"beClear", pf::TableReader::fieldOr(*info, "gold", 0LL) <= 0},
      {"deltaGold", delta},
      {"winStatus", statusOfDelta(delta)},
      {"allPoint", pf::TableReader::fieldOr(*info, "allPoint", 0LL)},
      {"currentWins", pf::TableReader::fieldOr(*info, "currentWins", 0LL)},
  };
  // These are copied as they stand and only when present, so a key that player lacks stays out of
  // the result and build keeps its default.
  for (const char* key : {"nickname", "icon", "sex", "newtitle", "arenaLv", "fromName"}) {
    if (const auto value = player->find(key); value != player->end()) fields[key] = *value;
  }
  return fields;
}

// Both lists are replaced outright. A settleInfo without pairList leaves an empty meld list rather
// than an absent one, and a pair for which PairData::create returns nothing is skipped.
void SeatLocalSettlePlayerData::setSettleInfoTiles(const pf::Table& info) {
  PairDataArr pairs;
  if (const auto list = info.find("pairList"); list != info.end() && list->is_array()) {
    for (const pf::Table& pair : *list) {
      if (auto made = PairData::create(pair)) pairs.push_back(std::move(made));
    }
  }
  pairDataArr_ = std::move(pairs);
  winCardDataArr_ = CardData::createArr(pf::TableReader::numberList(info, "didWinCards").value_or(std::vector<int>()));
}

// In single play the own seat carries kSelfRobotId instead of the account's uid, so both are
// tested.
bool SeatLocalSettlePlayerData::isOwnOrSelfRobot() const { return uid_ == kSelfRobotId || isOwnUid(uid_); }

std::string SeatLocalSettlePlayerData::getNickname() const {
  if (isOwnOrSelfRobot()) {
    // Even an empty answer is kept, so the account is asked once per row. An empty name falls
    // through to nickname_, which is read afresh each time.
    if (!channelNickname_) channelNickname_ = gMgr().getAuthorizeManager()->getNickname();
    if (!channelNickname_->empty()) return *channelNickname_;
  }
  return nickname_;
}

const std::string& SeatLocalSettlePlayerData::getChannelHeadUrl() const {
  if (!channelHeadUrl_) channelHeadUrl_ = gMgr().getAuthorizeManager()->getHeadUrl();
  return *channelHeadUrl_;
}

// The caller passes the cache to fill, which lets the normal and the small address share this
// code. The account's address is tried before the cache on each call, so kept is filled only from
// icon_. Once filled, it ignores a later setIcon.
const std::string& SeatLocalSettlePlayerData::iconUrlOf(std::optional<std::string>& kept) const {
  if (isOwnOrSelfRobot() && !getChannelHeadUrl().empty()) return getChannelHeadUrl();
  if (!kept) kept = NetHeadImageUrl(icon_);
  return *kept;
}

const std::string& SeatLocalSettlePlayerData::getIconUrl() const { return iconUrlOf(iconUrl_); }

const std::string& SeatLocalSettlePlayerData::getSmallIconUrl() const { return iconUrlOf(smallIconUrl_); }

const std::string& SeatLocalSettlePlayerData::getTitle() const {
  if (!titleStr_) {
    // An empty titleId_ is passed on as it is; a null result selects kNoTitle.
    const auto achievement = gMgr().getAchievementManager()->getAchievementDataWithId(titleId_);
    titleStr_ = achievement ? achievement->getName() : kNoTitle;
  }
  return *titleStr_;
}

bool SeatLocalSettlePlayerData::iconIsImage() const { return mj::iconIsImage(icon_); }

// The status is judged from the address as well as the icon, so this call can also fix the value
// that getIconUrl keeps for the row.
int SeatLocalSettlePlayerData::getShenheStatus() const { return mj::getShenheStatus(getIconUrl(), icon_); }

const std::string& SeatLocalSettlePlayerData::getDefaultIconImage() const {
  if (!defaultIconImage_) {
    std::optional<std::string> accepted;
    // The review state is asked only for the own uid. When there is no old path, accepted stays
    // empty and the sex decides. The first result is kept, even if the review state changes later.
    if (isOwnUid(uid_) && getShenheStatus() != kShenhePassed) accepted = getOldIconPath();
    defaultIconImage_ = accepted ? *accepted : getDefaultHeadImage(sex_);
  }
  return *defaultIconImage_;
}

// The mj:: prefix is needed in these forwards: without it the name would find the member itself
// and the call would recurse without end.
std::optional<std::string> SeatLocalSettlePlayerData::getLocalIconPath() { return mj::getLocalIconPath(); }
void SeatLocalSettlePlayerData::setLocalIconPath(const std::string& path) { mj::setLocalIconPath(path); }
std::optional<std::string> SeatLocalSettlePlayerData::getOldIconPath() { return mj::getOldIconPath(); }
std::string SeatLocalSettlePlayerData::getOldIconName() { return mj::getOldIconName(); }
void SeatLocalSettlePlayerData::setOldIconName(const std::string& name) { mj::setOldIconName(name); }
std::int64_t SeatLocalSettlePlayerData::getLastUploadTime() { return mj::getLastUploadTime(); }
void SeatLocalSettlePlayerData::setLastUploadTime(std::int64_t time) { mj::setLastUploadTime(time); }

// Shared by the online, arena and private merges. The status is worked out again from the server's
// change, so a local win whose deltaGold arrives as -50 becomes a loss.
void SeatLocalSettlePlayerData::mergeGold(const SeatOnlineSettlePlayerData& row) {
  deltaGold_ = row.getDeltaGold();
  beClear_ = row.getGold() == 0LL;
  winStatus_ = statusOfDelta(row.getDeltaGold());
}

void SeatLocalSettlePlayerData::setOnlineSettlePlayerData(const SeatOnlineSettlePlayerData* row) {
  // Without a server row the local result stands.
  if (!row) return;
  mergeGold(*row);
  addGold_ = row->getEquipAddGold();
  // addExp_ has to be set before the next step subtracts it. With 15 from equipment, 5 from VIP
  // and 120 in all, addExp_ is 20 and deltaExp_ is 100; with 10 in all the difference of -10 is
  // raised to 0.
  addExp_ = row->getEquipAddExp() + row->getVipAddExp();
  // The items carry the whole experience; the round's own share is what the bonuses leave.
  deltaExp_ = std::max(0LL, row->getAllAddExp() - *addExp_);
  // Emptied rather than set to 0, which marks that this kind of round has no heart change.
  deltaHeart_.reset();
}

void SeatLocalSettlePlayerData::setArenaSettlePlayerData(const SeatOnlineSettlePlayerData* row) {
  setOnlineSettlePlayerData(row);
}

void SeatLocalSettlePlayerData::setPrivateSettlePlayerData(const SeatOnlineSettlePlayerData* row) {
  if (!row) return;
  mergeGold(*row);
  // A private round reports hearts instead of bonuses and experience, so those become empty, not
  // 0, and toTable writes them as null.
  addGold_.reset();
  addExp_.reset();
  deltaExp_.reset();
  deltaHeart_ = row->getAllAddHeart();
  currentWins_ = 0;
}

// A doubleCount_ of 3 gives 8. A negative count is raised to 0 first, since shifting by a negative
// amount is undefined, and gives 1.
long long SeatLocalSettlePlayerData::getDoubleTimes() const {
  if (!doubleTimes_) doubleTimes_ = 1LL << std::max(0, doubleCount_);
  return *doubleTimes_;
}

long long SeatLocalSettlePlayerData::getSumTimes() const {
  // The cast comes first so that the product is formed in long long. 6 points, 2 doublings and 0
  // task times give 6 x 4 x 1 = 24.
  if (!sumTimes_) sumTimes_ = static_cast<long long>(allPoint_) * getDoubleTimes() * std::max(1, taskTimes_);
  return *sumTimes_;
}

// Writes the stored fields, not the displayed ones: the own row keeps nickname_ and icon_ here
// even when the channel account's name and head are shown.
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
  // A hand that was not set is written as an empty array, like the other lists.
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
