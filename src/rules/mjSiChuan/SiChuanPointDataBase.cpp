/*
 * Finds the table row behind a pattern id and builds records on it. Ids are turned into offsets
 * from SC_TIAN_HU, and the row pointers are shared, not copied, by the records made from them.
 */
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjSiChuan/MjSCPointConfig.h"
#include "rules/mjSiChuan/SCPointIdConfig.h"

namespace mj {

// A row without a point value is reported, yet its record is still made.
std::shared_ptr<SiChuanPointDataBase> SiChuanPointDataBase::create(int id) {
  const SCPointRow* row = getConfigWithId(id);
  if (!row) return nullptr;
  if (!row->point) reportRowWithoutPoint(*row);
  return std::make_shared<SiChuanPointDataBase>(row);
}

SiChuanPointDataBase::SiChuanPointDataBase(int id) : SiChuanPointDataBase(getConfigWithId(id)) {}

SiChuanPointDataBase::SiChuanPointDataBase(const SCPointRow* row) : PointDataBase(row), scRow_(row) {}

// A count set by setGen, even 0, goes before the row's; without either the answer is 0.
int SiChuanPointDataBase::getGen() const {
  if (gen_) return *gen_;
  return scRow_ ? scRow_->gen.value_or(0) : 0;
}

// Id 1003 reads index 2; ids outside the range and gaps inside it both give null.
const SCPointRow* SiChuanPointDataBase::getConfigWithId(int id) {
  const SCConfigDict& dict = getConfigDict();
  const int index = id - SC_TIAN_HU;
  return index >= 0 && static_cast<std::size_t>(index) < dict.size() ? dict[index] : nullptr;
}

// A group without a tile counts as number 0 and fails the test.
bool SiChuanPointDataBase::allGroupsAre258(const MjData& data) {
  const PairDataArr& groups = data.getAllPairData();
  if (groups.empty()) return false;
  for (const PairDataPtr& group : groups) {
    const CardDataPtr& card = group->getCardData();
    const int num = card ? card->getNum() : 0;
    if (num != 2 && num != 5 && num != 8) return false;
  }
  return true;
}

// Ids run from 1001 to 1105: the map is an array from 1001 on.
const SiChuanPointDataBase::SCConfigDict& SiChuanPointDataBase::getConfigDict() {
  static const SCConfigDict dict = [] {
    SCConfigDict made(SC_GEN - SC_TIAN_HU + 1, nullptr);
    for (const SCPointRow& row : MjSCPointConfig::getRows()) {
      const int index = row.id - SC_TIAN_HU;
      // The first row of a repeated id is kept, and rows outside the range are skipped.
      if (index >= 0 && static_cast<std::size_t>(index) < made.size() && !made[index]) made[index] = &row;
    }
    return made;
  }();
  return dict;
}

}  // namespace mj
