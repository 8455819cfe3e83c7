#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Label.h"
#include "services/models/goods/GoodsData.h"
#include "services/models/item/AwardData.h"
#include "ui/uikit/NodeBase.h"

namespace mj {

class PayVipInfoNode;
class VipIconNode;
class PaySuccessInfoNode;
using PaySuccessInfoNodePtr = std::shared_ptr<PaySuccessInfoNode>;

// What one purchase gave, for a pay result: for a goods of one item its icon, caption and amount,
// with the VIP extra beside it. A VIP player whose award carries VIP lines sees the extra fade in,
// fly into the amount and roll it up while the extra blinks; any other VIP player sees what VIP 4
// would have added. A goods of several items shows them in a row. The VIP points bar stands at the
// bottom for a VIP player.
class PaySuccessInfoNode : public NodeBase {
 public:
  static constexpr const char* kViewName = "public.PaySuccessInfoNode";
  static constexpr float kWidth = 630;
  static constexpr float kHeight = 240;
  static constexpr float kFadeTime = 0.5f;
  static constexpr float kRollDelay = 0.1f;
  static constexpr float kRollTick = 0.015f;
  // The roll's largest step is the extra ÷ this × 2.
  static constexpr double kRollDivisor = 33.33;
  static constexpr float kBlinkTick = 0.1f;
  static constexpr float kVipGainDelay = 0.3f;
  static constexpr float kGiftVipGainDelay = 0.6f;
  // The level whose store gold bonus a player without VIP lines is shown.
  static constexpr int kNoteVipLevel = 4;
  static constexpr float kRowScale = 0.6f;
  static constexpr float kRowStep = 120;
  static constexpr const char* kExtraCaption = "额外赠送";
  static constexpr const char* kNoteFormat = "成为vip%d后可额外获得";

  // {configId, goodsData, awardData}: the dialog id, the goods record's table and the award's.
  static PaySuccessInfoNodePtr create(const pf::Table& params);
  static void registerView();

  PaySuccessInfoNode(std::optional<int> configId, std::shared_ptr<const GoodsData> goods, AwardDataPtr award);
  void initLayout();

  // The amount the purchase gave and the extra (0 for none).
  long long getAmount() const { return amount_; }
  long long getExtra() const { return extra_; }
  // The number the amount label shows now.
  long long getShownAmount() const { return shownAmount_; }
  // Whether the extra flies into the amount (else it is only announced).
  bool getExtraFlies() const { return extraFlies_; }
  const pf::LabelPtr& getCaptionLabel() const { return caption_; }
  const pf::LabelPtr& getAmountLabel() const { return amountLabel_; }
  const pf::NodePtr& getExtraNode() const { return extraNode_; }
  const pf::LabelPtr& getExtraLabel() const { return extraLabel_; }
  // The caption over the extra: "额外赠送" or the VIP 4 note.
  const pf::LabelPtr& getExtraCaption() const { return extraCaption_; }
  const std::shared_ptr<VipIconNode>& getVipBadge() const { return vipBadge_; }
  const std::vector<pf::NodePtr>& getItemRow() const { return itemRow_; }
  const std::shared_ptr<PayVipInfoNode>& getVipInfoNode() const { return vipInfo_; }
  // How often the VIP points gain has started.
  int getVipGainStarts() const { return vipGainStarts_; }

 private:
  void findAmounts();
  void addSingle(float centreY);
  void addExtra(float centreY);
  void addItemRow(float centreY);
  void addVipPart();
  void startTimedParts();
  void flyExtra();
  void rollAmount();
  void blinkExtra();
  void startVipGain();
  void showAmount(long long amount);
  // The goods' item icon, its longer side `side` points.
  pf::NodePtr newItemIcon(float side) const;

  std::optional<int> configId_;
  std::shared_ptr<const GoodsData> goods_;
  AwardDataPtr award_;
  long long amount_ = 0;
  long long extra_ = 0;
  long long shownAmount_ = 0;
  bool hasVip_ = false;
  bool extraFlies_ = false;
  int vipGainStarts_ = 0;
  pf::NodePtr icon_;
  pf::LabelPtr caption_;
  pf::LabelPtr amountLabel_;
  pf::NodePtr extraNode_;
  pf::LabelPtr extraCaption_;
  pf::LabelPtr extraLabel_;
  std::shared_ptr<VipIconNode> vipBadge_;
  std::vector<pf::NodePtr> itemRow_;
  std::shared_ptr<PayVipInfoNode> vipInfo_;
};

}  // namespace mj
