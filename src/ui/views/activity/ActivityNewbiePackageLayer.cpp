/*
 * Shows the daily login gifts as one row of cells and keeps their states in step with the server's
 * answers. build() merges the day table with the status rows into days_ and hands the grid one
 * cell for each record. A click sends a request and changes nothing locally; the answer, or a cell
 * reporting that its time has run out, goes through moveOn(), which updates the manager, the
 * shared record and the cell. Days count from 1 throughout, so day n is days_[n - 1].
 */
#include "ui/views/activity/ActivityNewbiePackageLayer.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/configs/PlistResConfig.h"
#include "ui/uikit/KitAtlas.h"
#include "services/configs/IdConfig.h"
#include "services/models/activity/ActivityManager.h"
#include "services/models/st/STManager.h"
#include "services/network/NetCode.h"
#include "services/utils/MsgManager.h"
#include "ui/views/activity/ActivityPageSupport.h"

namespace mj {
namespace {

constexpr float kHeader = 48;

}  // namespace

ActivityNewbiePackageLayer::ActivityNewbiePackageLayer(const pf::Table& params) : LayerBase(params) {
  // Loaded in the constructor so that the pictures are there before build() makes the first cells.
  KitAtlas::addPlist(PlistResConfig::SHOP_PLIST);  // the small claim buttons
  setContentSize(ActivityPageSupport::sizeOf(params, pf::Size(821.5f, 471)));
}

// Must be called on an object already owned by a shared_ptr, because it uses shared_from_this();
// that rules out calling it from the constructor.
void ActivityNewbiePackageLayer::build() {
  const pf::Size size = getContentSize();
  ActivityPageSupport::addPanel(*this, kHeader);
  auto text = pf::Label::createWithSystemFont("每天登录都可以领取奖励，但是忘记登录礼包就会过期哦！\n记得每天都要来 \\(^0^)/", "", 18,
                                              pf::Size(size.width - 10, 0), pf::TextHAlignment::Center);
  text->setTextColor(pf::Color4B(0x40, 0x18, 0x00, 255));
  text->setPosition(size.width / 2, size.height - 8 - kHeader / 2);
  addChild(text, 1);
  auto activities = gMgr().getActivityManager();
  days_ = activities->getNewbiePackageData();
  // The server's status rows lie over the table's days.
  for (const pf::Table& row : pf::TableReader::asList(activities->getNewbieGiftStatus())) {
    const int index = pf::TableReader::fieldOr(row, "index", 0);
    // Row indexes are 1-based: index 3 changes days_[2]. A row without an index reads as 0 and is
    // skipped, as is one past the table's end; a row without a status sets -1.
    if (index >= 1 && index <= static_cast<int>(days_.size())) days_[index - 1]->setStatus(pf::TableReader::fieldOr(row, "status", -1));
  }
  for (std::size_t i = 0; i < days_.size(); ++i) {
    // A record without a day number takes its position, so the third one becomes day 3. The claim
    // request and moveOn() both send this number.
    if (days_[i]->getDay() == 0) days_[i]->setDay(static_cast<long long>(i) + 1);
  }
  currentDay_ = activities->getNewbieCurrentDay();
  grid_ = NodeBase::create<GridViewLayer>();
  grid_->setRow(1);
  // The cells take the height left under the header (400 on a tall page).
  const float cellHeight = std::min(NewbiePackageCell::kHeight, size.height - 8 - kHeader - 8);
  // Stored before the grid is loaded, because gridCellAtIndex() sizes its cells with it.
  cellHeight_ = cellHeight;
  grid_->setCellSize(pf::Size(NewbiePackageCell::kWidth, cellHeight));
  grid_->setCellPaddingSize(pf::Size(10, 0));
  grid_->setViewPaddingRect(pf::Rect(5, 0, 10, 0));
  grid_->setIsFillLeftRight(true);
  grid_->setOnceUpdateCellCount(-1);
  grid_->setAutoEnableScroll(false);
  grid_->setContentSize(pf::Size(size.width - 20, cellHeight));
  grid_->setPosition(10, size.height - 8 - kHeader - 4 - cellHeight);
  grid_->setCellNumber(static_cast<int>(days_.size()));
  addChild(grid_, 1);
  // The target has to be set before reloadView(), as it is this page that supplies the cells.
  grid_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  // A current day of 0 or less means there is no day to start from, so the grid gets an empty
  // optional.
  grid_->reloadView(currentDay_ > 0 ? std::optional<int>(currentDay_) : std::nullopt, false);
}

void ActivityNewbiePackageLayer::showLayer() {
  setVisible(true);
  // Returns to the current day at each showing, wherever the player had scrolled before.
  if (grid_ && currentDay_ > 0) grid_->scrollToCellWithIndex(currentDay_, false);
}

void ActivityNewbiePackageLayer::hideLayer() { setVisible(false); }

pf::NodePtr ActivityNewbiePackageLayer::gridCellAtIndex(GridViewLayer&, int index) {
  auto cell = NodeBase::create<NewbiePackageCell>(
      pf::Table{{"size", {{"width", NewbiePackageCell::kWidth}, {"height", cellHeight_}}}});
  cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  cell->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  // The grid counts from 1. An index outside the table makes at() throw instead of reading past
  // the vector.
  cell->resetData(days_.at(static_cast<std::size_t>(index - 1)));
  return cell;
}

// Cells are made in the order of days_, so a day number doubles as the grid index. The result is
// null when there is no grid or the cell is not a NewbiePackageCell.
std::shared_ptr<NewbiePackageCell> ActivityNewbiePackageLayer::cellOfDay(int day) const {
  return grid_ ? std::dynamic_pointer_cast<NewbiePackageCell>(grid_->getCell(day)) : nullptr;
}

void ActivityNewbiePackageLayer::onCellClickReceive(VKButton&, const std::shared_ptr<NewbieGiftData>& record) {
  if (!record) return;
  gMgr().getSTManager()->stLENewbiePackageGetButtonClicked(record->getDay());
  gMgr().getActivityManager()->requestGetNewbieGift(ActivityPageSupport::storedUid(), static_cast<int>(record->getDay()));
}

// Moves the manager's status and the record shared with days_ together, then redraws. The record
// must change before resetData(), so that the cell is handed the new status.
void ActivityNewbiePackageLayer::moveOn(NewbiePackageCell& cell, const std::shared_ptr<NewbieGiftData>& record, int status) {
  if (!record) return;
  gMgr().getActivityManager()->updateStatusOfTheDay(static_cast<int>(record->getDay()), status);
  record->setStatus(status);
  cell.resetData(record);
}

// The cell notices that the waiting time is over; the page then makes the gift claimable without
// asking the server.
void ActivityNewbiePackageLayer::onCellTimeOverReceive(NewbiePackageCell& cell, const std::shared_ptr<NewbieGiftData>& record) {
  moveOn(cell, record, kCanReceive);
}

void ActivityNewbiePackageLayer::onCellTimeOverOverdue(NewbiePackageCell& cell, const std::shared_ptr<NewbieGiftData>& record) {
  moveOn(cell, record, kOverdue);
}

void ActivityNewbiePackageLayer::onAnswer(int code, const pf::Table& data) {
  const int day = pf::TableReader::fieldOr(data, "index", 0);
  int status = 0;
  // A gift already claimed counts as received, so a repeated request still brings the cell to the
  // right state. An expired gift becomes overdue, and other codes leave the day as it was, so it
  // can be tried again.
  if (code == NetCode::OK || code == NetCode::ACTIVITY::NEWBIE_GIFT_ALREADY_GET_AWARD) status = kHaveToReceive;
  else if (code == NetCode::ACTIVITY::NEWBIE_GIFT_OUT_DATE) status = kOverdue;
  else return;
  // An answer without an index reads as day 0 and is dropped here, before days_ is indexed with
  // day - 1.
  if (day < 1 || day > static_cast<int>(days_.size())) return;
  auto cell = cellOfDay(day);
  if (cell) moveOn(*cell, days_[static_cast<std::size_t>(day - 1)], status);
}

void ActivityNewbiePackageLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  regMsg(this, [this](const std::string&, const BusPayload& msg) {
    onAnswer(pf::TableReader::fieldOr(msg.data, "code", 0), pf::TableReader::field(msg.data, "data"));
  }, "responseGetNewbieGift");
}

void ActivityNewbiePackageLayer::onExitTransitionStart() {
  // Ends the subscription made in onEnterTransitionFinish(), whose callback holds a plain this,
  // before the base class handles the exit.
  unregAllMsg(this);
  LayerBase::onExitTransitionStart();
}

}  // namespace mj
