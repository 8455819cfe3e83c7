/*
 * Lays out a purchase result from a table of texts and flags plus the goods bought, then passes
 * button taps and closing to the target. The content is stacked upwards first, because the height
 * of the root and the frame is known only once the message has been measured. The layer serves as
 * the grid's cell source and as the frame's target, so initLayout needs a layer already held by a
 * shared_ptr, which create provides. A target that lacks the matching callback leaves the dialog
 * to hide itself.
 */
#include "ui/views/public/BuySuccessfulAlertLayer.h"

#include <algorithm>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/ColorConfig.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/pay/PayAlertParts.h"

namespace mj {
namespace {

constexpr float kTopWithTitle = 80;
constexpr float kGap = 18;
constexpr float kLeastMessageHeight = 50;
constexpr float kButtonAreaHeight = 90;
constexpr float kBottom = 24;

}  // namespace

BuySuccessfulAlertLayerPtr BuySuccessfulAlertLayer::create(const pf::Table& alertInfo,
                                                           std::shared_ptr<const GoodsData> goods) {
  auto layer = LayerBase::create<BuySuccessfulAlertLayer>(alertInfo, std::move(goods));
  layer->initLayout();
  return layer;
}

void BuySuccessfulAlertLayer::registerView() {
  AlertViewRegistry::registerView("BuySuccessfulAlertLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr {
    // Parameters that are not an object count as having no alertInfo; an alertInfo of the wrong
    // type is replaced in the constructor.
    return create(args.params.is_object() ? args.params.value("alertInfo", pf::Table::object()) : pf::Table::object(),
                  args.goods);
  });
}

BuySuccessfulAlertLayer::BuySuccessfulAlertLayer(const pf::Table& alertInfo, std::shared_ptr<const GoodsData> goods)
    : alertInfo_(alertInfo.is_object() ? alertInfo : pf::Table::object()), goods_(std::move(goods)) {
  // A row without an id falls back to the diamond purchase id.
  setId(PayAlertParts::rowNumber(alertInfo_, "id").value_or(AlertId::kDiamondBuySuccess));
  setEnableBackKeyToClose(PayAlertParts::rowFlag(alertInfo_, "enableBack"));
  setEnableOutside(PayAlertParts::rowFlag(alertInfo_, "enableOutside"));
}

void BuySuccessfulAlertLayer::initLayout() {
  // Without goods nothing is built or shown, and the frame, message and buttons stay null.
  if (!goods_) return;
  KitAtlas::addPlist(PayAlertParts::kAtlas);
  addBlockLayer(kAlertBgColor);
  const std::string title = PayAlertParts::rowText(alertInfo_, "title");
  // Built from the bottom up: buttons, items, message.
  auto content = pf::Node::create();
  // y is the lower edge of the next block. With a button, no items and a short message the height
  // comes to 24 + 90 + 50 + 80 = 244.
  float y = kBottom;
  // Either button may come back null, and the code below then leaves it out; with neither, the
  // button area takes no height.
  leftButton_ = PayAlertParts::newButton(PayAlertParts::rowText(alertInfo_, "leftBtnTitle"),
                                         PayAlertParts::rowNumber(alertInfo_, "leftBtnType"));
  rightButton_ = PayAlertParts::newButton(PayAlertParts::rowText(alertInfo_, "rightBtnTitle"),
                                          PayAlertParts::rowNumber(alertInfo_, "rightBtnType"));
  if (leftButton_) {
    leftButton_->setClickedListener([this](VKButton&, bool) { leftOnClicked(); });
    content->addChild(leftButton_, 1);
  }
  if (rightButton_) {
    rightButton_->setClickedListener([this](VKButton&, bool) { rightOnClicked(); });
    content->addChild(rightButton_, 1);
  }
  PayAlertParts::placeButtons(leftButton_, rightButton_, kWidth / 2, y);
  if (leftButton_ || rightButton_) y += kButtonAreaHeight;
  const int cells = static_cast<int>(goods_->getItemDataArr().size());
  if (cells > 0) {
    grid_ = PayAlertParts::newItemGrid(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()), cells, kGridWidth);
    grid_->setPosition(kWidth / 2 + PayAlertParts::gridLayout(cells, kGridWidth).leftMargin, y);
    content->addChild(grid_, 1);
    // Room is reserved for one cell's height however many items there are.
    y += PayAlertParts::kCellSide + kGap;
  }
  message_ = PayAlertParts::newMessage(alertInfo_, kWidth - 60);
  // A short message still gets 50 units and is centred in them; a taller one pushes the top of the
  // dialog up.
  const float messageHeight = std::max(kLeastMessageHeight, message_->getSize().height);
  message_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  message_->setPosition(kWidth / 2, y + messageHeight / 2);
  content->addChild(message_, 1);
  y += messageHeight + kTopWithTitle;

  auto root = addCentredRootNode(pf::Size(kWidth, y));
  frameNode_ = AlertFrameNode::create(pf::Table{{"title", title},
                                                {"close", PayAlertParts::rowFlag(alertInfo_, "needCloseBtn")},
                                                {"frameSize", {{"width", kWidth}, {"height", y}}}});
  // Brings the frame's close tap back to frameNodeDidClickedClose, which goes through close like
  // an outside tap.
  frameNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frameNode_, 0);
  root->addChild(content, 1);
  show();
}

pf::NodePtr BuySuccessfulAlertLayer::gridCellAtIndex(GridViewLayer&, int index) {
  const ItemDataArr& items = goods_->getItemDataArr();
  // The grid counts from 1: index 1 is items[0], and 0 or anything past the last item gives no
  // cell.
  if (index < 1 || index > static_cast<int>(items.size())) return nullptr;
  const ItemDataPtr& item = items[index - 1];
  // A null item is passed on as not being a gift, without being dereferenced here.
  return PayAlertParts::newItemCell(item, item && item->getIsGift());
}

void BuySuccessfulAlertLayer::leftOnClicked() {
  // The target may release the dialog during the callback; this reference keeps it valid until the
  // method returns.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<AlertClickedLeftTarget>()) return target->alertDidClickedLeft(*this, *leftButton_);
  hide(true);
}

void BuySuccessfulAlertLayer::rightOnClicked() {
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<AlertClickedRightTarget>()) return target->alertDidClickedRight(*this, *rightButton_);
  hide(true);
}

void BuySuccessfulAlertLayer::close(pf::Node* sender) {
  const auto keepAlive = shared_from_this();
  // Stops a second close from reaching the target while the dialog is already hiding.
  if (getHiding()) return;
  if (auto target = target_.as<AlertClickedCloseTarget>()) return target->alertDidClickedClose(*this, sender);
  hide(true);
}

void BuySuccessfulAlertLayer::blockLayerDidClicked(BlockLayer&) {
  // An outside tap needs the row's enableOutside flag and is ignored while getShowing is true.
  if (getEnableOutside() && !getShowing()) close();
}

void BuySuccessfulAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

pf::Table BuySuccessfulAlertLayer::getAlertField(const std::string& name) const {
  if (name == "alertInfo") return alertInfo_;
  // An unknown name gives a null table, distinct from the empty object held when no alertInfo was
  // supplied.
  return nullptr;
}

}  // namespace mj
