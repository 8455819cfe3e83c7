#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/models/item/ItemData.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"

namespace mj {

class SignCellInfoLayer;
using SignCellInfoLayerPtr = std::shared_ptr<SignCellInfoLayer>;

// What the one who opened the item card may offer: it closes the card its own way.
struct SignCellInfoTarget : public virtual ViewTarget {
  virtual void itemDetailDidClickedClose(AlertLayerBase& card) = 0;
};

// The small card that explains an award item beside where it was tapped: icon, name in its
// quality's colour, level, equipment and count lines, description, skill, sale price and the
// caller's note. No dimming, no opening animation; the first touch anywhere closes it and goes on
// to what lies below, so a tap on the next item opens the next card.
class SignCellInfoLayer : public AlertLayerBase, public FrameCloseTarget {
 public:
  static constexpr float kWidth = 392;
  static constexpr float kTopKeep = 22;

  // {data = the item, bottomStr = the note, itemCellRect = {x, y, width, height} when known}.
  static SignCellInfoLayerPtr create(const pf::Table& params);
  static void registerView();
  explicit SignCellInfoLayer(const pf::Table& params);

  // Places the card beside the tapped rectangle (screen points, lower-left corner, scaled size).
  void setItemCellRect(const pf::Rect& rect);
  // The card's lower-left corner beside a rectangle, for a card and a screen size.
  static pf::Vec2 placeBeside(const pf::Rect& rect, const pf::Size& card, const pf::Size& screen);

  // The title and the lines under it, as their markup; the price line, empty when none.
  static std::string titleText(const ItemData& item, const ItemDataPtr& row);
  static std::vector<std::string> infoLines(const ItemData& item, const ItemDataPtr& row, int playerLevel);
  static std::optional<std::string> priceLine(const ItemData& item, const ItemDataPtr& row);

  const ItemDataPtr& getData() const { return data_; }
  const std::string& getTitleText() const { return title_; }
  const std::vector<std::string>& getInfoTexts() const { return info_; }
  const std::optional<std::string>& getPriceText() const { return price_; }
  const std::string& getBottomStr() const { return bottomStr_; }
  const AlertFrameNodePtr& getFrameNode() const { return frameNode_; }

  void frameNodeDidClickedClose(NodeBase& frame) override;
  void close(pf::Node* sender = nullptr) override;

 private:
  void initLayout();
  float addTop(pf::Node& content, float top);
  float addBoxedText(pf::Node& content, float top, const std::string& text);
  void closeOnAnyTouch();

  ItemDataPtr data_;
  ItemDataPtr row_;
  std::string bottomStr_;
  std::string title_;
  std::vector<std::string> info_;
  std::optional<std::string> price_;
  AlertFrameNodePtr frameNode_;
};

}  // namespace mj
