#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "table/ai/DealCardModelSubData.h"

namespace mj {

class DealCardModelData;
using DealCardModelDataPtr = std::shared_ptr<DealCardModelData>;

// One deal model: a hand pattern as the group rules of its deal-table rows, in row order.
class DealCardModelData {
 public:
  // The model opened by `first` with all its rows (the first included) in `subs`.
  static DealCardModelDataPtr create(const pf::Table& first, std::vector<pf::Table> subs);

  int getId() const { return id_; }
  const std::string& getName() const { return name_; }
  const std::vector<pf::Table>& getSubs() const { return subs_; }
  const std::vector<DealCardModelSubDataPtr>& getSubDataArr() const { return subDataArr_; }
  // Deal id -> weight, from the first row.
  const std::map<int, int>& getDealIdWeight() const { return dealIdWeight_; }

  // The tiles of every rule, rule by rule, all drawn against the same free copies.
  std::vector<int> getCardIdList(CardIdMap& map, const CardTypeTransform& transform, pf::Random& random) const;

 private:
  int id_ = 0;
  std::string name_;
  std::vector<pf::Table> subs_;
  std::vector<DealCardModelSubDataPtr> subDataArr_;
  std::map<int, int> dealIdWeight_;
};

}  // namespace mj
