#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "services/models/item/ItemData.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/ItemNode.h"
#include "ui/uikit/RichLabel.h"
#include "platform/render/Label.h"
#include "ui/uikit/AlertViewArgs.h"
#include "ui/uikit/VKButton.h"

namespace mj {

// The relief dialog, for the online gold relief and the single-play bean relief alike (its id
// tells which): three gift boxes hop until the player opens one, or the dialog opens the awarded
// one after 9 s. The amount won is fixed beforehand by the relief record; the choice only decides
// the box it shows in, the other two showing other amounts of the list. Opening claims the relief
// once; a confirm button, pressing itself after 3 s, then closes the dialog. Its buttons report to
// the dialog's target (the screen's controller) when it answers them; otherwise they hide it.
class ReliefAlertLayer : public AlertLayerBase, public FrameCloseTarget {
 public:
  static constexpr float kWidth = 618;
  static constexpr float kHeight = 460;
  static constexpr float kContentWidth = 530;
  static constexpr float kAwardBottom = 130;
  static constexpr float kAwardHeight = 170;
  static constexpr float kBoxSpacing = 170;
  static constexpr int kBoxCount = 3;
  static constexpr float kAutoSelectSeconds = 9;
  static constexpr float kConfirmSeconds = 3;
  static constexpr const char* kGiftImage = "image/icon/jiuji_gift_01.png";
  static constexpr const char* kGlowImage = "image/home/home_icon_shop_grow.png";
  static constexpr const char* kAutoSelectTitle = "自动选择";
  static constexpr const char* kConfirmTitle = "确 定";

  // Args: params {info = the dialog row, data = the relief record's table}.
  static std::shared_ptr<ReliefAlertLayer> create(const AlertViewArgs& args);
  static void registerView();
  explicit ReliefAlertLayer(const AlertViewArgs& args);

  // Opens the boxes with box `box` (1 to 3, or the awarded position) chosen, and claims the relief.
  void onOpenGiftBox(int box);
  void onClickedAutoSelect();
  void confirmOnClicked();
  // The close button, the back key and outside taps, as the row enables them.
  void close(pf::Node* sender = nullptr) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

  const AlertFrameNodePtr& getFrameNode() const { return frameNode_; }
  const RichLabelPtr& getCountLabel() const { return countLabel_; }
  // The hopping boxes, from the left; empty once they are opened.
  const std::vector<VKButtonPtr>& getGiftBoxes() const { return giftBoxes_; }
  // The amounts the opened boxes show, from the left; empty before opening.
  const std::vector<std::shared_ptr<ItemNode>>& getShownItems() const { return shownItems_; }
  // The catalogue names under the shown amounts, from the left; an unknown item has none.
  const std::vector<pf::LabelPtr>& getShownNames() const { return shownNames_; }
  // The box under the glow, from 1; none before opening.
  std::optional<int> getOpenedBox() const { return openedBox_; }
  const VKButtonPtr& getBottomButton() const { return bottomButton_; }
  // The VIP extra line; none without an extra, hidden until the boxes open.
  const pf::LabelPtr& getVipLabel() const { return vipLabel_; }

 private:
  void initLayout(const pf::Table& info);
  void addMessage(const pf::Table& info);
  void addCountLine();
  void addGiftBoxes();
  void addVipLabel();
  void showVipLabel();
  void setBottomButton(const char* title, float width, float seconds, void (ReliefAlertLayer::*onClick)());
  // The three items the boxes show once box `box` is opened; `box` becomes the glowing one.
  std::vector<ItemDataPtr> itemsForBoxes(int& box) const;
  void showItem(const ItemDataPtr& item, int box, bool glow);
  float boxX(int box) const { return kWidth / 2 + (box - 2) * kBoxSpacing; }
  float awardMiddle() const { return kAwardBottom + kAwardHeight / 2; }

  pf::Table data_;
  ItemDataArr items_;
  std::vector<int> decoys_;
  int awarded_ = 1;
  long long addGold_ = 0;
  pf::LabelPtr vipLabel_;
  AlertFrameNodePtr frameNode_;
  RichLabelPtr countLabel_;
  std::vector<VKButtonPtr> giftBoxes_;
  std::vector<std::shared_ptr<ItemNode>> shownItems_;
  std::vector<pf::LabelPtr> shownNames_;
  std::optional<int> openedBox_;
  VKButtonPtr bottomButton_;
};

}  // namespace mj
