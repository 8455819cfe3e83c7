#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/models/base/DataBase.h"
#include "services/models/item/ItemData.h"
#include "platform/base/Table.h"

namespace mj {

// One award tier of a ranked-match round: the places it covers (a negative bound is open), the
// prize picture and the items, the first of which is the prize.
class RankmatchRankConfigData : public DataBase {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }

  int getMin() const { return min_; }
  int getMax() const { return max_; }
  const std::string& getAwardIcon() const { return awardIcon_; }
  const pf::Table& getItems() const { return items_; }

  // The prize picture's address, computed once.
  const std::string& getAwardIconUrl();
  // The prize item, built once; none without items.
  const ItemDataPtr& getDetailItemData();
  bool isContainRank(int rank) const;

 private:
  int min_ = 0;
  int max_ = 0;
  int previous_ = 0;
  std::string awardName_;
  std::string awardIcon_;
  pf::Table items_;
  std::optional<std::string> iconUrl_;
  std::optional<ItemDataPtr> item_;
};

using RankmatchRankConfigDataPtr = std::shared_ptr<RankmatchRankConfigData>;

}  // namespace mj
