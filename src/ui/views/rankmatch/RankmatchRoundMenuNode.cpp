/*
 * Lays out a scrolling strip of round tabs with an optional fixed total tab, and keeps one
 * selection across both. The setters only store values; reloadListView puts them on screen, and
 * the grid then asks gridCellAtIndex for its tabs. A click goes through cellOnClicked, which moves
 * the selection and tells the target. The total tab and the grid's target are set up in
 * reloadListView and not in the constructor, where shared_from_this cannot be used yet.
 */
#include "ui/views/rankmatch/RankmatchRoundMenuNode.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ImageResConfig.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "ui/uikit/extensions/CompatDisplay.h"

namespace mj {
namespace {

constexpr float kTotalBeyond = 20;
constexpr float kShadeBeyond = 20;

}  // namespace

RankmatchRoundMenuNode::RankmatchRoundMenuNode(const pf::Table& params) : NodeBase(params) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  setContentSize(pf::Size(pf::TableReader::fieldOr(size, "width", 662.f), pf::TableReader::fieldOr(size, "height", kHeight)));
  const pf::Size own = getContentSize();
  listView_ = NodeBase::create<GridViewLayer>();
  listView_->setRow(1);
  listView_->setCellSize(pf::Size(RankmatchRoundCell::kWidth, RankmatchRoundCell::kHeight));
  listView_->setCellPaddingSize(pf::Size(kGap, 0));
  listView_->setViewPaddingRect(pf::Rect(0, 0, 0, 0));
  listView_->setIsFillLeftRight(true);
  listView_->setOnceUpdateCellCount(-1);
  listView_->setAutoEnableScroll(true);
  listView_->setContentSize(own);
  addChild(listView_, 0);
  leftShade_ = CompatDisplay::newSprite(ImageResConfig::PUBLIC_PHB_TAB_MASK2_PNG);
  leftShade_->setAnchorPoint(pf::Vec2(0, 0.5f));
  leftShade_->setPosition(-kShadeBeyond, own.height / 2);
  addChild(leftShade_, 1);
  rightShade_ = CompatDisplay::newSprite(ImageResConfig::PUBLIC_PHB_TAB_MASK_PNG);
  rightShade_->setAnchorPoint(pf::Vec2(1, 0.5f));
  rightShade_->setPosition(own.width + kShadeBeyond, own.height / 2);
  addChild(rightShade_, 1);
  totalShade_ = CompatDisplay::newSprite(ImageResConfig::PUBLIC_PHB_TAB_MASK3_PNG);
  totalShade_->setAnchorPoint(pf::Vec2(1, 0.5f));
  totalShade_->setVisible(false);
  addChild(totalShade_, 1);
}

bool RankmatchRoundMenuNode::isSelected(const RankmatchRoundDataPtr& round) const {
  // A missing round or an unset id never matches, so two absent values do not count as a
  // selection.
  return round && selectedTabId_ && round->getTId() == *selectedTabId_;
}

void RankmatchRoundMenuNode::placeTotalCell() {
  // The tab is made on first need and kept, merely hidden when there is no total data; its
  // position is worked out anew each time.
  if (!totalCell_) {
    totalCell_ = RankmatchRoundTotalCell::create();
    std::weak_ptr<RankmatchRoundMenuNode> weak = std::static_pointer_cast<RankmatchRoundMenuNode>(shared_from_this());
    totalCell_->setClickedListener([weak](VKButton& button, bool) {
      if (auto self = weak.lock()) self->cellOnClicked(static_cast<RankmatchRoundCell&>(button));
    });
    addChild(totalCell_, 2);
  }
  const pf::Size own = getContentSize();
  // With a strip 662 wide the tab's centre is at 662 + 20 - 83 = 599, so it spans 516 to 682 and
  // sticks out by kTotalBeyond. The shade is anchored at its right edge and ends at 516, where the
  // tab begins.
  totalCell_->setPosition(own.width + kTotalBeyond - RankmatchRoundTotalCell::kWidth / 2, own.height / 2);
  totalShade_->setPosition(own.width + kTotalBeyond - RankmatchRoundTotalCell::kWidth, own.height / 2);
}

void RankmatchRoundMenuNode::reloadListView() {
  // gridCellAtIndex appends to this list and sets selectedCell_, so both must be emptied before
  // the reload or old tabs would remain among the new ones.
  cellList_.clear();
  selectedCell_ = nullptr;
  std::optional<int> selectedIndex;
  for (std::size_t i = 0; i < dataSource_.size() && !selectedIndex; ++i) {
    // The grid counts cells from 1, hence the added one. The index stays empty when the selected
    // id is the total's or belongs to no round.
    if (isSelected(dataSource_[i])) selectedIndex = static_cast<int>(i) + 1;
  }
  float reserved = 0;
  if (total_) {
    placeTotalCell();
    totalCell_->setVisible(true);
    totalCell_->resetData(total_, 1, false);
    totalCell_->setSelected(isSelected(total_));
    if (isSelected(total_)) selectedCell_ = totalCell_;
    reserved = RankmatchRoundTotalCell::kWidth - kTotalBeyond;
    rightShade_->setVisible(false);
    totalShade_->setVisible(true);
  } else {
    if (totalCell_) totalCell_->setVisible(false);
    rightShade_->setVisible(true);
    totalShade_->setVisible(false);
  }
  // The list is no wider than its tabs need, and stops where the total tab begins: 662 - (166 -
  // 20) = 516. With few rounds it is narrower, and with none its width is 0.
  const float width = std::min(getContentSize().width - reserved,
                               static_cast<float>(dataSource_.size()) * (RankmatchRoundCell::kWidth + kGap));
  listView_->setContentSize(pf::Size(width, getContentSize().height));
  listView_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  listView_->setCellNumber(static_cast<int>(dataSource_.size()));
  listView_->reloadView(selectedIndex, false);
}

pf::NodePtr RankmatchRoundMenuNode::gridCellAtIndex(GridViewLayer& grid, int index) {
  // index starts at 1; at() throws for 0 or for an index past the last round.
  const RankmatchRoundDataPtr& round = dataSource_.at(static_cast<std::size_t>(index - 1));
  auto cell = RankmatchRoundCell::create();
  cell->setGridView(std::static_pointer_cast<GridViewLayer>(grid.shared_from_this()));
  std::weak_ptr<RankmatchRoundMenuNode> weak = std::static_pointer_cast<RankmatchRoundMenuNode>(shared_from_this());
  cell->setClickedListener([weak](VKButton& button, bool) {
    if (auto self = weak.lock()) self->cellOnClicked(static_cast<RankmatchRoundCell&>(button));
  });
  cell->resetData(round, index, gMgr().getRankmatchManager()->isNextRoundData(modelId_, round));
  if (isSelected(round)) {
    cell->setSelected(true);
    selectedCell_ = cell;
  }
  cellList_.push_back(cell);
  return cell;
}

void RankmatchRoundMenuNode::cellOnClicked(RankmatchRoundCell& cell) {
  const RankmatchRoundDataPtr round = cell.getData();
  // A click on the tab already selected changes nothing and does not reach the target again.
  if (!round || isSelected(round)) return;
  if (selectedCell_) selectedCell_->setSelected(false);
  cell.setSelected(true);
  // The total tab is not in cellList_, so it is matched here by address. The loop below covers the
  // round tabs, whose place in the list plus one serves as the grid index to scroll to.
  selectedCell_ = totalCell_.get() == &cell ? totalCell_ : nullptr;
  for (std::size_t i = 0; i < cellList_.size(); ++i) {
    if (cellList_[i].get() != &cell) continue;
    selectedCell_ = cellList_[i];
    listView_->scrollToCellWithIndex(static_cast<int>(i) + 1, true);
  }
  // Stored before the target is told, so a reload made from within the callback selects the new
  // tab. The local copy of the round and keepAlive keep both valid if the target rebuilds or drops
  // the menu.
  selectedTabId_ = round->getTId();
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<RankmatchRoundMenuTarget>()) target->roundMenuDidSelectedTab(*this, round);
}

}  // namespace mj
