#pragma once
#include <memory>

#include "services/models/base/ModelBase.h"
#include "services/models/item/AwardData.h"
#include "platform/base/Table.h"

namespace mj {

// The relief offer as the relief-information answer gives it: the gold amounts a relief can pay,
// the reliefs taken and allowed today, the position of the next amount, the VIP bonus in per cent
// and the positions shown in the unopened boxes. A single-play offer carries its bean amounts as an
// award ({items}) instead of the gold list.
class ReliefData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "ReliefData"; }
  const Schema& getSchema() const override { return schema(); }

  // The record of an answer; none only for no answer at all. The answer's amounts include the VIP
  // bonus: the record keeps them without it and the bonus as 100 + per cent.
  static std::shared_ptr<ReliefData> create(const pf::Table& answer);
  // A record read back from toRecordTable, its amounts taken as they are.
  static std::shared_ptr<ReliefData> restore(const pf::Table& record) { return ModelBase::create<ReliefData>(record); }

  const pf::Table& getGoldArr() const { return getField("relief"); }
  long long getDidAwardTimes() const { return number("didAwardTimes"); }
  long long getIndex() const { return number("index"); }
  long long getMaxAwardTimes() const { return number("maxAwardTimes"); }
  long long getGoldPer() const { return number("goldPer"); }
  const pf::Table& getShowRelief() const { return getField("show"); }
  // The amount at index, 0 when the list has no such entry.
  long long getReliefGold() const;
  // The VIP extra of that amount.
  long long getAddGold() const;
  // The amounts as items: gold items of the gold list when there is one, else the stored award.
  AwardDataPtr getAwardData() const;

  // relief, didAwardTimes, index, maxAwardTimes, goldPer.
  pf::Table toTable() const override;
  // Every field, as create reads it back: what a relief dialog is opened with.
  pf::Table toRecordTable() const;
  std::string tostring() const override { return tableText(); }

 private:
  long long number(const std::string& name) const;
};

using ReliefDataPtr = std::shared_ptr<ReliefData>;

}  // namespace mj
