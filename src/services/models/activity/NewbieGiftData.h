#pragma once
#include <memory>
#include <string>

#include "services/configs/IdConfig.h"
#include "services/models/base/ModelBase.h"

namespace mj {

// The claim states of a newbie gift day are kCanReceive, kHaveToReceive and kOverdue of the id
// configuration (the record's default, -1, is "not yet claimable").

// One day of the newbie seven-day gift: its number, texts, pictured item, award and claim state.
class NewbieGiftData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "NewbieGiftData"; }
  const Schema& getSchema() const override { return schema(); }
  static std::shared_ptr<NewbieGiftData> create(const pf::Table& row) { return ModelBase::create<NewbieGiftData>(row); }

  long long getDay() const { return number("day"); }
  void setDay(long long day) { setField("day", day); }
  const std::string& getTitle() const { return text("title"); }
  const std::string& getTitleImg() const { return text("titleImg"); }
  const std::string& getItemsDesc() const { return text("itemsDesc"); }
  const std::string& getRepresentDesc() const { return text("representDesc"); }
  const std::string& getValueDesc() const { return text("valueDesc"); }
  const pf::Table& getRepresentItem() const { return getField("representItem"); }
  const pf::Table& getItems() const { return getField("items"); }
  long long getStatus() const { return number("status"); }
  void setStatus(long long status) { setField("status", status); }

  pf::Table toTable() const override;
  std::string tostring() const override { return tableText(); }

 private:
  long long number(const std::string& name) const;
  const std::string& text(const std::string& name) const;
};

using NewbieGiftDataPtr = std::shared_ptr<NewbieGiftData>;

}  // namespace mj
