/*
 * Works out which time-limited equipment the player should be told about, giving at most one
 * OverItems result per run of the manager. It compares bagAllEquips_ with the set remembered in
 * the bag file to find what has gone, then reads counts, which stand for days left. The bag answer
 * must have filled bagAllEquips_ first: with an empty list, each remembered item would pass for
 * gone.
 */
#include "services/models/bag/BagManager.h"

#include <set>

#include "services/utils/LocalDataKeys.h"
#include "services/utils/TodayManager.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

using pf::TableReader;

int idOf(const pf::Table& entry) { return TableReader::fieldOr(entry, "id", 0); }
long long countOf(const pf::Table& entry) { return TableReader::fieldOr(entry, "count", 0LL); }

pf::Table asList(const BagManager::Lines& lines) {
  pf::Table out = pf::Table::array();
  for (const auto& entry : lines) out.push_back(entry);
  return out;
}

}  // namespace

bool BagManager::getDidShowThreeDayItems() const {
  return TableReader::valueOr(getTodayValue(kIsShowThreeDayItemsAlert, false), false);
}

void BagManager::setDidShowThreeDayItems(bool shown) { setTodayValue(kIsShowThreeDayItemsAlert, shown); }

// Gone first, then one day left in the bag, then two or three days left on the player: each run
// tells at most one of them, and gone items only once.
std::optional<BagManager::OverItems> BagManager::getOverShowItemsInfo() {
  if (didGetedOverItemsInfo_) return std::nullopt;
  // One kind of alert shown is not enough to stop here: both a day alert and the gone alert must
  // have been shown. This exit leaves didGetedOverItemsInfo_ unset.
  if ((getDidShowThreeDayItems() || didShowOneDayItems_) && didShowOverItemsAlert_) return std::nullopt;
  didGetedOverItemsInfo_ = true;
  Lines gone = goneOverItems();
  if (!gone.empty()) {
    // The remembered set is replaced by what the bag holds now, so the same loss is not found
    // again on the next run. With 11 and 12 remembered and only 12 held, 11 is told and the file
    // keeps 12.
    pf::Table remembered = pf::Table::object();
    for (const auto& entry : bagAllEquips_) remembered[std::to_string(idOf(entry))] = entry;
    bagFile()["willOverItemIds"] = std::move(remembered);
    saveBagFileLater();
    for (auto& entry : gone) entry["count"] = 0;
    return OverItems{ItemTimeOverData::create({{"items", asList(gone)}}), kOverGone};
  }
  if (!bagAllEquips_.empty() && !didShowOneDayItems_) {
    const Lines oneDay = oneDayItems();
    if (!oneDay.empty()) return OverItems{ItemTimeOverData::create({{"items", asList(oneDay)}}), kOverOneDay};
  }
  if (!getDidShowThreeDayItems()) {
    const Lines threeDay = threeDayItems();
    if (!threeDay.empty()) return OverItems{ItemTimeOverData::create({{"items", asList(threeDay)}}), kOverThreeDay};
  }
  return OverItems{nullptr, kOverNothing};
}

BagManager::Lines BagManager::goneOverItems() const {
  Lines gone;
  const pf::Table* remembered = getWillOverItemIds();
  if (!remembered) return gone;
  std::set<int> held;
  for (const auto& entry : bagAllEquips_) held.insert(idOf(entry));
  for (const auto& [key, entry] : remembered->items()) {
    if (!held.contains(idOf(entry))) gone.push_back(entry);
  }
  return gone;
}

BagManager::Lines BagManager::oneDayItems() const {
  Lines oneDay;
  for (const auto& entry : bagAllEquips_) {
    const long long count = countOf(entry);
    // Only a count of exactly 1 passes, and worn equipment is left out here; threeDayItems looks
    // at the worn slots instead, for counts of 2 and 3.
    if (count > 0 && count <= 1 && !getEquipWithItemId(idOf(entry))) oneDay.push_back(entry);
  }
  return oneDay;
}

BagManager::Lines BagManager::threeDayItems() const {
  Lines threeDay;
  for (int partId : getAllPartId()) {
    const EquipDataPtr equip = getEquipWithPartId(partId);
    const ItemDataPtr item = equip ? equip->getItemData() : nullptr;
    if (item && (item->getCount() == 2 || item->getCount() == 3))
      threeDay.push_back({{"id", item->getId()}, {"count", item->getCount()}});
  }
  return threeDay;
}

}  // namespace mj
