#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "ui/uikit/AlertFieldSource.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/ItemNode.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class ItemDetailLayer;
using ItemDetailLayerPtr = std::shared_ptr<ItemDetailLayer>;

// The item detail popup beside a tapped bag cell: the icon (with the worn badge), the name in its
// quality's colour, the level, slot, charm and count lines, the sale price, the skill and the
// description, and up to two of the item's actions (sell, merge, take off or put on, use, the two
// exchanges). Each action goes to the target's item-detail callbacks after a one-second click
// guard. It has no dimming: a touch outside the frame closes it and goes on to what lies below.
// The back key leaves it open.
class ItemDetailLayer : public AlertLayerBase, public AlertFieldSource, public FrameCloseTarget {
 public:
  static constexpr float kWidth = 430;
  static constexpr float kButtonScale = 0.86f;
  static constexpr float kButtonOffset = 90;
  static constexpr float kTopKeep = 44;
  static constexpr float kClickGuard = 1;
  static constexpr const char* kWornBadge = "#public_jb_yzb.png";

  // {item, itemCellRect}.
  static ItemDetailLayerPtr create(const pf::Table& params);
  static void registerView();
  explicit ItemDetailLayer(const pf::Table& params);

  // Places the dialog beside the cell's rectangle on screen (lower-left corner, scaled size).
  void setItemCellRect(const pf::Rect& rect);
  // The frame's lower-left corner for a cell rectangle, a frame size and a screen size.
  static pf::Vec2 placeBeside(const pf::Rect& cell, const pf::Size& frame, const pf::Size& screen);

  const ItemDataPtr& getData() const { return data_; }
  const std::optional<int>& getDidInstallPartId() const { return didInstallPartId_; }
  const AlertFrameNodePtr& getFrameNode() const { return frameNode_; }
  const pf::NodePtr& getBottomNode() const { return bottomNode_; }
  // The buttons shown, left to right.
  const std::vector<VKButtonPtr>& getButtons() const { return buttons_; }
  const VKButtonPtr& getMergeBtn() const { return mergeBtn_; }
  const VKButtonPtr& getInstallBtn() const { return installBtn_; }
  const VKButtonPtr& getUseBtn() const { return useBtn_; }
  const VKButtonPtr& getExchangeHuafeiBtn() const { return exchangeHuafeiBtn_; }
  const VKButtonPtr& getExchangeRealBtn() const { return exchangeRealBtn_; }
  const pf::LabelPtr& getNameLabel() const { return nameLabel_; }
  // The head lines and the middle texts, top down, as their markup.
  const std::vector<std::string>& getInfoTexts() const { return infoTexts_; }
  const std::string& getPriceText() const { return priceText_; }
  const pf::SpritePtr& getWornBadge() const { return wornBadge_; }

  pf::Table getAlertField(const std::string& name) const override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

  // The lines under the name, in the dialog's markup.
  static std::vector<std::string> infoLines(const ItemData& item, const ItemDataPtr& row, int playerLevel);
  // The sale price line; none when the item may not be sold.
  static std::optional<std::string> priceLine(const ItemData& item, const ItemDataPtr& row);

 private:
  void initLayout();
  float addHead(pf::Node& content, float top);
  float addMiddle(pf::Node& content, float top);
  void addButtons();
  void actionOnClicked(void (ItemDetailLayer::*report)());
  void closeOutside();
  void reportSale();
  void reportMerge();
  void reportInstall();
  void reportUninstall();
  void reportUse();
  void reportExchangeHuafei();
  void reportExchangeReal();

  pf::Table params_;
  ItemDataPtr data_;
  ItemDataPtr row_;
  std::optional<int> didInstallPartId_;
  AlertFrameNodePtr frameNode_;
  pf::NodePtr bottomNode_;
  std::vector<VKButtonPtr> buttons_;
  VKButtonPtr mergeBtn_, installBtn_, useBtn_, exchangeHuafeiBtn_, exchangeRealBtn_;
  pf::LabelPtr nameLabel_;
  pf::SpritePtr wornBadge_;
  std::vector<std::string> infoTexts_;
  std::string priceText_;
  bool clickGuard_ = false;
};

}  // namespace mj
