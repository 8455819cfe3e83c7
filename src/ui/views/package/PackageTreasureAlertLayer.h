#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"
#include "services/utils/BusPayload.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/AlertViewArgs.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/package/TreasureBowlAnims.h"

namespace mj {

// The treasure bowl: bought once, its gold is then collected day by day. A strip of day cells
// (the day's gold, greyed and stamped once collected, glowing while due), the bowl whose look
// tells the state (empty before buying, full while a day is due, half between days), a countdown
// while not bought, and one main button that buys, collects, or shows that today's share is taken.
// The server keeps the bowl; the dialog reloads from the pay result and the collect answer.
class PackageTreasureAlertLayer : public AlertLayerBase, public GridViewDelegate {
 public:
  static constexpr int BtnType_Activate = 1;
  static constexpr int BtnType_Collect = 2;
  static constexpr int BtnType_Collected = 3;
  static constexpr float kCellStep = 205;
  static constexpr const char* kPanelFile = "res/ccs/app/package/node_jbp_panel.csb";
  static constexpr const char* kExpiredText = "活动时间已过期！";

  static std::shared_ptr<PackageTreasureAlertLayer> create(const AlertViewArgs& args);
  static void registerView();
  explicit PackageTreasureAlertLayer(const AlertViewArgs& args);

  int getBtnType() const { return btnType_; }
  bool getEnded() const { return ended_; }
  const VKButtonPtr& getButton(int type) const { return buttons_[type - 1]; }
  const pf::SpritePtr& getButtonGlow() const { return buttonGlow_; }
  const GridViewLayerPtr& getStrip() const { return strip_; }
  const std::vector<pf::NodePtr>& getDayCells() const { return cells_; }
  const pf::TextPtr& getCountDownLabel() const { return countDown_; }
  const TreasureBowlAnims& getBowl() const { return *bowl_; }
  const VKButtonPtr& getLeftArrow() const { return leftArrow_; }
  const VKButtonPtr& getRightArrow() const { return rightArrow_; }
  const VKButtonPtr& getCloseButton() const { return close_; }
  // msg1 and msg2 of the config row, in that order.
  const std::vector<pf::NodePtr>& getMessages() const { return messages_; }
  // The day (1-based) whose cell starts the strip's view.
  int firstDayInView() const;

  void switchBtnType(int type);
  void activateBtnOnClicked(VKButton& button);
  void collectBtnOnClicked(VKButton& button);
  void closeOnClicked();
  void initCellOffset();
  void leftArrowOnClicked();
  void rightArrowOnClicked();
  void updateArrows();
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  void initLayout();
  void addStrip(pf::Node& panel);
  void initState();
  void startCountDown();
  void updateRemainTime();
  void markCollected(const pf::NodePtr& cell);
  void setDueGlow(const pf::NodePtr& cell, bool due);
  void updateBtnCell(const pf::Table& days);
  void handlePayResult(const BusPayload& event);
  void handleAward(const BusPayload& event);
  void handleDidCancelPay(const BusPayload& event);
  void addArrows();
  void packageBtnSTEvent(const std::string& title);
  int dayK() const;

  VKButtonPtr close_;
  std::vector<pf::NodePtr> messages_;
  int goodsId_ = 0;
  int today_ = 1;
  pf::Table days_;
  pf::Table config_;
  std::optional<std::int64_t> end_;
  int btnType_ = 0;
  bool ended_ = false;
  bool arrowsTicked_ = false;
  pf::NodePtr panel_;
  pf::TextPtr countDown_;
  std::string countDownPrefix_;
  std::unique_ptr<TreasureBowlAnims> bowl_;
  VKButtonPtr buttons_[3];
  pf::SpritePtr buttonGlow_;
  GridViewLayerPtr strip_;
  std::vector<pf::NodePtr> cells_;
  pf::SpritePtr leftArrowPicture_, rightArrowPicture_;
  VKButtonPtr leftArrow_, rightArrow_;
  std::optional<std::uint64_t> arrowTimer_;
};

}  // namespace mj
