/*
 * Lists the rebate packs in a one-row grid, passes a tapped pack to the payment and marks it
 * bought when its order succeeds. build fetches the rows, but the cells are made after the enter
 * transition, when the grid calls gridCellAtIndex. cells_ and buttons_ grow together there, so one
 * index names a card and its button. The order result comes back over the message bus to
 * onOrderResult, which writes into the shared rows.
 */
#include "ui/views/hongbao/FanLiHongBaoPanel.h"

#include "platform/base/TableReader.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Scale9Sprite.h"
#include "services/ManagerRegistry.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/pay/OrderData.h"
#include "services/models/pay/OrderStatus.h"
#include "services/utils/MsgManager.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/hongbao/HongBaoArt.h"
#include "ui/views/pay/PayTargets.h"
#include "ui/views/hongbao/HongBaoViewSupport.h"
#include "ui/views/user/AccountAlertOpeners.h"

namespace mj {
namespace {

constexpr float kGridWidth = 668;
// Cards 234 wide thus start 221 points apart.
constexpr float kCellGap = -13;  // neighbours overlap
constexpr float kPressedScale = 1.01f;
// Ten points less than the card on each side. At 221 points from card to card, touch areas 214
// wide leave a gap of 7, so overlapping cards do not compete for a tap.
const pf::Size kTouchSize(214, 304);
constexpr const char* kLimitLine =
    "每个礼包限购<div fontcolor=#fff000>1次</div>，购买可获相应的<div fontcolor=#fff000>返利红包</div>";

// A null row counts as not used up.
bool timesOver(const HongBaoManager::GoodsRow& row) { return row && pf::TableReader::fieldOr(*row, "isTimesOver", false); }

}  // namespace

FanLiHongBaoPanel::FanLiHongBaoPanel(const pf::Table& params) : HongBaoPanelBase(params) { build(); }

void FanLiHongBaoPanel::build() {
  HongBaoArt::load();
  setContentSize(pf::Size(kWidth, kHeight));
  auto colour = pf::LayerColor::create(pf::Color4B(199, 152, 74, 255), kWidth, kHeight);
  addChild(colour, 0);
  auto frame = pf::Scale9Sprite::create(HongBaoArt::kRebateFrame, pf::Rect(22, 22, 22, 22));
  frame->setPreferredSize(pf::Size(kWidth, kHeight));
  frame->setPosition(kWidth / 2, kHeight / 2);
  addChild(frame, 0);
  dataSource_ = gMgr().getHongBaoManager()->getFanLiHongBaoGoodsConfig();
  for (const auto& row : dataSource_) {
    // The flag starts true and one pack still on sale clears it; an empty list leaves it true. It
    // is worked out here once.
    if (!timesOver(row)) didPayedAllOver_ = false;
  }
  grid_ = NodeBase::create<GridViewLayer>();
  grid_->setRow(1);
  grid_->setCellSize(pf::Size(FanLiGoodsCell::kWidth, FanLiGoodsCell::kHeight));
  grid_->setCellPaddingSize(pf::Size(kCellGap, 0));
  grid_->setOnceUpdateCellCount(-1);
  grid_->setContentSize(pf::Size(kGridWidth, FanLiGoodsCell::kHeight));
  // Leaves (678 - 668) / 2 = 5 points at each side and 362 - 324 - 4 = 34 points below for the
  // limit line.
  grid_->setPosition((kWidth - kGridWidth) / 2, kHeight - FanLiGoodsCell::kHeight - 4);
  addChild(grid_, 1);
  auto line = RichLabel::create(pf::Table{{"fontSize", 22}});
  line->setString(kLimitLine);
  line->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  line->setPosition(kWidth / 2, 18);
  addChild(line, 1);
}

void FanLiHongBaoPanel::onEnterTransitionFinish() {
  HongBaoPanelBase::onEnterTransitionFinish();
  // Entering again must not fill the grid twice, because gridCellAtIndex only appends to cells_
  // and buttons_.
  if (cells_.empty()) {
    // Needs shared_from_this, so it cannot move into build, which runs in the constructor. It also
    // has to precede reloadView, which makes the grid ask its target for cells.
    grid_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
    grid_->setCellNumber(static_cast<int>(dataSource_.size()));
    grid_->setAutoEnableScroll(true);
    grid_->reloadView(std::nullopt, false);
  }
  // Done at each entry and undone in onExitTransitionStart, so the callback holding a bare this is
  // registered only while the panel is on screen.
  regMsg(this, [this](const std::string&, const BusPayload& msg) { onOrderResult(msg); }, "kDidUpdateOrderResult");
}

void FanLiHongBaoPanel::onExitTransitionStart() {
  unregAllMsg(this);
  HongBaoPanelBase::onExitTransitionStart();
}

pf::NodePtr FanLiHongBaoPanel::gridCellAtIndex(GridViewLayer&, int index) {
  // The grid counts from 1: index 1 reads row 0. An index outside the list makes at throw.
  const HongBaoManager::GoodsRow row = dataSource_.at(static_cast<std::size_t>(index - 1));
  auto cell = NodeBase::create<FanLiGoodsCell>();
  cell->resetData(row);
  auto button = ButtonHelper::createScaleButton(cell, kPressedScale, kTouchSize);
  // The listener holds its own copy of the row pointer, so it does not depend on the local
  // variable.
  button->setClickedListener([this, row](VKButton&, bool) { cellOnClicked(row); });
  if (timesOver(row)) {
    button->setEnabled(false);
    cell->showPayedNode();
  }
  cells_.push_back(cell);
  buttons_.push_back(button);
  return button;
}

void FanLiHongBaoPanel::cellOnClicked(const HongBaoManager::GoodsRow& row) {
  AlertRootLayer* alerts = HongBaoViewSupport::alerts();
  if (!row || !alerts) return;
  // Guests are turned away before the goods are looked up and get the account dialog instead of a
  // payment.
  if (HongBaoViewSupport::isGuest()) {
    AccountAlertOpeners(*alerts).showGuestGouMaiFanLiHongBaoAlert();
    return;
  }
  const auto goods = gMgr().getGoodsManager()->getGoodsWithId(pf::TableReader::fieldOr(*row, "gid", 0));
  // Paid at once by the screen's payment; nothing on a screen without one.
  PaymentTarget* payment = PaymentHost::ofScreen();
  if (goods && payment) payment->payGoods(goods, std::nullopt, true, pf::TableReader::fieldOr(*row, "title", std::string()), false);
}

// Only a succeeded order counts; the shared rows keep the marks for the next opening.
void FanLiHongBaoPanel::onOrderResult(const BusPayload& msg) {
  const auto* order = msg.getObject<OrderDataPtr>();
  // The message may carry no order or an empty pointer, and the goods are checked because their id
  // is read next.
  if (!order || !*order || (*order)->getStatus() != OrderStatus::kPaySucceeded || !(*order)->getGoodsData()) return;
  const int gid = (*order)->getGoodsData()->getId();
  // There is no early exit, so all cards with the same gid are updated.
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const HongBaoManager::GoodsRow& row = cells_[i]->getData();
    if (!row || pf::TableReader::fieldOr(*row, "gid", 0) != gid) continue;
    // With remainTimes 2 the pack stays on sale at 1; with 1 it drops to 0 and is stamped. A
    // missing count gives -1 and is stamped too.
    const long long left = pf::TableReader::fieldOr(*row, "remainTimes", 0LL) - 1;
    (*row)["remainTimes"] = left;
    if (left > 0) continue;
    (*row)["isTimesOver"] = true;
    buttons_[i]->setEnabled(false);
    cells_[i]->showPayedNode();
  }
}

}  // namespace mj
