#pragma once
#include <memory>

#include "services/utils/BusPayload.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/SubAlertFrameNode.h"
#include "ui/views/vip/VipDetailPageView.h"
#include "ui/views/vip/VipRewardNode.h"
#include "ui/views/vip/VipTopBarNode.h"

namespace mj {

// The VIP window: the player's level and points with what the next level needs, the rights of
// every level page by page, and today's VIP gift with its claim. It reads the VIP model and
// changes it only through the model's gift requests. The pages are built once per opening; later
// reloads refresh the top bar and the gift strip.
class VipAlertLayer : public AlertLayerBase, public FrameCloseTarget, public VipPointsTarget, public VipRewardTarget {
 public:
  static constexpr float kWidth = 958;
  static constexpr float kHeight = 567;
  static constexpr const char* kTitleImage = "res/image/subpage/subpage_fonts_vipfuli.png";

  // The window laid out; params may carry size ({width, height}).
  static std::shared_ptr<VipAlertLayer> create(const pf::Table& params = pf::Table::object());
  explicit VipAlertLayer(const pf::Table& params = pf::Table::object());
  static void registerView();

  void reloadView(bool withPages);
  void showVipDayRewardNode(int level, const pf::Table& items, bool waiting);
  void onGetPoints() override;
  void onGetVipDayReward() override;
  void onCellClickItem(VKButton& button, ItemNode& item) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  const std::shared_ptr<VipTopBarNode>& getTopBar() const { return topBar_; }
  const std::shared_ptr<VipDetailPageView>& getPages() const { return pages_; }
  const std::shared_ptr<VipRewardNode>& getRewardNode() const { return reward_; }

 private:
  void initLayout();
  void handleGiftInfo(const BusPayload& msg);
  void handleGiftClaim(const BusPayload& msg);

  pf::Size size_;
  SubAlertFrameNodePtr frame_;
  std::shared_ptr<VipTopBarNode> topBar_;
  std::shared_ptr<VipDetailPageView> pages_;
  std::shared_ptr<VipRewardNode> reward_;
};

}  // namespace mj
