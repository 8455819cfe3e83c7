/*
 * Builds tiles from ids, answers rule questions about one tile, and takes matching tiles out of
 * lists. Construction copies the table row of the id into the tile, and the predicates then work
 * from the stored id, type and number. List removal compares ids only, and the bulk form repeats
 * the single removal on a copy so that a failure leaves the list as it was.
 */
#include "rules/mahjongLogic/CardData.h"

#include <algorithm>

#include "rules/mahjongLogic/MjCardId.h"

namespace mj {

CardDataPtr CardData::create(int id) {
  // Only the lower bound is tested: an id above the table, such as 50, still gives a tile, with
  // type 0 and an empty name.
  if (id <= 0) return nullptr;
  return std::make_shared<CardData>(id);
}

CardDataArr CardData::createArr(const std::vector<int>& ids) {
  CardDataArr arr;
  arr.reserve(ids.size());
  for (int id : ids) {
    if (auto card = create(id)) arr.push_back(std::move(card));
  }
  return arr;
}

std::vector<int> CardData::toIdList(const CardDataArr& arr) {
  std::vector<int> ids;
  ids.reserve(arr.size());
  for (const auto& card : arr) ids.push_back(card->getId());
  return ids;
}

CardData::CardData(int id) : id_(id) {
  if (const CardConfigRow* row = getConfigWithId(id)) {
    type_ = row->type;
    num_ = row->num;
    name_ = row->name;
    icon_ = row->icon;
  }
}

const CardConfigRow* CardData::getConfigWithId(int id) {
  // Once a row is kept, the id passed in is no longer looked at. A miss is not remembered, so an
  // id without a row is looked up again on the next call.
  if (!config_) config_ = CardConfig::getRowWithId(id);
  return config_;
}

bool CardData::isOrdinalCard() const {
  return answers_.get(kOrdinal, [this] { return computeOrdinal(); });
}
bool CardData::isHonorCard() const {
  return answers_.get(kHonor, [this] { return computeHonor(); });
}
bool CardData::isWindCard() const {
  return answers_.get(kWind, [this] { return computeWind(); });
}
bool CardData::isDragonCard() const {
  return answers_.get(kDragon, [this] { return computeDragon(); });
}
bool CardData::isTerminalCard() const {
  return answers_.get(kTerminal, [this] { return computeTerminal(); });
}
bool CardData::isGreen() const {
  return answers_.get(kGreen, [this] { return computeGreen(); });
}

bool CardData::computeOrdinal() const {
  return type_ == kWanType || type_ == kSuoType || type_ == kTongType;
}
bool CardData::computeHonor() const { return type_ == kZiType; }
bool CardData::computeWind() const { return id_ >= ZI_DONG && id_ <= ZI_BEI; }
bool CardData::computeDragon() const { return id_ >= ZI_ZHONG && id_ <= ZI_BAI; }
// The suit test comes first because honours and flowers are numbered within their groups too, and
// a number of 1 there is no terminal.
bool CardData::computeTerminal() const { return computeOrdinal() && (num_ == 1 || num_ == 9); }
bool CardData::computeGreen() const {
  return id_ == SUO_2 || id_ == SUO_3 || id_ == SUO_4 || id_ == SUO_6 || id_ == SUO_8 ||
         id_ == ZI_FA;
}

std::pair<CardDataPtr, int> CardData::removeFromArr(CardDataArr& arr) const {
  auto it = std::find_if(arr.begin(), arr.end(),
                         [this](const CardDataPtr& card) { return card->getId() == id_; });
  if (it == arr.end()) return {nullptr, 0};
  // The pointer is copied and the position worked out before the erase, which invalidates the
  // iterator. With ids 5, 7, 7 and this tile 7, the result is position 2 and the list keeps 5, 7.
  CardDataPtr removed = *it;
  const int position = static_cast<int>(it - arr.begin()) + 1;
  arr.erase(it);
  return {removed, position};
}

CardDataArr CardData::removeCardDataArrFromArr(CardDataArr& arr, const CardDataArr& toRemove) {
  if (arr.empty() || toRemove.empty()) return {};
  // Working on a copy makes the removal all or nothing. Each match leaves the copy, so asking for
  // two tiles of id 7 when the list holds one fails on the second, and arr has not been touched.
  CardDataArr rest = arr;
  CardDataArr removed;
  removed.reserve(toRemove.size());
  for (const auto& card : toRemove) {
    auto [found, position] = card->removeFromArr(rest);
    if (!found) return {};
    removed.push_back(std::move(found));
  }
  arr = std::move(rest);
  return removed;
}

}  // namespace mj
