/*
 * Lays the bag's items out as table rows and runs the tutorial steps that point into them.
 * `reloadListView` sorts the items and has the table ask `tableCellAtIndex` for rows, which also
 * notes the cells the tutorial can point at. A tap goes from cell to row to this view, then to the
 * target, and only afterwards moves the tutorial on. The award flag ties both halves together:
 * while it is set, reloads are held back until the dialogs have closed.
 */
#include "ui/views/bag/BagItemListView.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/models/bag/BagManager.h"
#include "services/models/guide/GuideManager.h"
#include "services/models/item/ItemManager.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/utils/MsgManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/AppContext.h"
#include "ui/views/GuideRootLayer.h"
#include "ui/views/RootLayerHost.h"
#include "ui/views/bag/BagViewTargets.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {
namespace {

// Packs and prizes lead the grid; every other type ranks by its own number.
int typeRank(int type) {
  // The four negative ranks precede any type number from zero up: types 5, 100 and 71 come out as
  // 71, 100, 5.
  switch (type) {
    case 71: return -100;
    case 100: return -99;
    case 73: return -98;
    case 72: return -97;
    default: return type;
  }
}

ScreenContextPtr screenNow() { return app() ? app()->getScreen() : nullptr; }

std::shared_ptr<GuideRootLayer> guides() {
  const auto host = std::dynamic_pointer_cast<RootLayerHost>(screenNow());
  return host ? host->getGuideRootLayer() : nullptr;
}

// Gives null when there is no screen or alert layer, so callers also use it to test whether a
// certain dialog is open.
AlertLayerBasePtr openAlert(int id) {
  const ScreenContextPtr screen = screenNow();
  return screen && screen->getAlertRootLayer() ? screen->getAlertRootLayer()->getAlertLayerWithId(id) : nullptr;
}

int playerLevel() {
  const auto user = gMgr().getUserManager()->getUserData();
  return user ? user->getLevel() : 0;
}

}  // namespace

BagItemListView::BagItemListView(const pf::Size& size) {
  setContentSize(size);
  // A width of 470 gives (470 - 20) / 110 = 4.09, so 4 columns, and the 440-wide table is centred
  // with 15 on each side. At least one column is kept because the row count divides by this
  // number.
  columns_ = std::max(1, static_cast<int>(std::floor((size.width - kSideMargin) / (kCellSize + kSpacing))));
  const pf::Size visible((kCellSize + kSpacing) * static_cast<float>(columns_), size.height - kBottomMargin);
  tableView_ = pf::TableView::create(this, visible);
  tableView_->setDirection(pf::ScrollDirection::Vertical);
  tableView_->setVerticalFillOrder(pf::VerticalFillOrder::TopDown);
  tableView_->setPosition((size.width - visible.width) / 2, kBottomMargin / 2);
  addChild(tableView_);
}

void BagItemListView::sortItems(ItemDataArr& items) {
  auto manager = gMgr().getItemManager();
  // Tuples compare from left to right: rank, then quality, then id. Quality is negated so that the
  // higher one sorts first. An item without a catalogue row gets rank 1000 and quality 0.
  auto key = [&manager](const ItemDataPtr& item) {
    const ItemDataPtr row = manager->getItemConfigDataWithId(item->getId());
    const int rank = row ? typeRank(row->getType()) : 1000;
    return std::make_tuple(rank, -(row ? row->getQuality() : 0), item->getId());
  };
  std::stable_sort(items.begin(), items.end(), [&key](const ItemDataPtr& a, const ItemDataPtr& b) { return key(a) < key(b); });
}

void BagItemListView::reloadListView() {
  // Items given to `setDataSource` during the wait stay stored and appear when `finishAwardWait`
  // reloads.
  if (isGainAwardAlert_) return;
  sortItems(dataSource_);
  // The remembered cells may soon show other items, so they are dropped before the rows are filled
  // again and report anew.
  levelPackage_ = nullptr;
  enableInstall_ = nullptr;
  tableView_->reloadData();
}

std::vector<BagItemRowCellPtr> BagItemListView::getShownRows() const {
  std::vector<BagItemRowCellPtr> rows;
  for (const auto& cell : tableView_->getCellsInUse()) {
    if (auto row = std::dynamic_pointer_cast<BagItemRowCell>(cell)) rows.push_back(row);
  }
  return rows;
}

std::size_t BagItemListView::numberOfCellsInTableView(pf::TableView&) {
  const std::size_t columns = static_cast<std::size_t>(columns_);
  // Rounds up to whole rows: 21 items in 4 columns give (21 + 3) / 4 = 6. Fewer items still give 5
  // rows, the spare squares being empty.
  return std::max(kLeastRows, (dataSource_.size() + columns - 1) / columns);
}

pf::Size BagItemListView::cellSizeForTable(pf::TableView&) {
  return pf::Size((kCellSize + kSpacing) * static_cast<float>(columns_), kCellSize + kSpacing);
}

pf::TableViewCellPtr BagItemListView::tableCellAtIndex(pf::TableView& table, std::size_t idx) {
  auto row = std::dynamic_pointer_cast<BagItemRowCell>(table.dequeueCell());
  if (!row) {
    row = std::make_shared<BagItemRowCell>(pf::Size(kCellSize, kCellSize), pf::Size(kSpacing, kSpacing), columns_);
    row->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  }
  // With 4 columns, row 2 starts at item 8. If there are 10 items it receives two, and the row
  // empties its other cells.
  const std::size_t first = idx * static_cast<std::size_t>(columns_);
  ItemDataArr items;
  for (std::size_t i = first; i < first + static_cast<std::size_t>(columns_) && i < dataSource_.size(); ++i) {
    items.push_back(dataSource_[i]);
  }
  row->resetData(items);
  // Only a find overwrites the remembered cell, so a row without one does not erase what another
  // row reported. Among several rows with a wearable item, the one filled last counts.
  if (row->getLevelPackage()) levelPackage_ = row->getLevelPackage();
  if (row->getEnableInstall()) enableInstall_ = row->getEnableInstall();
  return row;
}

void BagItemListView::bagItemCellOnClicked(BagItemCell& cell) {
  const ScreenContextPtr screen = screenNow();
  if (screen && screen->getAlertCount() > 0) return;
  // The target may rebuild the grid while handling the tap, and the cell is still used after that
  // call.
  const auto keepAlive = cell.shared_from_this();
  // The guide layer goes first so that the finished step is reported under its number before
  // `advanceGuide` raises it. The target comes next, because the tutorial advances only if the
  // detail dialog is then open.
  removeGuiderLayer();
  if (auto target = target_.as<BagItemListTarget>()) target->bagItemListDidClickedCell(*this, cell);
  advanceGuide(cell);
  cell.updateMarkNew();
}

// Called after the target has handled a tap. From step 3 it goes to 4 and shows it in the dialog;
// from 4 it goes to 5 and looks for a wearable item in the grid. From 5 it reaches 6 only if the
// tapped item can be worn, and otherwise falls back to 5, so that another tap can try again.
void BagItemListView::advanceGuide(BagItemCell& cell) {
  if (!hasTowLevelPackage_ || !gMgr().getGuideManager()->isValidCurGuideStep(kGuideLine, guideId_)) return;
  if (!openAlert(AlertId::kItemDetail)) return;
  ++guideId_;
  if (guideId_ == 5) {
    checkGuide();
  } else if (guideId_ == 6) {
    if (cell.getData() && gMgr().getBagManager()->isEnableInstall(*cell.getData()).enable) showStep(guideId_);
    else guideId_ = 5;
  } else {
    showStep(guideId_);
  }
}

// Steps 4 and 6 point at the open detail dialog, whose buttons the bubble names.
void BagItemListView::showStep(int id) {
  const AlertLayerBasePtr detail = openAlert(AlertId::kItemDetail);
  if (auto layer = guides(); layer && detail) layer->executeGuideStep(id, {detail->getRootNode(), {}});
}

void BagItemListView::removeGuiderLayer() {
  auto layer = guides();
  // Without a guide layer nothing is reported, so ordinary taps outside the tutorial send no
  // finished step.
  if (!layer || !layer->getGuideLayer()) return;
  layer->removeGuideLayer();
  if (auto* st = gVKSTMgr()) st->stLEGuideFinished(guideId_);
}

void BagItemListView::checkGuide() {
  auto bag = gMgr().getBagManager();
  // The bag's flag is cleared once the line starts, and `hasTowLevelPackage_` carries the fact on
  // for this view. The second branch resumes a running line at step 5, even with no wearable cell
  // known; a later check can then still show the bubble.
  if (playerLevel() >= 2 && bag->getHasTowLevelPackage() && guideId_ == kFirstStep) {
    hasTowLevelPackage_ = true;
    executeGuide(kFirstStep, 0);
    bag->setHasTowLevelPackage(false);
  } else if (hasTowLevelPackage_ && gMgr().getGuideManager()->isValidCurGuideStep(kGuideLine, guideId_)) {
    guideId_ = 5;
    if (enableInstall_) executeGuide(5, 0);
  }
}

void BagItemListView::executeGuide(int id, float delay) {
  auto layer = guides();
  if (layer && layer->getGuideLayer()) layer->removeGuideLayer();
  // The step may run after a delay, when the view could be gone, so it holds a weak pointer and
  // looks the guide layer up again. The cells are also read at that moment, not when the step was
  // requested.
  std::weak_ptr<BagItemListView> weak = std::static_pointer_cast<BagItemListView>(shared_from_this());
  auto run = [weak, id] {
    auto self = weak.lock();
    auto guide = guides();
    if (!self || !guide) return;
    if (id == kFirstStep) {
      if (!self->levelPackage_) return guide->removeGuideLayer();
      guide->executeGuideStep(id, {self->levelPackage_, [weak] {
                                     if (auto list = weak.lock()) list->guideId_ = kSkippedStep;
                                   }});
    } else if (id == 5) {
      if (!self->enableInstall_) {
        self->isGainAwardAlert_ = false;
        return guide->removeGuideLayer();
      }
      guide->executeGuideStep(id, {self->enableInstall_, {}});
    }
  };
  if (delay <= 0) return run();
  runAction(pf::Sequence::create({pf::DelayTime::create(delay), pf::CallFunc::create(run)}));
}

void BagItemListView::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  regMsg(this, [this](const std::string&, const BusPayload&) { didPushAlert(); }, EVENT_UI_DID_PUSH_ALERT);
  regMsg(this, [this](const std::string&, const BusPayload&) { didCloseAllAlert(); }, EVENT_UI_CLOSE_ALL_ALERT);
  checkGuide();
}

void BagItemListView::onExitTransitionStart() {
  // The handlers capture a plain `this`, so they must be gone before the view is. Entering again
  // registers them anew.
  unregAllMsg(this);
  NodeBase::onExitTransitionStart();
}

// A level-up dialog ends the award wait at once. The flag has to be cleared before the reload,
// which would otherwise return without doing anything.
void BagItemListView::didPushAlert() {
  if (openAlert(AlertId::kGainAward)) isGainAwardAlert_ = true;
  if (openAlert(AlertId::kLevelUp)) {
    isGainAwardAlert_ = false;
    reloadListView();
  }
}

void BagItemListView::didCloseAllAlert() {
  if (!isGainAwardAlert_) return;
  auto user = gMgr().getUserManager();
  // An old level of 1 and a new level of 2 mean a level-up is still to come, so the finish waits 2
  // seconds. Missing levels count as 0, and two missing ones cause no wait. If the level-up dialog
  // clears the flag meanwhile, the delayed call still runs and makes the guide check.
  const bool levelUpPending = user->getOldLevel().value_or(0) < user->getNewLevel().value_or(0);
  if (!levelUpPending) return finishAwardWait();
  std::weak_ptr<BagItemListView> weak = std::static_pointer_cast<BagItemListView>(shared_from_this());
  runAction(pf::Sequence::create({pf::DelayTime::create(kLevelUpWait), pf::CallFunc::create([weak] {
                                    if (auto self = weak.lock()) self->finishAwardWait();
                                  })}));
}

// The grid reloads first, so that the start check finds the cell of an item just made wearable.
void BagItemListView::finishAwardWait() {
  isGainAwardAlert_ = false;
  reloadListView();
  checkGuide();
}

}  // namespace mj
