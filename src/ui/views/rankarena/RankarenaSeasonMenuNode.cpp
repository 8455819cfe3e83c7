/*
 * Shows the seasons as a one-row grid of tabs and keeps track of the selected one. The owner sets
 * the data and the selected id, then calls reloadListView; the grid asks back through
 * gridCellAtIndex for each tab. A click moves the selection and then tells the target, while a
 * selection set from code does not.
 */
#include "ui/views/rankarena/RankarenaSeasonMenuNode.h"

#include "platform/base/TableReader.h"
#include "services/configs/ImageResConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"

namespace mj {
namespace {

// Each shade reaches 20 past its end of the strip: at a width of 662 they start at -20 and end at
// 682.
constexpr float kShadeBeyond = 20;

}  // namespace

RankarenaSeasonMenuNode::RankarenaSeasonMenuNode(const pf::Table& params) : NodeBase(params) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  setContentSize(pf::Size(pf::TableReader::fieldOr(size, "width", 662.f), pf::TableReader::fieldOr(size, "height", 80.f)));
  const pf::Size own = getContentSize();
  listView_ = NodeBase::create<GridViewLayer>();
  listView_->setRow(1);
  listView_->setCellSize(pf::Size(RankarenaSeasonCell::kWidth, RankarenaSeasonCell::kHeight));
  listView_->setCellPaddingSize(pf::Size(kGap, 0));
  listView_->setViewPaddingRect(pf::Rect(0, 0, 0, 0));
  listView_->setIsFillLeftRight(true);
  listView_->setOnceUpdateCellCount(-1);
  listView_->setAutoEnableScroll(false);
  listView_->setContentSize(own);
  addChild(listView_, 0);
  auto right = CompatDisplay::newSprite(ImageResConfig::PUBLIC_PHB_TAB_MASK_PNG);
  right->setAnchorPoint(pf::Vec2(1, 0.5f));
  right->setPosition(own.width + kShadeBeyond, own.height / 2);
  addChild(right, 1);
  auto left = CompatDisplay::newSprite(ImageResConfig::PUBLIC_PHB_TAB_MASK2_PNG);
  left->setAnchorPoint(pf::Vec2(0, 0.5f));
  left->setPosition(-kShadeBeyond, own.height / 2);
  addChild(left, 1);
}

// Drops the old cells first, since gridCellAtIndex fills the list and the selected cell anew. The
// position given to the grid counts from 1: with ids 7, 9, 12 and 9 selected it is 2. It stays
// empty if no season matches.
void RankarenaSeasonMenuNode::reloadListView() {
  cellList_.clear();
  selectedCell_ = nullptr;
  std::optional<int> found;
  for (std::size_t i = 0; i < dataSource_.size() && selectedTabId_ && !found; ++i) {
    if (dataSource_[i] && dataSource_[i]->getTId() == *selectedTabId_) found = static_cast<int>(i) + 1;
  }
  // Done here and not in the constructor, where shared_from_this is not yet usable. It must come
  // before the reload, which needs the delegate to supply cells.
  listView_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  listView_->setCellNumber(static_cast<int>(dataSource_.size()));
  listView_->reloadView(found, false);
}

pf::NodePtr RankarenaSeasonMenuNode::gridCellAtIndex(GridViewLayer& grid, int index) {
  // Grid indexes start at 1. An index outside the data makes at() throw.
  const RankarenaSeasonDataPtr& season = dataSource_.at(static_cast<std::size_t>(index - 1));
  auto cell = RankarenaSeasonCell::create();
  cell->setGridView(std::static_pointer_cast<GridViewLayer>(grid.shared_from_this()));
  // The strip keeps its cells in cellList_, so a strong pointer in a cell's listener would be a
  // cycle.
  std::weak_ptr<RankarenaSeasonMenuNode> weak = std::static_pointer_cast<RankarenaSeasonMenuNode>(shared_from_this());
  cell->setClickedListener([weak](VKButton& button, bool) {
    if (auto self = weak.lock()) self->cellOnClicked(static_cast<RankarenaSeasonCell&>(button));
  });
  cell->resetData(season, index);
  if (season && selectedTabId_ && season->getTId() == *selectedTabId_) {
    cell->setSelected(true);
    selectedCell_ = cell;
  }
  cellList_.push_back(cell);
  return cell;
}

void RankarenaSeasonMenuNode::cellOnClicked(RankarenaSeasonCell& cell) {
  const RankarenaSeasonDataPtr season = cell.getData();
  // A click on the selected tab does nothing, so the target hears of real changes only.
  if (!season || (selectedTabId_ && season->getTId() == *selectedTabId_)) return;
  if (selectedCell_) selectedCell_->setSelected(false);
  cell.setSelected(true);
  // The click brings a plain reference, so the owning pointer is looked up among the built cells.
  for (const auto& made : cellList_) {
    if (made.get() == &cell) selectedCell_ = made;
  }
  selectedTabId_ = season->getTId();
  // The selection is complete before the target is called, so a handler may read it or reload the
  // strip. The strip and the season are both held by local pointers during the call.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<RankarenaSeasonMenuTarget>()) target->seasonMenuDidSelectedTab(*this, season);
}

}  // namespace mj
