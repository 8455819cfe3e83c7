/*
 * Fills a one-column grid with tab buttons and keeps track of the selected one. The data source
 * and the selected id are set first, then reloadListView makes the grid ask gridCellAtIndex for
 * its buttons; a click ends in cellOnClicked, which moves the selection and tells the target. The
 * selected id is what decides the selection, and the selected cell only mirrors it for the buttons
 * now built.
 */
#include "ui/views/rank/RankTabMenuNode.h"

#include "platform/base/TableReader.h"
#include "services/utils/Log.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/rank/RankTabViews.h"

namespace mj {
namespace {

constexpr float kLeft = 10;
constexpr float kTop = 10;
constexpr float kRight = 30;
constexpr float kShorter = 12;
constexpr int kSelectedZ = 1;
constexpr int kClickedZ = 100;

pf::Size sizeOf(const pf::Table& params) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  return {pf::TableReader::fieldOr(size, "width", 248.f), pf::TableReader::fieldOr(size, "height", 460.f)};
}

}  // namespace

void layOutTabColumn(GridViewLayer& grid, const pf::Size& menu, int count) {
  grid.setColumn(1);
  grid.setCellNumber(count);
  grid.setCellSize(pf::Size(RankTabMenuNode::kCellWidth, RankTabMenuNode::kCellHeight));
  grid.setCellPaddingSize(pf::Size(0, 0));
  grid.setViewPaddingRect(pf::Rect(kLeft, kTop, kRight, 0));
  grid.setIsFillTopDown(true);
  grid.setOnceUpdateCellCount(-1);
  grid.setAutoEnableScroll(false);
  // The grid is as wide as a cell plus both margins, 224 + 10 + 30 = 264; a menu 460 high gives it
  // a height of 448.
  grid.setContentSize(pf::Size(RankTabMenuNode::kCellWidth + kLeft + kRight, menu.height - kShorter));
  // Shifting left by the left margin cancels it, so the cells start at the menu's own left edge.
  grid.setPosition(-kLeft, 0);
}

RankTabMenuNode::RankTabMenuNode(const pf::Table& params) : NodeBase(params) {
  setContentSize(sizeOf(params));
  listView_ = NodeBase::create<GridViewLayer>();
  layOutTabColumn(*listView_, getContentSize(), 0);
  addChild(listView_);
}

RankDataPtr RankTabMenuNode::tabOf(const pf::Node& button) {
  const auto* view = dynamic_cast<const RankTabButtonView*>(&button);
  return view ? view->getTabData() : nullptr;
}

void RankTabMenuNode::reloadListView() {
  // The old buttons are forgotten before the grid builds new ones, since gridCellAtIndex appends
  // to this list.
  cellList_.clear();
  selectedCell_ = nullptr;
  std::optional<int> found;
  for (std::size_t i = 0; i < dataSource_.size() && selectedTabId_ && !found; ++i) {
    // Grid indexes start at 1, so a match at position 0 is passed on as 1; without a match the
    // grid gets no index.
    if (dataSource_[i] && dataSource_[i]->getTId() == *selectedTabId_) found = static_cast<int>(i) + 1;
  }
  // The target is set here and not in the constructor, because shared_from_this works only once a
  // shared_ptr owns the menu.
  listView_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  layOutTabColumn(*listView_, getContentSize(), static_cast<int>(dataSource_.size()));
  listView_->reloadView(found, false);
}

pf::NodePtr RankTabMenuNode::gridCellAtIndex(GridViewLayer&, int index) {
  const RankDataPtr& tab = dataSource_.at(static_cast<std::size_t>(index - 1));
  const std::string name = tab ? tab->getUiTabCellName() : std::string();
  if (!ViewRegistry::hasView(name)) {
    print_app("no leaderboard tab button named %s", name);
    return pf::Node::create();
  }
  const pf::Table params{{"size", {{"width", kCellWidth}, {"height", kCellHeight}}}};
  auto button = std::dynamic_pointer_cast<VKButton>(ViewRegistry::createView(name, {params}));
  auto* view = dynamic_cast<RankTabButtonView*>(button.get());
  if (!button || !view) return pf::Node::create();
  // The menu holds its buttons in cellList_, so a strong pointer in the listener would form a
  // cycle and neither would be freed.
  std::weak_ptr<RankTabMenuNode> weak = std::static_pointer_cast<RankTabMenuNode>(shared_from_this());
  button->setClickedListener([weak](VKButton& clicked, bool) {
    if (auto self = weak.lock()) self->cellOnClicked(clicked);
  });
  const bool selected = selectedTabId_ && tab->getTId() == *selectedTabId_;
  button->setSelected(selected);
  button->setLocalZOrder(selected ? kSelectedZ : 0);
  if (selected) selectedCell_ = button;
  view->resetData(tab);
  cellList_.push_back(button);
  return button;
}

void RankTabMenuNode::cellOnClicked(VKButton& button) {
  const RankDataPtr tab = tabOf(button);
  // Clicking the tab that is already selected does nothing, so the target hears only of changes.
  if (!tab || (selectedTabId_ && tab->getTId() == *selectedTabId_)) return;
  if (selectedCell_) {
    selectedCell_->setSelected(false);
    // The old tab drops to 1, still above tabs at 0, while the clicked one goes to 100 and so
    // covers both.
    selectedCell_->setLocalZOrder(kSelectedZ);
  }
  button.setSelected(true);
  button.setLocalZOrder(kClickedZ);
  // The click brings only a reference, so the owning pointer is looked up among the built buttons.
  for (const auto& made : cellList_) {
    if (made.get() == &button) selectedCell_ = made;
  }
  selectedTabId_ = tab->getTId();
  // The target may release the menu during the call; this pointer keeps it alive until the call
  // returns. The new id is already stored, so a target that reads it or reloads sees the new tab.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<RankTabMenuTarget>()) target->modelMenuDidSelectedTab(*this, tab);
}

}  // namespace mj
