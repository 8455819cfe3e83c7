/*
 * Maps table keys to the fields of a private-room person and works out the values that need more
 * than a plain field read. The schema extends the card friend's, so a record filled from a table
 * and a card friend turned into a table meet on the same keys. The two nullable fields are kept as
 * raw tables, and their accessors translate between null and an absent optional. Equipment and
 * nickname colour are looked up in the bag and VIP managers at each call, so these must be
 * reachable through the registry.
 */
#include "services/models/private/PrivatePlayerData.h"

#include "services/ManagerRegistry.h"
#include "services/configs/EquipPartIdConfig.h"
#include "services/models/bag/BagManager.h"
#include "services/models/vip/VipManager.h"
#include "services/utils/HeadImageFunctions.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

constexpr const char* kNoVipColor = "FFFF00";

}  // namespace

const DataSchema& PrivatePlayerData::schema() {
  // The parent schema goes in first, so the card friend's keys are served together with those
  // added here.
  static const DataSchema s = DataSchema("PrivatePlayerData", CardFriendData::schema())
      .add("silence", &PrivatePlayerData::silence_)
      .add("position", &PrivatePlayerData::position_)
      .add("newtitle", &PrivatePlayerData::newtitle_)
      .add("atroom", &PrivatePlayerData::atroom_)
      .add("owe", &PrivatePlayerData::owe_)
      .add("ready", &PrivatePlayerData::ready_)
      .add("isHost", &PrivatePlayerData::isHost_)
      .add("enabled", &PrivatePlayerData::enabled_)
      .add("visible", &PrivatePlayerData::visible_)
      .add("isFriend", &PrivatePlayerData::isFriend_)
      .add("self", &PrivatePlayerData::self_)
      .add("direction", &PrivatePlayerData::direction_)
      .add("showUid", &PrivatePlayerData::showUid_)
      .add("isPause", &PrivatePlayerData::isPause_)
      .add("onlookUid", &PrivatePlayerData::onlookUid_)
      .add("rejectlist", &PrivatePlayerData::rejectlist_);
  return s;
}

std::shared_ptr<PrivatePlayerData> PrivatePlayerData::create(const CardFriendData& friendData) {
  return create(friendData.totable());
}

std::optional<int> PrivatePlayerData::getOnlookUid() const { return pf::TableReader::as<int>(onlookUid_); }

void PrivatePlayerData::setOnlookUid(std::optional<int> uid) { onlookUid_ = uid ? pf::Table(*uid) : pf::Table(); }

std::optional<std::vector<int>> PrivatePlayerData::getRejectlist() const {
  // A value that is no array gives none, while an empty array gives an empty list; callers can
  // tell the two apart.
  if (!rejectlist_.is_array()) return std::nullopt;
  std::vector<int> uids;
  for (const pf::Table& uid : rejectlist_) {
    // An entry that does not read as an int is dropped, so the result can be shorter than the
    // array.
    if (const auto read = pf::TableReader::as<int>(uid)) uids.push_back(*read);
  }
  return uids;
}

void PrivatePlayerData::setRejectlist(std::optional<std::vector<int>> uids) {
  rejectlist_ = uids ? pf::Table(*uids) : pf::Table();
}

std::optional<pf::Table> PrivatePlayerData::getEquipDataArr() const {
  // For the own player the bag decides and equips_ is ignored; the result is then an array, empty
  // when nothing is worn, and never none.
  if (!isOwnUid(getUid())) return equips_;
  auto bag = gMgr().getBagManager();
  pf::Table worn = pf::Table::array();
  // Walks the part ids as one unbroken range, so a new part is covered only if its id lies between
  // these two.
  for (int part = kHandPartId; part <= kMiji2PartId; ++part) {
    if (const auto item = bag->getInstalledItemId(part)) worn.push_back({{"partId", part}, {"itemId", *item}});
  }
  return worn;
}

std::string PrivatePlayerData::getVipNicknameColor() const {
  // Any player's colour is the one of his level; only profile answers change the own VIP state.
  const VipDataPtr row = getVipLevel() > 0 ? gMgr().getVipManager()->getVipDataByLevel(getVipLevel()) : nullptr;
  return row && !row->getNicknameColor().empty() ? row->getNicknameColor() : kNoVipColor;
}

}  // namespace mj
