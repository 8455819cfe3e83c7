#pragma once
#include <memory>

#include "platform/base/Table.h"
#include "ui/uikit/NodeBase.h"

namespace mj {

// A panel of the red-envelope dialog: it carries its tab row and is named by its tab id plus 10000.
class HongBaoPanelBase : public NodeBase {
 public:
  static constexpr long long kNameOffset = 10000;

  using NodeBase::NodeBase;

  const pf::Table& getTabData() const { return tabData_; }
  void setTabData(const pf::Table& row);
  // Only the rebate panel sells: true there once no pack can still be bought.
  virtual bool getDidPayedAllOver() const { return false; }

 private:
  pf::Table tabData_;
};

using HongBaoPanelPtr = std::shared_ptr<HongBaoPanelBase>;

}  // namespace mj
