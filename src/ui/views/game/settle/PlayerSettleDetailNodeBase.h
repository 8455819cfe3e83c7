#pragma once
#include <functional>
#include <memory>
#include <string>

#include "table/seat/SeatLocalSettlePlayerData.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/ClippingRectangleNode.h"

namespace mj {

class PlayerSettleDetailNodeBase;
using PlayerSettleDetailNodeBasePtr = std::shared_ptr<PlayerSettleDetailNodeBase>;

// What a detail tells its target: the close button was pressed (the card group treats it as a tap
// on the detail's card), or the detail was closed.
struct PlayerSettleDetailNodeCallback : public virtual ViewTarget {
  virtual void cellOnClicked(PlayerSettleDetailNodeBase& detail, pf::Node* sender) {
    (void)detail;
    (void)sender;
  }
  virtual void settleDetailOnClosed(pf::Node* sender) { (void)sender; }
};

// The panel beside a settlement card: the player's final hand and melds, a grid of the scoring
// patterns and the totals. The frame, the hand and the grid are drawn here; the content of a grid
// cell and of the total area are hooks each rule variant fills. Everything visible sits in the
// sliding content node, which rests outside the clipping rectangle while the detail is hidden.
class PlayerSettleDetailNodeBase : public NodeBase, public GridViewDelegate {
 public:
  using PointDataArr = SeatLocalSettlePlayerData::PointDataArr;
  static constexpr float kSlideTime = 0.3f;
  static constexpr float kCardListScale = 0.6f;

  // The construction parameters. Without a row the panel shows a placeholder hand.
  struct Params {
    SeatLocalSettlePlayerDataPtr playerSettleData;
    pf::Size size{750, 410};
    // The currency word of the variant's images: "jinb" gold, "jind" beans in single play.
    std::string goldFontName = "jinb";
    // Start in place, visible, without the slide (the arena's player dialog).
    bool isDontNeedShowAmin = false;
  };

  // Builds a detail of class T: construction, then the layout (the hooks are virtual, so the layout
  // cannot run inside the constructor).
  template <class T = PlayerSettleDetailNodeBase>
  static std::shared_ptr<T> create(const Params& params) {
    auto detail = std::make_shared<T>();
    detail->initLayout(params);
    return detail;
  }

  PlayerSettleDetailNodeBase();

  const pf::NodePtr& getActionNode() const { return actionNode_; }
  void setActionNode(pf::NodePtr node) { actionNode_ = std::move(node); }
  const PointDataArr& getPointDataArr() const { return pointDataArr_; }
  void setPointDataArr(PointDataArr points) { pointDataArr_ = std::move(points); }
  const std::string& getGoldFontName() const { return goldFontName_; }
  void setGoldFontName(std::string word) { goldFontName_ = std::move(word); }
  // The pattern grid; none for a row without patterns.
  const GridViewLayerPtr& getPointGrid() const { return pointGrid_; }
  const pf::Size& getCellSize() const { return cellSize_; }
  const pf::NodePtr& getCardListNode() const { return cardListNode_; }
  const VKButtonPtr& getCloseButton() const { return closeButton_; }
  const pf::NodePtr& getTotalNode() const { return totalNode_; }

  virtual void initLayout(const Params& params);

  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  void closeOnClicked(pf::Node* sender);
  // The close button's handler: the target treats it as a tap on the detail's card.
  void cellOnClicked(pf::Node* sender);

  // Slides the content to the panel's centre, then calls done.
  void show(std::function<void()> done = nullptr);
  // Slides the content out of the clipping area, then hides it, then calls done.
  void hide(std::function<void()> done = nullptr);

  // The number of lines the grid lists; a variant with lines of its own kind counts those.
  virtual int getPointLineCount() const { return static_cast<int>(pointDataArr_.size()); }
  virtual int getCellColumn() const { return 2; }
  virtual float getCellHeight() const { return 41; }
  virtual pf::Color3B getPointLabelColor() const { return {255, 255, 255}; }
  virtual pf::NodePtr newBackground();
  virtual pf::NodePtr newCardListNode(const CardDataArr& tiles, const PairDataArr& melds);
  virtual pf::NodePtr newPointView(const PointDataArr& points, float width, float height);
  // One grid cell; asked for the empty slots too, with no pattern.
  virtual pf::NodePtr newPointCell(const std::shared_ptr<PointDataBase>& point, float width, float height);
  virtual pf::NodePtr newSettleTotalNode(const SeatLocalSettlePlayerDataPtr& row, const pf::Size& size);

  // The number of cells a grid of that height holds for that many patterns: one row more than the
  // height shows, raised to the number of patterns.
  static int gridCellCount(float height, float cellHeight, int columns, int patterns);

 protected:
  // A grid of that many cells of the variant's columns and height, this detail as its delegate.
  GridViewLayerPtr newGrid(int cells, float width, float height);

 private:
  void addCardList(const SeatLocalSettlePlayerDataPtr& row);
  void addCloseButton();

  pf::NodePtr actionNode_;
  pf::ClippingRectangleNodePtr clipNode_;
  PointDataArr pointDataArr_;
  std::string goldFontName_ = "jinb";
  GridViewLayerPtr pointGrid_;
  pf::Size cellSize_;
  pf::NodePtr cardListNode_;
  VKButtonPtr closeButton_;
  pf::NodePtr totalNode_;
};

}  // namespace mj
