#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/base/ModelBase.h"
#include "platform/base/Table.h"

namespace mj {

// One title: its row of the title table (id, name, icon, the achievements that earn it) and its
// red point, how many of those achievements are claimable.
class TitleData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "TitleData"; }
  const Schema& getSchema() const override { return schema(); }
  static std::shared_ptr<TitleData> create(const pf::Table& table) {
    return table.is_object() ? ModelBase::create<TitleData>(table) : nullptr;
  }

  int getId() const { return number("id"); }
  int getTId() const { return getId(); }
  std::string getName() const;
  // The achievement ids, in table order.
  std::vector<int> getAchievements() const;
  std::string getIcon() const;
  bool getIsHasTabRedPoint() const { return getField("isHasTabRedPoint") == true; }
  void setIsHasTabRedPoint(bool flag) { setField("isHasTabRedPoint", flag); }
  int getRedPointNum() const { return number("redPointNum"); }
  void setRedPointNum(int count) { setField("redPointNum", count); }
  // The icon's address (built once); empty for a row without an icon.
  const std::string& getIconUrl() const;

  pf::Table toTable() const override { return {{"id", getId()}, {"name", getName()}}; }
  std::string tostring() const override { return tableText(); }

 private:
  int number(const char* name) const { return getField(name).is_number() ? getField(name).get<int>() : 0; }
  mutable std::optional<std::string> iconUrl_;
};

using TitleDataPtr = std::shared_ptr<TitleData>;

}  // namespace mj
