#pragma once
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Random.h"
#include "platform/base/Table.h"

namespace mj {

// Tile id -> free copies; drawing a group lowers it.
using CardIdMap = std::map<int, int>;
// Card type -> the card type it stands for in one draw (the suit exchange); absent types map to
// themselves.
using CardTypeTransform = std::map<int, int>;

class DealCardModelSubData;
using DealCardModelSubDataPtr = std::shared_ptr<DealCardModelSubData>;

// One group rule of a deal model: `repeatTimes` groups of `count` tiles from the pool of its card
// types, equal tiles (`pairType` 1), runs (2) or either (0), optionally only of some face numbers.
class DealCardModelSubData {
 public:
  // Card types of a pool: 1-3 the suits, 4 the honours, 5 the green tiles, 6 terminals and honours.
  static constexpr int kGreenType = 5;
  static constexpr int kTerminalHonourType = 6;

  // The rule of one deal-table row.
  static DealCardModelSubDataPtr create(const pf::Table& row);

  int getId() const { return id_; }
  const std::vector<int>& getCardTypes() const { return cardTypes_; }
  int getPairType() const { return pairType_; }
  const std::optional<std::vector<int>>& getNumbers() const { return numbers_; }
  int getCount() const { return count_; }
  int getRepeatTimes() const { return repeatTimes_; }

  // The rule's tiles in the order taken, drawn from the free copies of `map`, which it lowers.
  std::vector<int> getCardIdList(CardIdMap& map, const CardTypeTransform& transform, pf::Random& random) const;

  // The pool of a list of types: ascending ids without repeats; an empty list means types 1-4.
  static std::vector<int> cardIdListWithCardTypes(const std::vector<int>& cardTypes);
  // The tile ids of one card type.
  static std::vector<int> getCardIdListWithCardType(int cardType);
  // Candidates whose face is allowed, for equal tiles or for run starts.
  std::vector<int> filterCardIdListWithNumber(const std::vector<int>& pool, bool run) const;
  // Candidates still possible with the free copies; equal-tile candidates are listed once per
  // group their free copies allow.
  std::vector<int> filterCardIdListWithCardIdMap(const std::vector<int>& candidates, const CardIdMap& map,
                                                 bool run) const;

 private:
  int id_ = 0;
  std::vector<int> cardTypes_;
  int pairType_ = 0;
  std::optional<std::vector<int>> numbers_;
  int count_ = 0;
  int repeatTimes_ = 0;
};

}  // namespace mj
