#pragma once
#include <memory>
#include <string>

#include "services/models/base/ModelBase.h"
#include "platform/base/Table.h"

namespace mj {

// A relief icon row: its id (getId of the base), name, icon image, gold count and drawing weight.
class ReliefIconData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "ReliefIconData"; }
  const Schema& getSchema() const override { return schema(); }
  // None only for no table at all.
  static std::shared_ptr<ReliefIconData> create(const pf::Table& row) { return ModelBase::create<ReliefIconData>(row); }

  std::string getName() const { return text("name"); }
  std::string getIcon() const { return text("icon"); }
  long long getGoldCount() const { return number("goldCount"); }
  long long getWeight() const { return number("weight"); }
  // The icon's address on the resource server; the item placeholder for a row without an icon.
  std::string getIconUrl() const;
  // Every property of the row.
  pf::Table getItemConfig() const;

 private:
  long long number(const char* name) const;
  std::string text(const char* name) const;
};

using ReliefIconDataPtr = std::shared_ptr<ReliefIconData>;

}  // namespace mj
