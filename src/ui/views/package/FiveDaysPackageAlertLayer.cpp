/*
 * Shows a pack offer as a dialog and reports the player's choice to the target. create checks its
 * input, constructs the layer, lays it out and shows it; the bus handlers are registered once the
 * enter transition has finished and dropped when the exit begins. Clicks and closing go to the
 * target if it implements the matching interface, otherwise the layer hides itself. The right
 * button is disabled by its own click and comes back through the payment messages, so its enabled
 * state tells whether a purchase is pending.
 */
#include "ui/views/package/FiveDaysPackageAlertLayer.h"

#include "platform/base/TableReader.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Layout.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/models/pay/OrderStatus.h"
#include "services/utils/ImageUrlFunctions.h"
#include "services/utils/MsgManager.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/package/PackageDialogSupport.h"
#include "ui/views/package/PackageNormalAlertBase.h"

namespace mj {
namespace {

using pf::TableReader;

constexpr const char* kPlists[] = {"res/texture/package_event.plist", "res/texture/fonts_jb_num.plist"};
constexpr float kItemScale = 0.7f;
// Four places in the lower row, three above, in list order.
const pf::Vec2 kPlaces[FiveDaysPackageAlertLayer::kItemPlaces] = {
    {250, 200}, {350, 200}, {450, 200}, {550, 200}, {300, 280}, {400, 280}, {500, 280}};
const pf::Vec2 kGoldPos(400, 370);
const pf::Vec2 kCountDownPos(380, 40);
constexpr float kButtonY = 95, kButtonGap = 130;
constexpr float kCountDownFontSize = 20;

}  // namespace

std::shared_ptr<FiveDaysPackageAlertLayer> FiveDaysPackageAlertLayer::create(const AlertViewArgs& args) {
  // Later code dereferences goods_ without checking it, in the layout and in the cancel handler,
  // so a layer without goods must not come into being.
  if (!args.goods || !TableReader::field(args.params, "alertInfo").is_object()) return nullptr;
  auto layer = LayerBase::create<FiveDaysPackageAlertLayer>(args);
  layer->initLayout();
  layer->show();
  return layer;
}

void FiveDaysPackageAlertLayer::registerView() {
  AlertViewRegistry::registerView("FiveDaysPackageAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args); });
}

FiveDaysPackageAlertLayer::FiveDaysPackageAlertLayer(const AlertViewArgs& args)
    : alertInfo_(TableReader::field(args.params, "alertInfo")),
      goods_(args.goods),
      reason_(TableReader::fieldOr(args.params, "reason", std::string())),
      isAutoShow_(TableReader::fieldOr(args.params, "isAutoShow", false)) {
  // An id passed by the caller wins over the one in the alert row.
  setId(args.id ? args.id : std::optional<int>(TableReader::fieldAs<int>(alertInfo_, "id")));
  // A missing, non-numeric, zero or negative end leaves startEnd_ empty, and initLayout then does
  // not start the countdown.
  const pf::Table& end = TableReader::field(args.params, "endTimestamp");
  // The start-up chain opens it without an end: the trigger answer brings one.
  if (end.is_number() && end.get<double>() > 0) startEnd_ = static_cast<std::int64_t>(end.get<double>());
  for (const char* plist : kPlists) KitAtlas::addPlist(plist);
}

// The live and opening values are answered first, so a column of the same name in the alert row
// cannot hide them. Names not listed here are looked up in the row.
pf::Table FiveDaysPackageAlertLayer::getAlertField(const std::string& name) const {
  if (name == "packageTimeUp") return getPackageTimeUp();
  if (name == "reason") return reason_;
  if (name == "alertInfo") return alertInfo_;
  return TableReader::field(alertInfo_, name);
}

void FiveDaysPackageAlertLayer::initLayout() {
  auto root = PackageDialogSupport::addOfferShell(*this, alertInfo_, pf::Size(kWidth, kHeight));
  const std::string picture = TableReader::fieldOr(alertInfo_, "contentImg", std::string(kDefaultPicture));
  picture_ = std::make_shared<NetImage>(NetImageUrl(picture), "#" + picture);
  picture_->setContentSize(pf::Size(kWidth, kHeight));
  picture_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  picture_->setPosition(kWidth / 2, kHeight / 2);
  root->addChild(picture_);
  goldLabel_ = RichLabel::create({{"charSpace", -4}, {"valign", "底部对齐"}});
  goldLabel_->setString(PackageNormalAlertBase::goldMarkup(goods_->getGainGoldCount(false)));
  goldLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  goldLabel_->setPosition(kGoldPos);
  root->addChild(goldLabel_, 1);
  addItems(*root);
  auto line = pf::Label::createWithSystemFont("", "", kCountDownFontSize);
  line->setTextColor(pf::Color4B(255, 240, 200, 255));
  line->setPosition(kCountDownPos);
  root->addChild(line, 1);
  countDown_.attach(line);
  addButtons(*root);
  // Without a known end the line stays unstarted here and waits for the trigger answer handled in
  // onEnterTransitionFinish.
  if (startEnd_) countDown_.start(*startEnd_);
  PackageDialogSupport::recordShowed(reason_, goods_.get(), PackageDialogSupport::shownPayTypes(goods_.get()),
                                     isAutoShow_);
}

void FiveDaysPackageAlertLayer::addItems(pf::Node& root) {
  const ItemDataArr& gifts = goods_->getGiftItemDataArr();
  // The first gift is the gold drawn above; the places hold the next seven.
  for (std::size_t i = 1; i < gifts.size() && i <= static_cast<std::size_t>(kItemPlaces); ++i) {
    auto button = PackageDialogSupport::itemButton(gifts[i], kItemScale);
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    // Gift 1 takes place 0 at (250, 200) and gift 7 takes place 6 at (500, 280). A list of ten
    // gifts leaves indices 8 and 9 undrawn, and a list with none or one adds no button, since the
    // loop starts at 1.
    button->setPosition(kPlaces[i - 1]);
    root.addChild(button, 1);
    itemButtons_.push_back(button);
  }
}

void FiveDaysPackageAlertLayer::addButtons(pf::Node& root) {
  // Builds one button from its title and type columns. An empty title means that the row does not
  // want this button, and the result is null, as it is when the helper makes none; the code after
  // it must therefore cope with either button missing.
  const auto make = [this, &root](const char* titleKey, const char* typeKey, auto handler) -> VKButtonPtr {
    const std::string title = TableReader::fieldOr(alertInfo_, titleKey, std::string());
    if (title.empty()) return nullptr;
    auto button = ButtonHelper::createButtonWithType(TableReader::fieldOr(alertInfo_, typeKey, 0), title);
    if (!button) return nullptr;
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setClickedListener([this, handler](VKButton& pressed, bool) { (this->*handler)(pressed); });
    root.addChild(button, 2);
    return button;
  };
  leftButton_ = make("leftBtnTitle", "leftBtnType", &FiveDaysPackageAlertLayer::leftOnClicked);
  rightButton_ = make("rightBtnTitle", "rightBtnType", &FiveDaysPackageAlertLayer::rightOnClicked);
  // Two buttons stand 130 to each side of the middle, at x 250 and 510; a single one moves to the
  // middle at 380. The positions are set only here because they depend on both results.
  const bool both = leftButton_ && rightButton_;
  if (leftButton_) leftButton_->setPosition(kWidth / 2 - (both ? kButtonGap : 0), kButtonY);
  if (rightButton_) rightButton_->setPosition(kWidth / 2 + (both ? kButtonGap : 0), kButtonY);
}

void FiveDaysPackageAlertLayer::leftOnClicked(VKButton& button) {
  // The target or hide may drop the last outside reference to the layer, so this one keeps it
  // alive until the handler returns.
  const auto keepAlive = shared_from_this();
  // Sent on each refusal, before the target is asked and whether or not there is one.
  sendMsg(EVENT_PACKAGE_ALERT_CLOSED, BusPayload(pf::Table{{"pid", PackageIdConfig::kWuTianLiBao}}));
  PackageDialogSupport::recordButton(reason_, goods_.get(), TableReader::fieldOr(alertInfo_, "leftBtnTitle", std::string()),
                                     PackageDialogSupport::shownPayTypes(goods_.get()));
  if (auto target = std::dynamic_pointer_cast<AlertClickedLeftTarget>(getTarget())) {
    target->alertDidClickedLeft(*this, button);
  } else {
    hide(true);
  }
}

void FiveDaysPackageAlertLayer::rightOnClicked(VKButton& button) {
  const auto keepAlive = shared_from_this();
  PackageDialogSupport::recordButton(reason_, goods_.get(), TableReader::fieldOr(alertInfo_, "rightBtnTitle", std::string()),
                                     PackageDialogSupport::shownPayTypes(goods_.get()));
  // Disabled before the target is called, so a second tap cannot order twice. The order matters
  // too: if the target's work brings the button back at once, through a cancel for instance,
  // disabling it afterwards would undo that.
  button.setEnabled(false);
  if (auto target = std::dynamic_pointer_cast<AlertClickedRightTarget>(getTarget())) {
    target->alertDidClickedRight(*this, button);
  } else {
    hide(true);
  }
}

// The target decides whether closing is allowed; the layer hides by itself only when no target
// takes close requests.
void FiveDaysPackageAlertLayer::close(pf::Node* sender) {
  const auto keepAlive = shared_from_this();
  if (auto target = std::dynamic_pointer_cast<AlertClickedCloseTarget>(getTarget())) {
    target->alertDidClickedClose(*this, sender);
  } else {
    hide(true);
  }
}

void FiveDaysPackageAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // The handlers capture the bare layer pointer, so they rely on onExitTransitionStart to
  // unregister them before the layer goes away.
  regMsg(this, [this](const std::string&, const BusPayload& event) {
    countDown_.onTriggerAnswer(event, PackageIdConfig::kWuTianLiBao);
  }, EVENT_RESPONSE_COMMON_GET_TRIGGER);
  regMsg(this, [this](const std::string&, const BusPayload& event) { handleDidCancelPay(event); }, "didCancelPay");
  regMsg(this, [this](const std::string&, const BusPayload& event) { handlePayResult(event); },
         EVENT_FIVE_DAYS_PACKAGE_PAY_RESULT);
}

void FiveDaysPackageAlertLayer::onExitTransitionStart() {
  AlertLayerBase::onExitTransitionStart();
  unregAllMsg(this);
}

void FiveDaysPackageAlertLayer::handleDidCancelPay(const BusPayload& event) {
  const auto* cancelled = event.getObject<std::shared_ptr<const GoodsData>>();
  // Guards against a payload of another type, a payload holding a null pointer and a layout
  // without a right button.
  if (!cancelled || !*cancelled || !rightButton_) return;
  // Goods are compared by id and not by pointer, because the cancel may carry another copy of the
  // same record. A cancel of different goods leaves the button waiting.
  if ((*cancelled)->getId() == goods_->getId()) rightButton_->setEnabled(true);
}

void FiveDaysPackageAlertLayer::handlePayResult(const BusPayload& event) {
  const pf::Table& status = TableReader::field(TableReader::field(event.data, "data"), "status");
  // A message without a numeric data.status changes nothing, so the button keeps waiting for a
  // later one.
  if (!status.is_number()) return;
  using namespace OrderStatus;
  switch (status.get<int>()) {
    case kPaySucceeded:
      hide(true);
      break;
    case kPayFailed:
    case kSubmitOrderFailed:
    case kSubmitOrderUnkown:
      // The order has ended without payment, so the player may try again in the same dialog.
      if (rightButton_) rightButton_->setEnabled(true);
      break;
    // Other statuses do not settle the order: the dialog stays open and the button stays as it
    // was.
    default:
      break;
  }
}

}  // namespace mj
