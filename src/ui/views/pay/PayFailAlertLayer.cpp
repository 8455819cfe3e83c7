/*
 * Builds and runs the dialog shown after a failed payment. The constructor settles the tables, the
 * order and the reason; initLayout then stacks the content downwards, with buildPayArea choosing
 * the pay controls between the message and the VIP part. The heights those steps use fix the
 * dialog's size. Clicks on a cell, the frame's close button or the right button are reported with
 * reason_ and shownPayTypes_, then handed to the target or, without one, hide the dialog. Types
 * that do not fit the first row wait in morePayTypes_ until moreOnClicked opens their grid and
 * enlarges the dialog.
 */
#include "ui/views/pay/PayFailAlertLayer.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "platform/render/LayerColor.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/ColorConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/models/login/LoginManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/st/STManager.h"
#include "services/models/vip/VipManager.h"
#include "services/utils/OnlineParamManager.h"
#include "ui/uikit/AppContext.h"
#include "ui/views/pay/PayTargets.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/pay/PayDialogParts.h"
#include "ui/views/pay/PayTypePickerCell.h"
#include "ui/views/pay/PayTypePickerTargets.h"
#include "ui/views/pay/PayVipInfoNode.h"
#include "ui/views/system/SystemAlertOpeners.h"

namespace mj {
namespace {

constexpr std::size_t kFirstRowCells = 3;
constexpr float kTopWithTitle = 80;
constexpr float kTopWithoutTitle = 56;
constexpr float kGap = 20;
constexpr float kBottomMargin = 25;
constexpr float kCellRowHeight = PayTypePickerCell::kHeight + 30;  // the texts under the cells
constexpr float kButtonRowHeight = 80;
constexpr float kButtonOffset = 130;

}  // namespace

PayFailAlertLayerPtr PayFailAlertLayer::create(const pf::Table& orderData, const pf::Table& configInfo,
                                               std::shared_ptr<const GoodsData> goods) {
  auto layer = LayerBase::create<PayFailAlertLayer>(orderData, configInfo, std::move(goods));
  // The layout needs shared_from_this, which works only once a shared_ptr owns the layer, so it
  // runs here and not in the constructor. It also shows the dialog, so the caller gets one that is
  // already up.
  layer->initLayout();
  return layer;
}

void PayFailAlertLayer::registerView() {
  AlertViewRegistry::registerView("PayFailAlertLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr {
    auto layer = create(args.params.value("orderData", pf::Table::object()),
                        args.params.value("configInfo", pf::Table::object()), args.goods);
    if (args.id) layer->setId(args.id);
    return layer;
  });
}

PayFailAlertLayer::PayFailAlertLayer(const pf::Table& orderData, const pf::Table& configInfo,
                                     std::shared_ptr<const GoodsData> goods)
    : orderTable_(orderData.is_object() ? orderData : pf::Table::object()),
      config_(configInfo.is_object() ? configInfo : pf::Table::object()),
      goods_(std::move(goods)) {
  order_ = OrderData::create(orderTable_);
  const std::string reason = order_ ? order_->getReason() : std::string();
  // The suffix is added once here and travels with reason_ into the statistics, the pay-type
  // picker and getAlertField. An order without a reason, or no order, gives kUnknownReason plus
  // the suffix.
  reason_ = (reason.empty() ? std::string(PaymentTarget::kUnknownReason) : reason) + "_失";
  setId(pf::TableReader::fieldOr(config_, "id", AlertId::kPayFailed));
  // The stack still takes the back key; it closes nothing here, nor does a tap outside.
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
}

// An empty text counts as missing: a row whose msg is "" shows the fallback just as a row without
// msg does.
std::string PayFailAlertLayer::rowText(const char* key, const char* fallback) const {
  const std::string text = pf::TableReader::fieldOr(config_, key, "");
  return text.empty() ? fallback : text;
}

// Works in coordinates whose 0 is the dialog's top edge, because the total height is known only
// after the message has been measured and the pay area built. y is negative and falls with each
// part.
void PayFailAlertLayer::initLayout() {
  KitAtlas::addPlist(PayTypePickerCell::kAtlas);
  addBlockLayer(kAlertBgColor);
  const std::string title = pf::TableReader::fieldOr(config_, "title", "");
  auto content = pf::Node::create();
  float y = -(title.empty() ? kTopWithoutTitle : kTopWithTitle);

  auto message = RichLabel::create(pf::Table{{"fontSize", 23},
                                             {"fontColor", "5a3214"},
                                             {"maxWidth", kWidth - 60},
                                             {"align", rowText("alignment", "居中")}});
  message->setString(rowText("msg", "您有一条消息"));
  message->setAnchorPoint(pf::Vec2(0.5f, 1));
  message->setPosition(kWidth / 2, y);
  content->addChild(message, 1);
  y -= message->getSize().height + kGap;
  root_ = content;
  y -= buildPayArea(*content, y);

  auto vip = gMgr().getVipManager();
  if (gMgr().getLoginManager()->getIsLogin() && vip->getCurrentVipData()) {
    auto line = CompatDisplay::newColorLayer(pf::Color4B(200, 160, 110, 255));
    line->setContentSize(pf::Size(kWidth - 80, 2));
    line->setPosition(40, y - 6);
    line->setName("vipSeparator");
    content->addChild(line, 1);
    y -= kGap;
    vipInfo_ = std::make_shared<PayVipInfoNode>(goods_, 0);
    vipInfo_->setPosition((kWidth - PayVipInfoNode::kWidth) / 2, y - PayVipInfoNode::kHeight);
    content->addChild(vipInfo_, 1);
    y -= PayVipInfoNode::kHeight;
  }
  // y is now minus the used height. With no title, a message 40 high, a button row and no VIP part
  // it is -(56 + 40 + 20 + 100) = -216, so the dialog becomes 241 high.
  const float height = -y + kBottomMargin;
  auto root = addCentredRootNode(pf::Size(kWidth, height));
  // A failed payment can always be left: the close button stays whatever the row says.
  frame_ = AlertFrameNode::create(
      pf::Table{{"title", title}, {"close", true}, {"frameSize", {{"width", kWidth}, {"height", height}}}});
  frame_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frame_, 0);
  content->setPosition(0, height);
  root->addChild(content, 1);

  if (auto* st = gVKSTMgr()) {
    const pf::Table recommended = PayDialogParts::recommendedPayType(goods_.get());
    st->stLEPayAlertShowed(reason_, PayDialogParts::goodsId(goods_.get()), recommended, shownListForStats(recommended),
                           PayDialogParts::firstGift(goods_.get()), nullptr);
  }
  show();
}

// Buttons need both the online switch and at least one supported type; buildButtons relies on
// this, as it reads goods_ unchecked. Everything else goes to buildCells, which copes with missing
// goods by showing the contact button.
float PayFailAlertLayer::buildPayArea(pf::Node& root, float top) {
  const std::vector<int> supported = goods_ ? goods_->getSupportPayTypeList() : std::vector<int>();
  const bool buttonMode = gMgr().getOnlineParamManager()->getBoolValueWithVersionCode(kConfigPayIsUseButtonMode);
  if (buttonMode && !supported.empty()) return buildButtons(root, top);
  return buildCells(root, top);
}

float PayFailAlertLayer::buildButtons(pf::Node& root, float top) {
  // A single supported type leaves nothing to change to, so only the right button is built, in the
  // middle at x = 318. With two or more, the pair stands at 188 and 448.
  const bool two = goods_->getSupportPayTypeList().size() >= 2;
  const float y = top - kButtonRowHeight / 2;
  rightButton_ = ButtonHelper::createButtonWithType(pf::TableReader::fieldOr(config_, "rightBtnType", kNewYellowButton),
                                                    rowText("rightBtnTitle", "重新购买"));
  rightButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  rightButton_->setClickedListener([this](VKButton&, bool) { rightOnClicked(); });
  rightButton_->setPosition(kWidth / 2 + (two ? kButtonOffset : 0), y);
  root.addChild(rightButton_, 2);
  if (two) {
    changePayType_ = true;
    leftButton_ = ButtonHelper::createButtonWithType(pf::TableReader::fieldOr(config_, "leftBtnType", kNewOrangeButton),
                                                     rowText("leftBtnTitle", "换种方式"));
    leftButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    leftButton_->setClickedListener([this](VKButton&, bool) { leftOnClicked(); });
    leftButton_->setPosition(kWidth / 2 - kButtonOffset, y);
    root.addChild(leftButton_, 2);
  }
  return kButtonRowHeight + kGap;
}

// Recommended types first; without any, the not-recommended ones take the first row.
float PayFailAlertLayer::buildCells(pf::Node& root, float top) {
  std::vector<int> recommended = goods_ ? goods_->getRecommendPayTypeList() : std::vector<int>();
  std::vector<int> others = goods_ ? goods_->getNotRecommendPayTypeList() : std::vector<int>();
  // This refers to one of the two lists without copying it. Recommended 1, 2, 3, 4 and others 5
  // give the row 1, 2, 3 and leave 4, 5 for the grid; with no recommended types, others 5, 6, 7, 8
  // give 5, 6, 7 and leave 8.
  std::vector<int>& first = recommended.empty() ? others : recommended;
  const std::size_t rowCount = std::min(first.size(), kFirstRowCells);
  std::vector<int> row(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(rowCount));
  morePayTypes_.assign(first.begin() + static_cast<std::ptrdiff_t>(rowCount), first.end());
  // When others supplied the row, its rest has just been stored, so adding the list again would
  // offer those types twice.
  if (!recommended.empty()) morePayTypes_.insert(morePayTypes_.end(), others.begin(), others.end());

  if (row.empty()) {
    contactButton_ = PayDialogParts::contactButton(18, [this] { contactOnClicked(); });
    const float height = contactButton_->getContentSize().height;
    contactButton_->setPosition(kWidth / 2, top - height / 2);
    root.addChild(contactButton_, 2);
    return height + kGap;
  }
  auto pay = gMgr().getPayManager();
  const std::vector<float> xs = PayDialogParts::centredXs(static_cast<int>(row.size()), PayTypePickerCell::kWidth, kCellGap);
  for (std::size_t i = 0; i < row.size(); ++i) {
    PayTypeDataPtr record = pay->getPayTypeDataWithId(row[i]);
    // An id without a record leaves its place in the row empty, because xs was computed for the
    // whole row. It also stays out of shownPayTypes_ and so out of the statistics.
    if (!record) continue;
    auto button = PayDialogParts::cellButton(record, *goods_, [this, record] { cellOnClicked(record); });
    button->setPosition(kWidth / 2 + xs[i], top - PayTypePickerCell::kHeight / 2);
    root.addChild(button, 2);
    cellButtons_.push_back(button);
    shownPayTypes_.push_back(row[i]);
  }
  float used = kCellRowHeight;
  // The line under the first row: openMoreGrid moves whatever lies below it and places the grid
  // from it, so it is taken before the more button adds to the used height.
  moreGridY_ = top - used;
  if (!morePayTypes_.empty()) {
    moreButton_ = ButtonHelper::createPushButton({kMoreButtonImage, std::nullopt, std::nullopt}, PayDialogParts::kPressedScale);
    moreButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    moreButton_->setClickedListener([this](VKButton&, bool) { moreOnClicked(); });
    const float height = moreButton_->getContentSize().height;
    moreButton_->setPosition(kWidth / 2, top - used - height / 2);
    root.addChild(moreButton_, 2);
    used += height;
  }
  return used + kGap;
}

void PayFailAlertLayer::moreOnClicked() {
  // The disabled button makes this a one-time step; a second run would append the same types again
  // to shownPayTypes_ and moreCells_. The ids are added before the report, so it already lists
  // them.
  if (!moreButton_ || !moreButton_->getEnabled()) return;
  moreButton_->setEnabled(false);
  moreButton_->setVisible(false);
  shownPayTypes_.insert(shownPayTypes_.end(), morePayTypes_.begin(), morePayTypes_.end());
  reportClick(PayDialogParts::recommendedPayType(goods_.get()), "更多支付方式");
  openMoreGrid();
}

// One row under the first: spaced wide when it fits, spread to the width when that fits, else
// scrolling sideways with the tight gap.
void PayFailAlertLayer::openMoreGrid() {
  auto pay = gMgr().getPayManager();
  for (int id : morePayTypes_) {
    if (PayTypeDataPtr record = pay->getPayTypeDataWithId(id)) {
      moreCells_.push_back({record, goods_->getPrice(), goods_->getIsDisableDiscount()});
    }
  }
  const int count = static_cast<int>(moreCells_.size());
  const float cell = PayTypePickerCell::kWidth;
  const float fullWidth = kWidth;
  float gap = kTightCellGap;
  float gridWidth = fullWidth;
  bool scrolls = false;
  // Supposing cells 100 wide: 3 need 3 × 190 = 570, under 636, and keep the wide gap in a grid of
  // 570. 4 need 760 that way but 4 × 155 = 620 tight, so the gap becomes 636 / 4 - 100 = 59 over
  // the full width. 5 need 775 even when tight, so the grid scrolls.
  if (static_cast<float>(count) * (cell + kCellGap) < fullWidth) {
    gap = kCellGap;
    gridWidth = static_cast<float>(count) * (cell + gap);
  } else if (static_cast<float>(count) * (cell + kTightCellGap) < fullWidth) {
    gap = fullWidth / static_cast<float>(count) - cell;
  } else {
    scrolls = true;
  }
  const float gridHeight = PayTypePickerCell::kHeight + kBottomMargin;
  moreGrid_ = std::make_shared<GridViewLayer>();
  moreGrid_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  moreGrid_->setRow(1);
  moreGrid_->setCellNumber(count);
  moreGrid_->setCellSize(pf::Size(cell + gap, PayTypePickerCell::kHeight));
  moreGrid_->setViewPaddingRect(pf::Rect(0, 0, 0, kBottomMargin));
  moreGrid_->setIsFillLeftRight(true);
  moreGrid_->setOnceUpdateCellCount(-1);
  moreGrid_->setAutoEnableScroll(true);
  moreGrid_->setBounceable(scrolls);
  moreGrid_->setSize(pf::Size(gridWidth, gridHeight));
  // Everything under the first row moves down to make room.
  for (const auto& child : root_->getChildren()) {
    if (child->getPositionY() < moreGridY_) child->setPositionY(child->getPositionY() - kMoreGridHeight);
  }
  // The grid joins the content after the loop because it lies below moreGridY_ itself and would
  // otherwise be moved down with the rest.
  moreGrid_->setPosition((kWidth - gridWidth) / 2, moreGridY_ - gridHeight - 10);
  root_->addChild(moreGrid_, 2);
  moreGrid_->reloadView(std::nullopt, false);
  const pf::Size grown(kWidth, getContentSize().height + kMoreGridHeight);
  getRootNode()->setContentSize(grown);
  setContentSize(grown);
  frame_->resetFrameSize(grown.width, grown.height);
  // The content hangs from the top edge, so it has to follow the new height; left where it was, it
  // would stand kMoreGridHeight too low in the frame.
  root_->setPositionY(grown.height);
}

pf::NodePtr PayFailAlertLayer::gridCellAtIndex(GridViewLayer&, int index) {
  // The grid counts cells from 1, the vector from 0; an index outside 1 to moreCells_.size() gets
  // no cell.
  if (index < 1 || index > static_cast<int>(moreCells_.size())) return nullptr;
  const MoreCell& more = moreCells_[static_cast<std::size_t>(index - 1)];
  PayTypeDataPtr record = more.payType;
  return PayDialogParts::cellButton(record, *goods_, [this, record] { cellOnClicked(record); });
}

pf::Table PayFailAlertLayer::shownListForStats(const pf::Table& payType) const {
  if (!shownPayTypes_.empty()) return PayDialogParts::idList(shownPayTypes_);
  pf::Table alone = pf::Table::array();
  alone.push_back(payType);
  return alone;
}

void PayFailAlertLayer::reportClick(const pf::Table& payType, const pf::Table& button) {
  if (auto* st = gVKSTMgr()) {
    st->stLEPayAlertButtonClicked(reason_, PayDialogParts::goodsId(goods_.get()), payType, button,
                                  shownListForStats(payType), PayDialogParts::firstGift(goods_.get()), nullptr);
  }
}

void PayFailAlertLayer::cellOnClicked(const PayTypeDataPtr& payType) {
  // The target or hide may drop the last other reference to the dialog, so it is held until the
  // method returns.
  const auto keepAlive = shared_from_this();
  reportClick(payType->getId(), payType->getId());
  // A target that takes the click also decides whether the dialog closes; hide runs only without
  // one.
  if (auto target = target_.as<PayFailTarget>()) return target->payFailDidSelectedPayType(*this, *payType);
  hide(true);
}

void PayFailAlertLayer::contactOnClicked() {
  if (auto screen = app() ? app()->getScreen() : nullptr) {
    if (auto alerts = screen->getAlertRootLayer()) SystemAlertOpeners(*alerts).showCallService();
  }
  reportClick(PayDialogParts::recommendedPayType(goods_.get()), "联系客服");
}

void PayFailAlertLayer::frameNodeDidClickedClose(NodeBase&) {
  const auto keepAlive = shared_from_this();
  reportClick(PayDialogParts::recommendedPayType(goods_.get()), "关闭");
  if (auto target = target_.as<PayFailTarget>()) return target->payFailDidClosed(*this);
  hide(true);
}

void PayFailAlertLayer::leftOnClicked() {
  const auto keepAlive = shared_from_this();
  reportClick(PayDialogParts::recommendedPayType(goods_.get()), rowText("leftBtnTitle", "换种方式"));
  if (changePayType_) {
    if (auto* pay = PaymentHost::ofScreen()) pay->showPayTypePicker(goods_, reason_);
  }
  hide(true);
}

void PayFailAlertLayer::rightOnClicked() {
  const auto keepAlive = shared_from_this();
  reportClick(PayDialogParts::recommendedPayType(goods_.get()), rowText("rightBtnTitle", "重新购买"));
  // The target receives *rightButton_, which exists only in button mode, so this method must not
  // be called in the other modes.
  if (auto target = target_.as<AlertClickedRightTarget>()) return target->alertDidClickedRight(*this, *rightButton_);
  hide(true);
}

// The reason given out is the dialog's own text with its suffix, not the order's raw field; an
// unknown name gives a default-built table.
pf::Table PayFailAlertLayer::getAlertField(const std::string& name) const {
  if (name == "orderData") return orderTable_;
  if (name == "configInfo") return config_;
  if (name == "reason") return reason_;
  return pf::Table();
}

}  // namespace mj
