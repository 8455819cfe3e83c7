/*
 * Fills a one-row grid with packs and passes a press on a cell to the payment host. build() reads
 * the packs from ActivityManager, gives the grid their number and sets this page as its target;
 * the grid then gets its cells from gridCellAtIndex(). Cells report back through onCellClickPay().
 * While the page is entered, kDidUpdateOrderResult leads to reloadView(), which draws the same
 * packs again.
 */
#include "ui/views/activity/ActivitySpecialOfferGiftLayer.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/models/activity/ActivityManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/pay/PayTypeData.h"
#include "services/models/st/STManager.h"
#include "services/utils/MsgManager.h"
#include "ui/uikit/AppContext.h"
#include "ui/views/pay/PayTargets.h"
#include "ui/views/activity/ActivityPageSupport.h"

namespace mj {
namespace {

constexpr float kHeader = 48;
constexpr float kGridHeight = 416;
constexpr const char* kLimitText =
    "<div fontSize=17>由于特惠大礼包优惠力度实在太大，所以每个礼包</div><div fontSize=17 fontColor=db390e>只能购买一次</div>";

}  // namespace

ActivitySpecialOfferGiftLayer::ActivitySpecialOfferGiftLayer(const pf::Table& params) : LayerBase(params) {
  setContentSize(ActivityPageSupport::sizeOf(params, pf::Size(821.5f, 471)));
}

std::string ActivitySpecialOfferGiftLayer::noticeText() {
  auto pay = gMgr().getPayManager();
  const std::vector<int> others = pay->getOtherPayTypeIdList();
  // Without another pay type, or without SMS support, the notice holds the purchase limit alone.
  if (others.empty() || !pay->getIsSupportSmsPay()) return kLimitText;
  std::string text = "所有特惠大礼包只能通过";
  for (int type : others) {
    // A type without a record is left out of the row of icons.
    if (const PayTypeDataPtr record = pay->getPayTypeDataWithId(type))
      text += "<img src='" + record->getSmallIcon() + "' scale=0.78 />";
  }
  return text + "购买\n" + kLimitText;
}

void ActivitySpecialOfferGiftLayer::build() {
  const pf::Size size = getContentSize();
  ActivityPageSupport::addPanel(*this, kHeader);
  notice_ = RichLabel::create(pf::Table{{"fontSize", 20}, {"lineSpace", 2}, {"maxWidth", size.width - 20}, {"align", 1}});
  notice_->getDefaults().fontColor = pf::Color3B(0x40, 0x18, 0x00);
  notice_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  notice_->setString(noticeText());
  notice_->setPosition(size.width / 2, size.height - 8 - kHeader / 2);
  addChild(notice_, 1);
  packs_ = gMgr().getActivityManager()->getSpecialOfferGiftData();
  // The row takes what the header leaves, at most its own height.
  const float height = std::min(kGridHeight, size.height - 8 - kHeader - 4);
  grid_ = NodeBase::create<GridViewLayer>();
  grid_->setRow(1);
  // On a page 471 high the row gets min(416, 411) = 411 and the cell min(400, 411 - 16) = 395,
  // where 16 is the view padding of 8 above and below.
  grid_->setCellSize(pf::Size(kCellWidth, std::min(kCellHeight, height - 16)));
  grid_->setCellPaddingSize(pf::Size(0, 0));
  grid_->setViewPaddingRect(pf::Rect(10, 8, 10, 8));
  grid_->setIsFillLeftRight(true);
  grid_->setOnceUpdateCellCount(-1);
  grid_->setAutoEnableScroll(true);
  grid_->setContentSize(pf::Size(size.width - 25, height));
  grid_->setPosition(12.5f, size.height - 8 - kHeader - 4 - height);
  grid_->setCellNumber(static_cast<int>(packs_.size()));
  addChild(grid_, 1);
  // shared_from_this() needs an owning shared_ptr, so this cannot move into the constructor. The
  // target has to be in place before reloadView() makes the grid ask for cells.
  grid_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  grid_->reloadView(std::nullopt, false);
}

void ActivitySpecialOfferGiftLayer::reloadView() {
  if (grid_) grid_->reloadView(std::nullopt, false);
}

pf::NodePtr ActivitySpecialOfferGiftLayer::gridCellAtIndex(GridViewLayer& grid, int index) {
  auto cell = NodeBase::create<SpecialOfferGiftCell>(
      pf::Table{{"size", {{"width", kCellWidth}, {"height", grid.getCellSize().height}}}});
  cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  cell->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  // The grid counts cells from 1 and packs_ from 0. at() throws past the end, so the grid's cell
  // number and packs_ must change together.
  cell->resetData(packs_.at(static_cast<std::size_t>(index - 1)));
  return cell;
}

// Null before build(), and for a cell of another type.
std::shared_ptr<SpecialOfferGiftCell> ActivitySpecialOfferGiftLayer::cellAt(int index) const {
  return grid_ ? std::dynamic_pointer_cast<SpecialOfferGiftCell>(grid_->getCell(index)) : nullptr;
}

void ActivitySpecialOfferGiftLayer::onCellClickPay(VKButton&, const std::shared_ptr<PackageData>& pack) {
  // The click is reported first, with id 0 when there is no pack, whether or not a payment can
  // start.
  gMgr().getSTManager()->stLESpecialOfferGiftClicked(pack ? pack->getId() : 0);
  if (!pack) return;
  if (auto* pay = PaymentHost::ofScreen())
    pay->payGoods(pack, std::nullopt, true, kBuyReason, false);
}

void ActivitySpecialOfferGiftLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  regMsg(this, [this](const std::string&, const BusPayload&) { reloadView(); }, "kDidUpdateOrderResult");
}

void ActivitySpecialOfferGiftLayer::onExitTransitionStart() {
  unregAllMsg(this);
  LayerBase::onExitTransitionStart();
}

}  // namespace mj
