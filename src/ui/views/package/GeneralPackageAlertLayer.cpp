/*
 * Builds and runs one package offer dialog. The constructor only reads the arguments and picks
 * between buttons and the pay-type picker; create then calls initLayout, which stacks the content
 * from the bottom edge upwards and sizes the frame to fit, and finally show. Clicks go to the
 * target when it implements the matching interface, and otherwise most of them just hide the
 * dialog. Pay results and countdown answers arrive as bus messages, which are subscribed to only
 * between the end of the enter transition and the start of the exit one.
 */
#include "ui/views/package/GeneralPackageAlertLayer.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "platform/render/Sprite.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/models/pay/OrderStatus.h"
#include "services/utils/MsgManager.h"
#include "services/utils/OnlineParamManager.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/package/PackageAlertTargets.h"
#include "ui/views/package/PackageDialogSupport.h"
#include "ui/views/pay/PayAlertParts.h"
#include "ui/views/pay/PackagePayTypeSelectedTarget.h"

namespace mj {
namespace {

using pf::TableReader;

// kPickerAreaHeight is a lower bound that a taller picker may exceed, while kButtonAreaHeight is
// reserved as it stands.
constexpr float kBottomMargin = 28, kButtonAreaHeight = 76, kPickerAreaHeight = 120;
constexpr float kSeparatorGap = 14, kGridGap = 22, kMinMessageHeight = 50, kTitleBand = 72;
constexpr float kCountDownGap = 24, kCountDownFontSize = 20;
constexpr float kAvatarX = 80, kAvatarRoom = 130;
constexpr int kFrameDepth = 0, kContentDepth = 2;

std::string onlineParam(const char* key) {
  return gMgr().getOnlineParamManager()->getNormalText(key);
}

bool onlineSwitch(const char* key) { return gMgr().getOnlineParamManager()->getBoolValueWithVersionCode(key); }

}  // namespace

std::shared_ptr<GeneralPackageAlertLayer> GeneralPackageAlertLayer::create(const AlertViewArgs& args) {
  auto layer = LayerBase::create<GeneralPackageAlertLayer>(args);
  // Kept out of the constructor because initLayout calls shared_from_this, which works only once a
  // shared_ptr owns the layer.
  layer->initLayout();
  layer->show();
  return layer;
}

void GeneralPackageAlertLayer::registerView() {
  AlertViewRegistry::registerView("GeneralPackageAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args); });
}

GeneralPackageAlertLayer::GeneralPackageAlertLayer(const AlertViewArgs& args)
    : alertInfo_(TableReader::field(args.params, "alertInfo")),
      goods_(args.goods),
      reason_(TableReader::fieldOr(args.params, "reason", std::string("UNKNOWN"))),
      isAutoShow_(args.params.is_object() ? args.params.value("isAutoShow", pf::Table("UNKNOWN")) : pf::Table("UNKNOWN")) {
  // Anything but an object becomes an empty one, so the later lookups by name fall back to their
  // defaults.
  if (!alertInfo_.is_object()) alertInfo_ = pf::Table::object();
  // An id given in the arguments wins over the one inside alertInfo.
  setId(args.id ? args.id : std::optional<int>(TableReader::fieldAs<int>(alertInfo_, "id")));
  packageKind_ = goods_ ? goods_->getPackageId() : 0;
  const pf::Table& end = TableReader::field(args.params, "endTimestamp");
  // Only a positive number counts as an end; otherwise startEnd_ stays empty and initLayout does
  // not start the countdown.
  if (end.is_number() && end.get<double>() > 0) startEnd_ = static_cast<std::int64_t>(end.get<double>());
  setEnableOutside(TableReader::fieldOr(alertInfo_, "enableOutside", false));
  setEnableBackKeyToClose(TableReader::fieldOr(alertInfo_, "enableBack", false));
  // Goods without a pay type never get buttons, even with the online switch on; they take the
  // picker branch of addPayArea.
  const bool payable = goods_ && !goods_->getSupportPayTypeList().empty();
  // The titles are read afresh for every dialog.
  buttonMode_ = payable && onlineSwitch(kConfigPayIsUseButtonMode);
  if (buttonMode_) {
    leftTitle_ = onlineParam(kConfigPayCancelTitle);
    rightTitle_ = onlineParam(kConfigPayConfirmTitle);
    // The cancel button and the frame's close control stand in for each other: a cancel title
    // removes the control, an empty one keeps it. In picker mode needClose_ keeps its default of
    // true.
    needClose_ = leftTitle_.empty();
  }
  KitAtlas::addPlist(PayAlertParts::kAtlas);
}

void GeneralPackageAlertLayer::initLayout() {
  addBlockLayer();
  auto root = std::make_shared<pf::Node>();
  // From here y is the running height of the stack, and each block adds its own share. With
  // buttons the pay area ends at 28 + 76 = 104, so the separator lies at 118 and the next block
  // starts at 132.
  float y = addPayArea(*root, kBottomMargin) + kSeparatorGap;
  auto separator = PayAlertParts::newSeparator(kContentWidth);
  separator->setPosition(kWidth / 2, y);
  root->addChild(separator, kContentDepth);
  auto avatar = pf::Sprite::create(TableReader::fieldOr(alertInfo_, "avatarImg", std::string(kDefaultAvatar)));
  avatar->setAnchorPoint(pf::Vec2(0.5f, 0));
  avatar->setPosition(kAvatarX, y);
  root->addChild(avatar, kContentDepth + 1);
  y += kSeparatorGap;
  const int cells = goods_ ? static_cast<int>(goods_->getItemDataArr().size()) : 0;
  if (onlineSwitch(kConfigPayIsShowIcon)) {
    // The row keeps clear of the figure on the left.
    const float rowWidth = kContentWidth - kAvatarRoom;
    grid_ = PayAlertParts::newItemGrid(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()), cells, rowWidth);
    // Centres the row in what the avatar leaves free. The content spans 30 to 630, the avatar
    // takes 130 from the left, and the middle of 160 to 630 is 395, which is 330 + 65; the grid's
    // own left margin is added to that.
    grid_->setPosition(kWidth / 2 + kAvatarRoom / 2 + PayAlertParts::gridLayout(cells, rowWidth).leftMargin, y);
    root->addChild(grid_, kContentDepth);
    y += PayAlertParts::kCellSide + kGridGap;
  }
  message_ = PayAlertParts::newMessage(alertInfo_, kContentWidth);
  // A short message still takes 50, and the label is centred within that band.
  const float messageHeight = std::max(message_->getSize().height, kMinMessageHeight);
  message_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  message_->setPosition(kWidth / 2, y + messageHeight / 2);
  root->addChild(message_, kContentDepth);
  const std::string redLine = TableReader::fieldOr(alertInfo_, "redLine", std::string());
  if (!redLine.empty()) {
    // Laid over the start of the first line: the list price it strikes out.
    auto strike = pf::Sprite::create(redLine);
    strike->setAnchorPoint(pf::Vec2(0, 0.5f));
    // The label is centred on the dialog, so half its width to the left of the middle is where its
    // text box begins; 24 is the distance down from the top of the message band.
    strike->setPosition(kWidth / 2 - message_->getSize().width / 2, y + messageHeight - 24);
    root->addChild(strike, kContentDepth + 1);
  }
  // The height is known only now, after all blocks are stacked, which is why the centred root and
  // the frame are created last. With buttons, no item row and a one-band message it is 132 + 50 +
  // 72 = 254.
  const float height = y + messageHeight + kTitleBand;
  root->setContentSize(pf::Size(kWidth, height));
  auto centred = addCentredRootNode(pf::Size(kWidth, height));
  centred->addChild(root, kContentDepth);
  frame_ = std::make_shared<PackageAlertFrameNode>(
      pf::Table{{"titleImage", TableReader::fieldOr(alertInfo_, "titleImg", std::string(kDefaultTitle))},
                {"showCloseNode", needClose_},
                {"containerSize", {{"width", kWidth}, {"height", height}}}});
  frame_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  centred->addChild(frame_, kFrameDepth);
  auto line = pf::Label::createWithSystemFont("", "", kCountDownFontSize);
  line->setTextColor(pf::Color4B(255, 240, 200, 255));
  // A negative y puts the line below the frame's bottom edge, outside the height computed above.
  line->setPosition(kWidth / 2, -kCountDownGap);
  centred->addChild(line, kContentDepth);
  countDown_.attach(line);
  if (startEnd_) countDown_.start(*startEnd_);
  // Has to follow addPayArea: shownPayTypes reads picker_, and before the picker exists it would
  // pass on an empty list.
  PackageDialogSupport::recordShowed(reason_, goods_.get(), shownPayTypes(), isAutoShow_);
}

// Adds either the buttons or the picker at the given bottom and returns the top edge of the area,
// from which the caller goes on stacking. Exactly one of the two modes creates its nodes, so
// picker_ stays null in button mode and both buttons stay null in picker mode.
float GeneralPackageAlertLayer::addPayArea(pf::Node& root, float bottom) {
  if (buttonMode_) {
    leftButton_ = leftTitle_.empty() ? nullptr : PayAlertParts::newButton(leftTitle_, kNewGreenButton);
    rightButton_ = rightTitle_.empty() ? nullptr : PayAlertParts::newButton(rightTitle_, kNewYellowButton);
    if (leftButton_) {
      leftButton_->setClickedListener([this](VKButton& button, bool) { leftOnClicked(button); });
      root.addChild(leftButton_, kContentDepth);
    }
    if (rightButton_) {
      rightButton_->setClickedListener([this](VKButton& button, bool) { rightOnClicked(button); });
      root.addChild(rightButton_, kContentDepth);
    }
    PayAlertParts::placeButtons(leftButton_, rightButton_, kWidth / 2, bottom);
    return bottom + kButtonAreaHeight;
  }
  // Without a usable pay type the picker shows the contact line.
  picker_ = std::make_shared<PayTypePicker>(goods_, reason_, kContentWidth);
  picker_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  picker_->setAnchorPoint(pf::Vec2(0.5f, 0));
  picker_->setPosition(kWidth / 2, bottom);
  root.addChild(picker_, kContentDepth);
  return bottom + std::max(picker_->getContentSize().height, kPickerAreaHeight);
}

std::vector<int> GeneralPackageAlertLayer::getShowPayTypeListOfPicker() const {
  return picker_ ? picker_->getShowPayTypeList() : std::vector<int>();
}

pf::Table GeneralPackageAlertLayer::shownPayTypes() const {
  return PackageDialogSupport::shownPayTypes(goods_.get(), getShowPayTypeListOfPicker());
}

// The index counts from 1: with three items 1 to 3 give cells, while 0 and 4 give null, as does a
// dialog without goods.
pf::NodePtr GeneralPackageAlertLayer::gridCellAtIndex(GridViewLayer&, int index) {
  if (!goods_) return nullptr;
  const ItemDataArr& items = goods_->getItemDataArr();
  if (index < 1 || index > static_cast<int>(items.size())) return nullptr;
  const ItemDataPtr& item = items[index - 1];
  auto cell = PayAlertParts::newItemCell(item, item->getIsGift());
  auto button = ButtonHelper::createScaleButton(cell, PackageDialogSupport::kPressedScale, cell->getContentSize(), false);
  // The pointer is captured by copy, since item is only a reference into the goods' array and the
  // listener runs long after this call has returned.
  button->setClickedListener([item](VKButton& pressed, bool) { PackageDialogSupport::openItemDetail(item, pressed); });
  return button;
}

void GeneralPackageAlertLayer::frameNodeDidClickedClose(NodeBase&) {
  // Holds the layer through the whole handler: a message listener or hide may let go of the last
  // other reference, and packageKind_ is still read afterwards.
  const auto keepAlive = shared_from_this();
  sendMsg(EVENT_PACKAGE_ALERT_CLOSED, BusPayload(pf::Table{{"pid", packageKind_}}));
  PackageDialogSupport::recordButton(reason_, goods_.get(), "关闭", shownPayTypes());
  hide(true);
  // Only this kind goes on to leave the table, and only if the current screen implements
  // PackageTableExitTarget; on other screens the cast gives null and the dialog just closes.
  if (packageKind_ != PackageIdConfig::kPoChan) return;
  const auto screen = app() ? app()->getScreen() : nullptr;
  if (auto table = std::dynamic_pointer_cast<PackageTableExitTarget>(screen)) table->exitScene();
}

// A target that handles the left click takes over completely, so the dialog then stays up until
// the target closes it.
void GeneralPackageAlertLayer::leftOnClicked(VKButton& button) {
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<AlertClickedLeftTarget>()) return target->alertDidClickedLeft(*this, button);
  hide(true);
}

void GeneralPackageAlertLayer::rightOnClicked(VKButton& button) {
  const auto keepAlive = shared_from_this();
  // Recorded before the target is asked, so the click is logged whichever way it is handled.
  PackageDialogSupport::recordButton(reason_, goods_.get(), rightTitle_, shownPayTypes());
  if (auto target = target_.as<AlertClickedRightTarget>()) return target->alertDidClickedRight(*this, button);
  hide(true);
}

// Does not hide the dialog; that happens in handlePayResult once the order is paid.
void GeneralPackageAlertLayer::payTypePickerCellDidClicked(PayTypePicker&, const PayTypeData& payType) {
  if (auto target = target_.as<PackagePayTypeSelectedTarget>()) target->packagePayTypePickerDidSelectedPayType(*this, payType);
}

void GeneralPackageAlertLayer::close(pf::Node* sender) {
  const auto keepAlive = shared_from_this();
  // A further close while the dialog is already hiding is ignored, so the target is not told
  // again. Unlike the frame's close control, this path neither records a button nor sends
  // EVENT_PACKAGE_ALERT_CLOSED.
  if (getHiding()) return;
  if (auto target = target_.as<AlertClickedCloseTarget>()) return target->alertDidClickedClose(*this, sender);
  hide(true);
}

// The three names below are answered from the layer's own state and take precedence over keys of
// the same name in alertInfo_.
pf::Table GeneralPackageAlertLayer::getAlertField(const std::string& name) const {
  if (name == "packageTimeUp") return getPackageTimeUp();
  if (name == "reason") return reason_;
  if (name == "alertInfo") return alertInfo_;
  return TableReader::field(alertInfo_, name);
}

void GeneralPackageAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // Both callbacks hold a bare this, so they rely on onExitTransitionStart to unregister them
  // before the layer goes away.
  regMsg(this, [this](const std::string&, const BusPayload& event) { handlePayResult(event); },
         EVENT_GENERAL_PACKAGE_PAY_RESULT);
  regMsg(this, [this](const std::string&, const BusPayload& event) { countDown_.onTriggerAnswer(event, packageKind_); },
         EVENT_RESPONSE_COMMON_GET_TRIGGER);
}

void GeneralPackageAlertLayer::onExitTransitionStart() {
  AlertLayerBase::onExitTransitionStart();
  unregAllMsg(this);
}

void GeneralPackageAlertLayer::handlePayResult(const BusPayload& event) {
  // A missing status reads as -1. Any status other than kPaySucceeded leaves the offer open.
  if (TableReader::fieldOr(event.data, "status", -1) == OrderStatus::kPaySucceeded) hide(true);
}

}  // namespace mj
