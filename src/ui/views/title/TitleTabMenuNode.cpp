/*
 * Fills the title window's scrolling column and keeps track of its selected tab. reloadListView()
 * sorts the titles, builds a fresh cell for each and scrolls to the picked one; a touch then goes
 * through selectCell() to the target. Building does not set marks or red points, so
 * updateAllTabData() has to be called after a reload for the tabs to show their state.
 */
#include "ui/views/title/TitleTabMenuNode.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/models/title/TitleManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"

namespace mj {
namespace {

constexpr int kSelectedZ = 10;

// Gives 0 when there is no user data.
int wornTitle() {
  const auto& user = gMgr().getUserManager()->getUserData();
  return user ? user->getNewtitle() : 0;
}

}  // namespace

TitleTabMenuNode::TitleTabMenuNode(const pf::Size& size, std::optional<int> tabId) : size_(size), tabId_(tabId) {
  setContentSize(size);
}

std::shared_ptr<TitleTabMenuNode> TitleTabMenuNode::create(const pf::Size& size, std::optional<int> tabId) {
  auto menu = std::make_shared<TitleTabMenuNode>(size, tabId);
  // Has to follow make_shared: the reload calls shared_from_this(), which fails inside the
  // constructor.
  menu->reloadListView();
  return menu;
}

void TitleTabMenuNode::reloadListView() {
  // A reference to the manager's own list, so the sort below reorders it for its other users too.
  auto& titles = gMgr().getTitleManager()->getTitleDataArr();
  std::stable_sort(titles.begin(), titles.end(), [](const TitleDataPtr& a, const TitleDataPtr& b) {
    // If only 102 of the titles 101, 102 and 103 has a red point, the order becomes 102, 101, 103.
    if (a->getIsHasTabRedPoint() != b->getIsHasTabRedPoint()) return a->getIsHasTabRedPoint();
    return a->getId() < b->getId();
  });
  TitleDataPtr picked = titles.empty() ? nullptr : titles.front();
  scrollRow_ = 0;
  for (std::size_t i = 0; i < titles.size(); ++i) {
    // The requested tab wins wherever the sort put it; without a match the first title stays
    // picked and the scroll row is 0.
    if (tabId_ && titles[i]->getId() == *tabId_) {
      picked = titles[i];
      scrollRow_ = i;
    }
  }
  selectedTabId_ = picked ? picked->getId() : 0;
  if (scroll_) scroll_->removeFromParent();
  scroll_ = pf::ScrollView::create();
  scroll_->setDirection(pf::ScrollDirection::Vertical);
  scroll_->setContentSize(size_);
  // At least as high as the view, so a few titles still start at its top. In a view 600 high,
  // three titles give 600 and ten give 960.
  const float height = std::max(size_.height, kHeight * static_cast<float>(titles.size()));
  scroll_->setInnerContainerSize(pf::Size(size_.width, height));
  addChild(scroll_);
  cells_.clear();
  std::weak_ptr<TitleTabMenuNode> weak = std::static_pointer_cast<TitleTabMenuNode>(shared_from_this());
  for (std::size_t i = 0; i < titles.size(); ++i) {
    auto cell = TitleTabCell::create();
    cell->resetData(titles[i]);
    // Rows are placed from the top down: with a height of 960, row 0 is at 864 and row 9 at 0.
    cell->setPosition(0, height - kHeight * static_cast<float>(i + 1));
    std::weak_ptr<TitleTabCell> weakCell = cell;
    // The menu holds its cells, so strong references in the listener would form a cycle that is
    // never freed.
    cell->setClickedListener([weak, weakCell](VKButton&, bool) {
      auto self = weak.lock();
      auto touched = weakCell.lock();
      if (self && touched) self->selectCell(touched);
    });
    scroll_->addChild(cell, static_cast<int>(i));
    cells_.push_back(cell);
    if (titles[i] == picked) markSelected(cell);
  }
  // The picked row at the top of the view, as far as the column lets it.
  const float travel = height - size_.height;
  if (travel > 0) {
    // With 960 in a view of 600 the travel is 360: row 2 gives -168, while row 5 would need 480,
    // is held to 360 and ends at 0.
    const float offset = std::min(travel, kHeight * static_cast<float>(scrollRow_));
    scroll_->setInnerContainerPosition(pf::Vec2(0, -travel + offset));
  }
}

void TitleTabMenuNode::markSelected(const TitleTabCellPtr& cell) {
  if (selectedCell_) {
    selectedCell_->setSelected(false);
    const auto& cells = cells_;
    const auto at = std::find(cells.begin(), cells.end(), selectedCell_);
    // Puts the old cell back to its row index, the order it was added with. After a reload it is
    // no longer in the list, and the search yields the list's size instead.
    selectedCell_->setLocalZOrder(static_cast<int>(at - cells.begin()));
  }
  selectedCell_ = cell;
  cell->setSelected(true);
  cell->setLocalZOrder(kSelectedZ + static_cast<int>(cells_.size()));
  selectedTabId_ = cell->getData() ? cell->getData()->getId() : 0;
}

void TitleTabMenuNode::selectCell(const TitleTabCellPtr& cell) {
  // Touching the selected tab again does nothing, so the target hears only of changes.
  if (cell == selectedCell_) return;
  markSelected(cell);
  if (auto target = target_.as<TitleTabMenuTarget>()) target->tabMenuDidSelectedTab(*this, cell->getData());
}

void TitleTabMenuNode::updateAllTabData() {
  auto titles = gMgr().getTitleManager();
  const int worn = wornTitle();
  for (const auto& cell : cells_) {
    const TitleDataPtr& title = cell->getData();
    if (!title) continue;
    const auto achievements = titles->getTitleAchievementDataList(title->getId());
    // all_of is true for an empty list, so without this check a title that has no achievements
    // would count as obtained.
    if (!achievements.empty()) {
      const bool obtained = std::all_of(achievements.begin(), achievements.end(), [](const auto& a) { return a->isReward(); });
      if (obtained && worn == title->getId()) {
        // This order matters: hiding the obtained mark greys the icon, and showing the equipped
        // mark then restores its colour.
        cell->hideGetedFlay();
        cell->showGetedEquip();
        if (worn == selectedTabId_) cell->startTitleAnim();
      } else if (obtained) {
        cell->hideGetedEquip();
        cell->showGetedFlay();
      } else {
        cell->hideGetedFlay();
      }
    }
    // Checked for titles without achievements as well; showing the point again also refreshes its
    // number.
    if (title->getIsHasTabRedPoint()) {
      cell->showRedPoint();
    } else {
      cell->hideRedPoint();
    }
  }
}

}  // namespace mj
