#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/models/base/DataBase.h"
#include "services/models/item/ItemData.h"
#include "platform/base/Table.h"

namespace mj {

// One award tier of a leaderboard: the places it covers (a negative bound is open), its name and
// picture, and the items it gives, the first of which is the prize shown.
class RankAwardData : public DataBase {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }

  // Whether places min..max cover the rank; a tier without upper bound also holds a player who has
  // no place (a rank below 1).
  static bool containsRank(int min, int max, int rank);

  int getMin() const { return min_; }
  void setMin(int min) { min_ = min; }
  int getMax() const { return max_; }
  void setMax(int max) { max_ = max; }
  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& getIcon() const { return icon_; }
  void setIcon(std::string icon) { icon_ = std::move(icon); }
  const pf::Table& getItems() const { return items_; }
  void setItems(pf::Table items) { items_ = std::move(items); }

  // The picture's address, computed once.
  const std::string& getAwardIconUrl();
  int getItemCount() const { return items_.is_array() ? static_cast<int>(items_.size()) : 0; }
  // The first item, built once; none without items.
  const ItemDataPtr& getDetailItemData();
  bool isContainRank(int rank) const { return containsRank(min_, max_, rank); }

 private:
  int min_ = 0;
  int max_ = 0;
  std::string name_;
  std::string icon_;
  pf::Table items_;
  std::optional<std::string> iconUrl_;
  std::optional<ItemDataPtr> item_;
};

using RankAwardDataPtr = std::shared_ptr<RankAwardData>;

// The first item of a list of item tables, none when there is none.
ItemDataPtr firstItemOf(const pf::Table& items);

}  // namespace mj
