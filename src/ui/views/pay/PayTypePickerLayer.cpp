/*
 * Lays out a grid of pay-type buttons for one goods and passes the player's choice, or the wish to
 * close, to a target. Layout runs from create and not from the constructor, because it calls
 * shared_from_this, which needs a shared pointer that already owns the layer. The list of shown
 * types gathered during layout goes into the statistics both when the dialog appears and when a
 * cell is pressed.
 */
#include "ui/views/pay/PayTypePickerLayer.h"

#include <cstdio>

#include "services/ManagerRegistry.h"
#include "services/configs/ColorConfig.h"
#include "services/models/pay/PayManager.h"
#include "services/models/st/STManager.h"
#include "services/utils/LayoutFunctions.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/pay/PayDialogParts.h"
#include "ui/views/pay/PayTypePickerCell.h"
#include "ui/views/pay/PayTypePickerTargets.h"

namespace mj {
namespace {

constexpr int kMostColumns = 3;
constexpr float kHeadHeight = 160;  // the title bar and the two title lines
constexpr float kBottomMargin = 20;

RichLabelPtr titleLine(const std::string& text, float size) {
  auto line = RichLabel::create(pf::Table{{"fontSize", size}, {"fontColor", "5a3214"}});
  line->setString(text);
  line->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  return line;
}

}  // namespace

PayTypePickerLayerPtr PayTypePickerLayer::create(const std::shared_ptr<const GoodsData>& goods, const std::string& reason) {
  auto layer = LayerBase::create<PayTypePickerLayer>(goods, reason);
  layer->initLayout();
  return layer;
}

void PayTypePickerLayer::registerView() {
  AlertViewRegistry::registerView("PayTypePickerLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr {
    auto layer = create(args.goods, args.params.value("reason", std::string()));
    // A zero id in the arguments leaves the layer's id untouched.
    if (args.id) layer->setId(args.id);
    return layer;
  });
}

PayTypePickerLayer::PayTypePickerLayer(std::shared_ptr<const GoodsData> goods, std::string reason)
    : goods_(std::move(goods)), reason_(std::move(reason)) {
  setEnableBackKeyToClose(true);
  setEnableOutside(false);
}

void PayTypePickerLayer::initLayout() {
  addBlockLayer(kAlertBgColor);
  // With nothing to offer, only the block layer has been added: frame_ stays null, no showing is
  // reported and show() is not reached.
  if (!goods_ || goods_->getSupportPayTypeList().empty()) return;
  const std::vector<int>& payTypes = goods_->getSupportPayTypeList();
  const int count = static_cast<int>(payTypes.size());
  const RowsAndColumns grid = BestRowAndColumn(kMostColumns, count);
  // Two rows, for example, give 160 + 121 * 2 + 20 = 422.
  const float height = kHeadHeight + kRowHeight * static_cast<float>(grid.rows) + kBottomMargin;
  auto root = addCentredRootNode(pf::Size(kWidth, height));
  frame_ = AlertFrameNode::create(pf::Table{{"close", true}, {"frameSize", {{"width", kWidth}, {"height", height}}}});
  frame_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frame_, 0);

  char first[512];
  std::snprintf(first, sizeof(first), "购买%s仅需%s", goods_->getName().c_str(), goods_->getRichPriceString().c_str());
  auto line1 = titleLine(first, 26);
  line1->setPosition(kWidth / 2, height - 75);
  root->addChild(line1, 1);
  auto line2 = titleLine("请选择支付方式", 22);
  line2->setPosition(kWidth / 2, height - 115);
  root->addChild(line2, 1);

  auto pay = gMgr().getPayManager();
  const float gap = grid.columns == 3 ? kThreeColumnGap : kColumnGap;
  for (int i = 0; i < count; ++i) {
    // With five types in three columns, i = 4 falls in row 1, where inRow is min(3, 5 - 3) = 2, so
    // the short last row is centred for two cells and this one takes xs[1].
    const int row = i / grid.columns;
    const int inRow = std::min(grid.columns, count - row * grid.columns);
    const std::vector<float> xs = PayDialogParts::centredXs(inRow, PayTypePickerCell::kWidth, gap);
    PayTypeDataPtr record = pay->getPayTypeDataWithId(payTypes[i]);
    // The place in the grid follows i, so a type without a record leaves its slot empty and the
    // later cells keep theirs.
    if (!record) continue;
    // The closure shares ownership of the record but holds the layer as a plain pointer: the layer
    // owns the button, and a shared pointer back would keep both alive for good.
    auto button = PayDialogParts::cellButton(record, *goods_, [this, record] { cellOnClicked(record); });
    // The texts under a cell take the lower part of its row.
    button->setPosition(kWidth / 2 + xs[i % grid.columns],
                        height - kHeadHeight - kRowHeight * static_cast<float>(row) - PayTypePickerCell::kHeight / 2 - 8);
    root->addChild(button, 2);
    // Both lists grow together, so a button and its pay type have the same index.
    cellButtons_.push_back(button);
    shownPayTypes_.push_back(payTypes[i]);
  }
  if (auto* st = gVKSTMgr()) {
    st->stLEPayAlertShowed(reason_, goods_->getId(), PayDialogParts::recommendedPayType(goods_.get()),
                           PayDialogParts::idList(shownPayTypes_), PayDialogParts::firstGift(goods_.get()), nullptr);
  }
  show();
}

void PayTypePickerLayer::cellOnClicked(const PayTypeDataPtr& payType) {
  // The target may drop the last reference to this layer during the call; this pointer keeps it
  // alive until the method ends.
  const auto keepAlive = shared_from_this();
  if (auto* st = gVKSTMgr()) {
    st->stLEPayAlertButtonClicked(reason_, goods_->getId(), payType->getId(), "支付方式",
                                  PayDialogParts::idList(shownPayTypes_), PayDialogParts::firstGift(goods_.get()), nullptr);
  }
  if (auto target = target_.as<PayTypePickerLayerTarget>()) target->payTypePickerDidSelectedPayType(*this, *payType);
}

void PayTypePickerLayer::closeOnClicked() {
  const auto keepAlive = shared_from_this();
  // A target takes over completely: the layer does not hide itself then, so the target has to do
  // it.
  if (auto target = target_.as<PayTypePickerLayerTarget>()) return target->payTypePickerDidClickedClose(*this);
  hide(true);
}

bool PayTypePickerLayer::backKeyOnClicked() {
  // While the dialog is opening or hiding, the key closes nothing and false is returned.
  if (getShowing() || getHiding() || !getEnableBackKeyToClose()) return false;
  closeOnClicked();
  return true;
}

void PayTypePickerLayer::frameNodeDidClickedClose(NodeBase&) { closeOnClicked(); }

pf::Table PayTypePickerLayer::getAlertField(const std::string& name) const {
  // Any other name yields an empty table value.
  if (name == "reason") return reason_;
  return pf::Table();
}

}  // namespace mj
