/*
 * Builds a recharge dialog from a table row, a goods and a reason, with one of three pay controls
 * at the bottom: buttons, an inline pay-type picker or a contact line. The constructor settles
 * which one, and layout then stacks the parts upwards from the bottom margin, so the height is
 * known only at the end. Button presses go to the statistics first and then to the target, through
 * a separate interface for each kind of event. Where the target lacks the interface for left,
 * right or close, the dialog hides itself.
 */
#include "ui/views/pay/QuickRechargeAlertLayer.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/models/st/STManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/VKTime.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/pay/PayAlertParts.h"
#include "ui/views/pay/PayDialogParts.h"
#include "ui/views/pay/PayTypeSelectedTarget.h"
#include "ui/views/system/SystemAlertOpeners.h"

namespace mj {
namespace {

constexpr float kBottomMargin = 28;
constexpr float kButtonAreaHeight = 76;
// A least height: a taller picker takes the room it needs, while the button and contact areas are
// fixed.
constexpr float kPickerAreaHeight = 120;
constexpr float kContactAreaHeight = 64;
constexpr float kSeparatorGap = 14;
constexpr float kGridGap = 22;
constexpr float kMinMessageHeight = 50;
constexpr float kTitleBand = 72;
constexpr float kContactFontSize = 18;
constexpr int kFrameDepth = 0;
constexpr int kContentDepth = 2;

// A text parameter with its built-in default.
std::string onlineParam(const char* key) {
  return gMgr().getOnlineParamManager()->getNormalText(key);
}

bool onlineSwitch(const char* key) { return gMgr().getOnlineParamManager()->getBoolValueWithVersionCode(key); }

}  // namespace

QuickRechargeAlertLayerPtr QuickRechargeAlertLayer::create(const AlertViewArgs& args) {
  const pf::Table& reason = pf::TableReader::field(args.params, "reason");
  // A reason that is absent, not a string or empty becomes nullopt, so the other methods only have
  // to ask whether there is one.
  auto layer = LayerBase::create<QuickRechargeAlertLayer>(
      pf::TableReader::field(args.params, "alertInfo"), args.goods,
      reason.is_string() && !reason.get<std::string>().empty() ? std::optional<std::string>(reason.get<std::string>())
                                                               : std::nullopt);
  // The constructor has already taken the id from the row; a nonzero id in the arguments replaces
  // it.
  if (args.id) layer->setId(args.id);
  layer->initLayout();
  // Must follow initLayout, because the report lists the types shown by the picker that layout
  // creates.
  layer->recordShown();
  layer->show();
  return layer;
}

void QuickRechargeAlertLayer::registerView() {
  AlertViewRegistry::registerView("QuickRechargeAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args); });
}

QuickRechargeAlertLayer::QuickRechargeAlertLayer(const pf::Table& alertInfo, std::shared_ptr<const GoodsData> goods,
                                                 std::optional<std::string> reason)
    : AlertLayerBase(alertInfo),
      alertInfo_(alertInfo.is_object() ? alertInfo : pf::Table::object()),
      goods_(std::move(goods)),
      reason_(std::move(reason)) {
  // Reads the member and not the parameter: the member is an empty object when the parameter is no
  // object, so the row helpers are always given an object.
  setId(PayAlertParts::rowNumber(alertInfo_, "id"));
  setEnableBackKeyToClose(PayAlertParts::rowFlag(alertInfo_, "enableBack"));
  setEnableOutside(PayAlertParts::rowFlag(alertInfo_, "enableOutside"));
  // Needs alertInfo_ and goods_, and must come before layout, which branches on the mode and reads
  // needCloseBtn_.
  decidePayMode();
}

// The row's buttons win over the switch and over goods that cannot be paid.
void QuickRechargeAlertLayer::decidePayMode() {
  const std::string rowLeft = PayAlertParts::rowText(alertInfo_, "leftBtnTitle");
  const std::string rowRight = PayAlertParts::rowText(alertInfo_, "rightBtnTitle");
  needCloseBtn_ = true;
  // One title is enough. A row with only a right title gets button mode with an empty left title,
  // even if the goods could be paid through the picker.
  if (!rowLeft.empty() || !rowRight.empty()) {
    payMode_ = PayMode::Buttons;
    leftTitle_ = rowLeft;
    rightTitle_ = rowRight;
    leftType_ = PayAlertParts::rowNumber(alertInfo_, "leftBtnType");
    rightType_ = PayAlertParts::rowNumber(alertInfo_, "rightBtnType");
    // Only a row with its own buttons can decide this by a flag; picker and contact mode keep the
    // close button.
    needCloseBtn_ = PayAlertParts::rowFlag(alertInfo_, "needCloseBtn");
  } else if (goods_ && !goods_->getSupportPayTypeList().empty()) {
    if (onlineSwitch(kConfigPayIsUseButtonMode)) {
      payMode_ = PayMode::Buttons;
      leftTitle_ = onlineParam(kConfigPayCancelTitle);
      rightTitle_ = onlineParam(kConfigPayConfirmTitle);
      leftType_ = kNewGreenButton;
      rightType_ = kNewYellowButton;
      // The left button serves as the way out, so the frame's close button is needed only when
      // that title is empty.
      needCloseBtn_ = leftTitle_.empty();
    } else {
      payMode_ = PayMode::Picker;
    }
  } else {
    // Reached with no goods, or with goods that list no pay type, when the row names no buttons.
    payMode_ = PayMode::Contact;
  }
}

void QuickRechargeAlertLayer::initLayout() {
  addBlockLayer(kAlertBgColor);
  KitAtlas::addPlist(PayAlertParts::kAtlas);
  // The content goes into a node of its own because the dialog's height, needed for centring, is
  // not known until everything is stacked. In button mode without icons and with a message 60
  // high, the separator lies at 28 + 76 + 14 = 118, the message starts at 132 and the height is
  // 132 + 60 + 72 = 264.
  auto root = std::make_shared<pf::Node>();
  float y = addPayArea(*root, kBottomMargin) + kSeparatorGap;
  auto separator = PayAlertParts::newSeparator(kContentWidth);
  separator->setPosition(kWidth / 2, y);
  root->addChild(separator, kContentDepth);
  y += kSeparatorGap;

  const int cells = goods_ ? static_cast<int>(goods_->getItemDataArr().size()) : 0;
  if (onlineSwitch(kConfigPayIsShowIcon)) {
    // The grid gets this layer as its target, and gridCellAtIndex supplies the cells. Passing
    // shared_from_this is one reason why layout cannot run in the constructor.
    grid_ = PayAlertParts::newItemGrid(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()), cells, kContentWidth);
    grid_->setPosition(kWidth / 2 + PayAlertParts::gridLayout(cells, kContentWidth).leftMargin, y);
    root->addChild(grid_, kContentDepth);
    y += PayAlertParts::kCellSide + kGridGap;
  }

  messageLabel_ = PayAlertParts::newMessage(alertInfo_, kContentWidth);
  // A short message still takes 50, and the label is centred in that space.
  const float messageHeight = std::max(messageLabel_->getSize().height, kMinMessageHeight);
  messageLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  messageLabel_->setPosition(kWidth / 2, y + messageHeight / 2);
  root->addChild(messageLabel_, kContentDepth);
  const float height = y + messageHeight + kTitleBand;

  setContentSize(pf::Size(kWidth, height));
  root->setContentSize(pf::Size(kWidth, height));
  auto centred = addCentredRootNode(pf::Size(kWidth, height));
  centred->addChild(root, kContentDepth);
  frameNode_ = AlertFrameNode::create(pf::Table{{"title", PayAlertParts::rowText(alertInfo_, "title")},
                                                {"close", needCloseBtn_},
                                                {"frameSize", {{"width", kWidth}, {"height", height}}}});
  frameNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  // Added last but at depth 0, so the frame is drawn behind the content at depth 2.
  centred->addChild(frameNode_, kFrameDepth);
}

// The pay control from the bottom margin up; returns its top.
float QuickRechargeAlertLayer::addPayArea(pf::Node& root, float bottom) {
  switch (payMode_) {
    case PayMode::Buttons: {
      // Either button may be null; each is tested before use, and placeButtons receives both as
      // they are.
      leftButton_ = PayAlertParts::newButton(leftTitle_, leftType_);
      rightButton_ = PayAlertParts::newButton(rightTitle_, rightType_);
      if (leftButton_) {
        // The listener holds the layer as a plain pointer, because the layer owns the button
        // through leftButton_.
        leftButton_->setClickedListener([this](VKButton&, bool) { leftOnClicked(); });
        root.addChild(leftButton_, kContentDepth);
      }
      if (rightButton_) {
        rightButton_->setClickedListener([this](VKButton&, bool) { rightOnClicked(); });
        root.addChild(rightButton_, kContentDepth);
      }
      PayAlertParts::placeButtons(leftButton_, rightButton_, kWidth / 2, bottom);
      return bottom + kButtonAreaHeight;
    }
    case PayMode::Picker:
      // The picker needs a plain string, so a missing reason is replaced by kUnknownReason.
      picker_ = std::make_shared<PayTypePicker>(goods_, reason_.value_or(kUnknownReason), kContentWidth);
      picker_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
      // Anchored at its bottom edge, so that it grows upwards from the margin and its height can
      // be added directly.
      picker_->setAnchorPoint(pf::Vec2(0.5f, 0));
      picker_->setPosition(kWidth / 2, bottom);
      root.addChild(picker_, kContentDepth);
      return bottom + std::max(picker_->getContentSize().height, kPickerAreaHeight);
    case PayMode::Contact:
      addContactLine(root, bottom);
      return bottom + kContactAreaHeight;
  }
  // No listed mode gets here; the line gives the function a result after a switch without a
  // default.
  return bottom;
}

// The contact text with the service number under it, the whole a button.
void QuickRechargeAlertLayer::addContactLine(pf::Node& root, float bottom) {
  contactButton_ = PayDialogParts::contactButton(kContactFontSize, [this] {
    recordButton("联系客服");
    // The contact dialog opens only if the alert target is an AlertRootLayer; otherwise the press
    // is just reported.
    if (auto alerts = std::dynamic_pointer_cast<AlertRootLayer>(getAlertTarget())) {
      SystemAlertOpeners(*alerts).showCallService();
    }
  });
  contactButton_->setAnchorPoint(pf::Vec2(0.5f, 0));
  contactButton_->setPosition(kWidth / 2, bottom);
  root.addChild(contactButton_, kContentDepth);
}

pf::NodePtr QuickRechargeAlertLayer::gridCellAtIndex(GridViewLayer&, int index) {
  if (!goods_) return nullptr;
  const ItemDataArr& items = goods_->getItemDataArr();
  // Indexes start at 1. With three items, 1 gives items[0] and 3 gives items[2], while 0 and 4
  // give null.
  if (index < 1 || index > static_cast<int>(items.size())) return nullptr;
  return PayAlertParts::newItemCell(items[index - 1], true);
}

std::vector<int> QuickRechargeAlertLayer::getShowPayTypeListOfPicker() const {
  // Empty in button and contact mode, where no picker is made; shownPayTypes relies on that to
  // fall back to the recommended type.
  return picker_ ? picker_->getShowPayTypeList() : std::vector<int>();
}

// The picker's shown types, or the recommended type alone.
pf::Table QuickRechargeAlertLayer::shownPayTypes() const {
  const std::vector<int> shown = getShowPayTypeListOfPicker();
  if (!shown.empty()) return PayDialogParts::idList(shown);
  pf::Table alone = pf::Table::array();
  alone.push_back(PayDialogParts::recommendedPayType(goods_.get()));
  return alone;
}

void QuickRechargeAlertLayer::recordShown() const {
  if (STManager* st = gVKSTMgr()) {
    // A missing reason is reported as kUnknownReason here, whereas recordButton passes an empty
    // value.
    st->stLEPayAlertShowed(reason_.value_or(kUnknownReason), PayDialogParts::goodsId(goods_.get()),
                           PayDialogParts::recommendedPayType(goods_.get()), shownPayTypes(),
                           PayDialogParts::firstGift(goods_.get()), nullptr);
  }
}

// Buttons report with the reason as the dialog has it: absent stays absent.
void QuickRechargeAlertLayer::recordButton(const std::string& name) const {
  if (STManager* st = gVKSTMgr()) {
    st->stLEPayAlertButtonClicked(reason_ ? pf::Table(*reason_) : pf::Table(), PayDialogParts::goodsId(goods_.get()),
                                  PayDialogParts::recommendedPayType(goods_.get()), name, shownPayTypes(),
                                  PayDialogParts::firstGift(goods_.get()), nullptr);
  }
}

void QuickRechargeAlertLayer::leftOnClicked() {
  // The target may release the dialog while handling the press; this keeps it alive to the end of
  // the method.
  const auto keepAlive = shared_from_this();
  // A press while the dialog is hiding is neither reported nor passed on.
  if (getHiding()) return;
  recordButton(leftTitle_);
  // The target's method takes a reference, so this temporary button stands in when there is no
  // left button. It lives only until this method returns, so the target must not keep its address.
  VKButton pressed;
  if (auto target = target_.as<AlertClickedLeftTarget>()) {
    target->alertDidClickedLeft(*this, leftButton_ ? *leftButton_ : pressed);
    // With a target the dialog stays open until the target hides it.
    return;
  }
  hide(true);
}

void QuickRechargeAlertLayer::rightOnClicked() {
  const auto keepAlive = shared_from_this();
  // Follows the same order as leftOnClicked: the hiding check, then the report, then the target or
  // hiding.
  if (getHiding()) return;
  recordButton(rightTitle_);
  VKButton pressed;
  if (auto target = target_.as<AlertClickedRightTarget>()) {
    target->alertDidClickedRight(*this, rightButton_ ? *rightButton_ : pressed);
    return;
  }
  hide(true);
}

void QuickRechargeAlertLayer::close(pf::Node* sender) {
  const auto keepAlive = shared_from_this();
  if (getHiding()) return;
  // Serves both the frame's close button and outside taps; as with the buttons, a target that
  // handles the event also decides about hiding.
  if (auto target = target_.as<AlertClickedCloseTarget>()) {
    target->alertDidClickedClose(*this, sender);
    return;
  }
  hide(true);
}

void QuickRechargeAlertLayer::blockLayerDidClicked(BlockLayer&) {
  // The flag comes from the row's enableOutside. Such a tap closes the dialog without being
  // reported as a button press.
  if (getEnableOutside()) close();
}

void QuickRechargeAlertLayer::frameNodeDidClickedClose(NodeBase&) {
  // Reported here and not in close(), which outside taps use as well.
  recordButton("关闭");
  close();
}

void QuickRechargeAlertLayer::payTypePickerCellDidClicked(PayTypePicker&, const PayTypeData& payType) {
  // The target receives this dialog in place of the picker. Without a suitable target nothing
  // happens and the dialog stays open.
  if (auto target = target_.as<PayTypeSelectedTarget>()) target->payTypePickerDidSelectedPayType(*this, payType);
}

pf::Table QuickRechargeAlertLayer::getAlertField(const std::string& name) const {
  // These two names are answered before the row is searched, so columns of the same name in the
  // row are hidden by them.
  if (name == "reason") return reason_ ? pf::Table(*reason_) : pf::Table();
  if (name == "alertInfo") return alertInfo_;
  return pf::TableReader::field(alertInfo_, name);
}

void QuickRechargeAlertLayer::onExitTransitionStart() {
  // The duration runs from stTime_ to the start of the exit, and is reported before the base class
  // handles that exit.
  if (STManager* st = gVKSTMgr()) st->stAlertDuration(kDurationName, VKTime::getDeviceTime() - stTime_);
  AlertLayerBase::onExitTransitionStart();
}

}  // namespace mj
