#pragma once
#include <memory>

#include "platform/render/Label.h"
#include "services/models/hongbao/HongBaoManager.h"
#include "ui/uikit/NetImage.h"
#include "ui/uikit/NodeBase.h"

namespace mj {

class FanLiGoodsCell;
using FanLiGoodsCellPtr = std::shared_ptr<FanLiGoodsCell>;

// One rebate pack: its title, icon, the red envelope it gives back and the words of the rebate,
// on a card; a dark overlay with a stamp once it is bought.
class FanLiGoodsCell : public NodeBase {
 public:
  static constexpr float kWidth = 234;
  static constexpr float kHeight = 324;

  FanLiGoodsCell();

  void resetData(const HongBaoManager::GoodsRow& row);
  void showPayedNode();
  const HongBaoManager::GoodsRow& getData() const { return row_; }
  const pf::LabelPtr& getTitleLabel() const { return title_; }
  const pf::LabelPtr& getDescLabel() const { return desc_; }
  const std::shared_ptr<NetImage>& getIcon() const { return icon_; }
  const std::shared_ptr<NetImage>& getInfoImage() const { return info_; }
  const pf::NodePtr& getPayedNode() const { return payed_; }

 private:
  void build();
  void addPayedNode();

  HongBaoManager::GoodsRow row_;
  pf::LabelPtr title_;
  pf::LabelPtr desc_;
  std::shared_ptr<NetImage> icon_;
  std::shared_ptr<NetImage> info_;
  pf::NodePtr payed_;
};

}  // namespace mj
