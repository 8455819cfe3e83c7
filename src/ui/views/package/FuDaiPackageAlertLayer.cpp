/*
 * Runs the draw dialog for two kinds of package, with a Kind record supplying the ids, events and
 * target methods that differ. A click goes out to the target, and the server's answer comes back
 * as a bus event into handleOpen. From there one kind shows the draw at once through openFudai,
 * while the other parks it in pendingDraw_ and shows it in revealBaoXiang when the opening
 * animation calls back. Both paths end in setNumberNode for the figure and takeDraw for the goods
 * and the next price. goods_, diamond_ and the buttons' visible and enabled states are what the
 * steps share.
 */
#include "ui/views/package/FuDaiPackageAlertLayer.h"

#include "ui/views/package/PackageDialogSupport.h"

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/utils/MsgManager.h"
#include "services/utils/TextFunctions.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/package/PackageAlertTargets.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/package/PackagePayHandling.h"
#include "ui/views/package/PackageDialogAnswers.h"
#include "platform/base/TableReader.h"
#include "platform/engine/ActionInterval.h"
#include "platform/ui/Layout.h"

namespace mj {
namespace {

using pf::TableReader;

constexpr const char* kPlists[] = {"res/texture/package_public.plist", "res/texture/package_fd.plist",
                                   "res/texture/fonts_fd_num.plist"};
// The frame covers the picture and content, the chest's opening covers the frame, and the buttons
// stay above them all, so a running opening does not hide them.
constexpr int kPictureZ = 0, kContentZ = 1, kFrameZ = 2, kOpeningZ = 3, kButtonZ = 4;
constexpr float kWan = 10000;
const pf::Vec2 kPicturePos(400, 300);
const pf::Vec2 kAnimPos(220, 230);
const pf::Vec2 kDescPos(400, 150);
const pf::Vec2 kTipPos(580, 420);
const pf::Size kNumberSize(300, 200);
// The digits stand on the figure's mid-height: this puts their middle on the open tip's line, in
// the room the tip leaves for them.
const pf::Vec2 kNumberPos(580, 378);
constexpr float kButtonY = 70, kLeftX = 250, kRightX = 550, kCentreX = 400;

std::string buyTitle(const pf::Table& info) {
  return "<div fontSize=26>   " + numberText(TableReader::fieldOr(info, "price", 0.0)) + "元\n" +
         TableReader::fieldOr(info, "rightButtonTitle2", std::string()) + "</div>";
}

// The gold among the drawn items.
long long drawnGold(const pf::Table& items) {
  long long gold = 0;
  // Gold entries are summed, so a draw listing 10000 and 15000 gives 25000, shown as 2.5 after the
  // division by kWan. Items that are not an array give 0.
  for (std::size_t i = 0; items.is_array() && i < items.size(); ++i) {
    if (TableReader::fieldOr(items[i], "id", 0) == ItemId::kGold) gold += TableReader::fieldOr(items[i], "count", 0LL);
  }
  return gold;
}

// A row without the image name gets an empty sprite instead of null, so the opening steps can
// switch both tips without checking them.
pf::SpritePtr tip(const pf::Table& info, const char* key, bool visible) {
  const std::string name = TableReader::fieldOr(info, key, std::string());
  auto image = name.empty() ? pf::Sprite::create() : pf::Sprite::create("#" + name);
  image->setPosition(kTipPos);
  image->setVisible(visible);
  return image;
}

}  // namespace

// The four member pointers follow the order open, openAgain, buy, close of Kind. They share one
// signature, so the compiler would not notice two of them being swapped.
const FuDaiPackageAlertLayer::Kind FuDaiPackageAlertLayer::kFuDai = {
    "FuDaiPackageAlertLayer",
    PackageIdConfig::kXingYunFuDai,
    EVENT_RESPONSE_FU_DAI_PACKAGE_OPEN,
    EVENT_RESPONSE_FU_DAI_PACKAGE_OPEN_AGAIN,
    EVENT_FU_DAI_PACKAGE_PAY_RESULT,
    &PackageAlertTarget::fuDaiOnOpenClicked,
    &PackageAlertTarget::fuDaiOnOpenAgainClicked,
    &PackageAlertTarget::fuDaiOnGetPackageClicked,
    &PackageAlertTarget::fuDaiFrameNodeDidClickedClose,
    nullptr,
    false};

// The chest has no dialog number of its own: it shares the bag's.
const FuDaiPackageAlertLayer::Kind FuDaiPackageAlertLayer::kHongFuBaoXiang = {
    "HongFuBaoXiangPackageAlertLayer",
    PackageIdConfig::kHongFuBaoXiang,
    EVENT_RESPONSE_HONG_FU_BAO_XIANG_PACKAGE_OPEN,
    EVENT_RESPONSE_HONG_FU_BAO_XIANG_PACKAGE_OPEN_AGAIN,
    EVENT_HONG_FU_BAO_XIANG_PACKAGE_PAY_RESULT,
    &PackageAlertTarget::hongFuBaoXiangOnOpenClicked,
    &PackageAlertTarget::hongFuBaoXiangOnOpenAgainClicked,
    &PackageAlertTarget::hongFuBaoXiangOnGetPackageClicked,
    &PackageAlertTarget::hongFuBaoXiangFrameNodeDidClickedClose,
    "res/texture/package_hfbx.plist",
    true};

std::shared_ptr<FuDaiPackageAlertLayer> FuDaiPackageAlertLayer::create(const Kind& kind, const AlertViewArgs& args) {
  auto layer = LayerBase::create<FuDaiPackageAlertLayer>(kind, args);
  // The layout needs shared_from_this for the frame's target, which works only once a shared
  // pointer owns the layer; it therefore cannot move into the constructor.
  layer->initLayout();
  return layer;
}

void FuDaiPackageAlertLayer::registerViews() {
  // The lambda keeps the Kind's address and each layer keeps a reference to it, which holds
  // because both records are static. A Kind built on the stack would dangle.
  for (const Kind* kind : {&kFuDai, &kHongFuBaoXiang}) {
    AlertViewRegistry::registerView(
        kind->viewName, [kind](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(*kind, args); });
  }
}

FuDaiPackageAlertLayer::FuDaiPackageAlertLayer(const Kind& kind, const AlertViewArgs& args)
    : kind_(kind), alertInfo_(TableReader::field(args.params, "alertInfo")) {
  setId(AlertId::kFuDaiPackageALertLayer);
  // A missing row becomes an empty object, so the later reads fall back to their defaults.
  if (!alertInfo_.is_object()) alertInfo_ = pf::Table::object();
  if (args.goods) {
    // The package id is written into a copy, which leaves the caller's goods unchanged. Without
    // goods in the arguments goods_ stays null until a draw brings some.
    auto own = std::make_shared<GoodsData>(*args.goods);
    own->setPackageId(kind_.packageId);
    goods_ = own;
  }
  diamond_ = TableReader::fieldOr(alertInfo_, "diamondInit", 0LL);
  for (const char* plist : kPlists) KitAtlas::addPlist(plist);
  if (kind_.ownPlist) KitAtlas::addPlist(kind_.ownPlist);
}

std::vector<std::string> FuDaiPackageAlertLayer::digitImages(double value) {
  std::vector<std::string> images;
  // One frame per character of the text: "2.5" gives three names, for 2, the point and 5, so the
  // atlas needs a frame for the point as well.
  for (char c : numberText(value)) images.push_back(std::string(kDigitPrefix) + c + ".png");
  return images;
}

std::string FuDaiPackageAlertLayer::openAgainTitle(long long diamond, const std::string& title) {
  return "<div fontSize=26>  <img src='res/image/icon/icon_middle_diamond.png' scale=0.5 />" + std::to_string(diamond) +
         "\n" + title + "</div>";
}

pf::Table FuDaiPackageAlertLayer::getAlertField(const std::string& name) const {
  if (name == "alertInfo") return alertInfo_;
  // This is the price for opening again, first from diamondInit and then from the latest draw
  // taken in.
  if (name == "diamond") return diamond_;
  return nullptr;
}

void FuDaiPackageAlertLayer::initLayout() {
  auto root = PackageDialogSupport::addOfferShell(*this, alertInfo_, pf::Size(kWidth, kHeight), kPictureZ);
  const std::string picture = TableReader::fieldOr(alertInfo_, "contentImageName", std::string());
  if (!picture.empty()) {
    auto image = pf::Sprite::create("res/image/package/" + picture);
    image->setPosition(kPicturePos);
    root->addChild(image, kPictureZ);
  }
  addAnimations(*root);
  auto desc = pf::Label::createWithSystemFont(TableReader::fieldOr(alertInfo_, "desc", std::string()), "", 28);
  desc->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  desc->setPosition(kDescPos);
  root->addChild(desc, kContentZ);
  closeTip_ = tip(alertInfo_, "closeTipImageName", true);
  openTip_ = tip(alertInfo_, "openTipImageName", false);
  root->addChild(closeTip_, kContentZ);
  root->addChild(openTip_, kContentZ);
  frame_ = PackageNormalFrame::create({{"titleFile", TableReader::fieldOr(alertInfo_, "titleImageName", std::string())},
                                       {"showCloseNode", TableReader::fieldOr(alertInfo_, "needCloseBtn", false)}});
  frame_->setTarget(std::dynamic_pointer_cast<FuDaiPackageAlertLayer>(shared_from_this()));
  root->addChild(frame_, kFrameZ);
  // addAnimations creates this one without adding it, so that it can join here above the frame.
  // For the bag it is null.
  if (openAnim_) root->addChild(openAnim_, kOpeningZ);
  // The buttons of both states are built now and later only switched: the open button starts alone
  // in the centre, while the other two wait hidden at the left and right.
  openBtn_ = addButton("buttonId1", 3, TableReader::fieldOr(alertInfo_, "buttonTitle1", std::string()),
                       kCentreX, true);
  openAgainBtn_ = addButton("leftButtonId2", 1,
                            openAgainTitle(diamond_, TableReader::fieldOr(alertInfo_, "leftButtonTitle2", std::string())),
                            kLeftX, false);
  getPackageBtn_ = addButton("rightButtonId2", 3, buyTitle(alertInfo_), kRightX, false);
  if (openBtn_) openBtn_->setClickedListener([this](VKButton& b, bool) { onOpenClicked(b); });
  if (openAgainBtn_) openAgainBtn_->setClickedListener([this](VKButton& b, bool) { onOpenAgainClicked(b); });
  if (getPackageBtn_) getPackageBtn_->setClickedListener([this](VKButton& b, bool) { onGetPackageClicked(b); });
}

void FuDaiPackageAlertLayer::addAnimations(pf::Node& root) {
  if (!kind_.revealsAtOpeningEvent) {
    anim_ = std::make_shared<FudaiAnim>();
    anim_->setPosition(kAnimPos);
    root.addChild(anim_, kContentZ);
    return;
  }
  closeAnim_ = std::make_shared<HongFuBaoXiangCloseAnim>();
  closeAnim_->setPosition(kAnimPos);
  root.addChild(closeAnim_, kContentZ);
  // Drawn above the frame (added after it); the lid's flight starts the reveal.
  openAnim_ = std::make_shared<HongFuBaoXiangOpenAnim>();
  openAnim_->setPosition(kAnimPos);
  openAnim_->setStartOpenCallback([this] { revealBaoXiang(); });
}

VKButtonPtr FuDaiPackageAlertLayer::addButton(const char* styleKey, int defaultStyle,
                                              const std::string& title, float x, bool visible) {
  auto button = ButtonHelper::createButtonWithType(TableReader::fieldOr(alertInfo_, styleKey, defaultStyle), title);
  // No button for this style: the member stays null, which is why its users check it first.
  if (!button) return nullptr;
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setPosition(x, kButtonY);
  button->setVisible(visible);
  getRootNode()->addChild(button, kButtonZ);
  return button;
}

void FuDaiPackageAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // Both events share one handler, and the flag tells a first draw from a repeated one. The names
  // come from the Kind, so each kind listens for its own answers.
  regMsg(this, [this](const std::string&, const BusPayload& e) { handleOpen(e, false); }, kind_.openEvent);
  regMsg(this, [this](const std::string&, const BusPayload& e) { handleOpen(e, true); }, kind_.openAgainEvent);
  regMsg(this, [this](const std::string&, const BusPayload& e) {
    PackagePayHandling::didCancelPay(e, goods_.get(), getPackageBtn_.get());
  }, "didCancelPay");
  regMsg(this, [this](const std::string&, const BusPayload& e) {
    PackagePayHandling::payResult(e, *this, getPackageBtn_.get());
  }, kind_.payResultEvent);
}

void FuDaiPackageAlertLayer::onExitTransitionStart() {
  AlertLayerBase::onExitTransitionStart();
  unregAllMsg(this);
}

PackageAlertTarget* FuDaiPackageAlertLayer::packageComponent() const {
  const auto host = target_.as<PackageAlertHost>();
  // Null when the target is no package host or the host has no alerts object; the click handlers
  // then do nothing more, and the frame close falls back to hiding.
  return host ? host->getPackageAlerts() : nullptr;
}

void FuDaiPackageAlertLayer::onOpenClicked(VKButton& button) {
  const auto keepAlive = shared_from_this();
  // Stops a second request while the first is on its way. A successful answer hides this button,
  // so it is not enabled again here.
  button.setEnabled(false);
  // A target that answers the dialog directly takes precedence; only without one does the click go
  // through the host's component and the Kind's member pointer. The brackets around the member
  // pointer expression are needed because the call would otherwise bind first.
  if (auto answers = target_.as<PackageDialogAnswers>()) {
    return isChest() ? answers->hongFuBaoXiangOnOpenClicked(*this, &button) : answers->fuDaiOnOpenClicked(*this, &button);
  }
  if (auto* component = packageComponent()) (component->*kind_.open)(*this, &button);
}

void FuDaiPackageAlertLayer::onOpenAgainClicked(VKButton& button) {
  const auto keepAlive = shared_from_this();
  if (auto answers = target_.as<PackageDialogAnswers>()) {
    return isChest() ? answers->hongFuBaoXiangOnOpenAgainClicked(*this, &button)
                     : answers->fuDaiOnOpenAgainClicked(*this, &button);
  }
  if (auto* component = packageComponent()) (component->*kind_.openAgain)(*this, &button);
}

void FuDaiPackageAlertLayer::onGetPackageClicked(VKButton& button) {
  const auto keepAlive = shared_from_this();
  button.setEnabled(false);
  // Buying goes to the component alone; PackageDialogAnswers is not asked here as it is for the
  // other clicks.
  if (auto* component = packageComponent()) (component->*kind_.buy)(*this, &button);
}

void FuDaiPackageAlertLayer::frameNodeDidClickedClose(NodeBase&) {
  const auto keepAlive = shared_from_this();
  // Tries the direct answers, then the component, and hides the dialog itself only when neither
  // exists.
  if (auto answers = target_.as<PackageDialogAnswers>()) {
    return isChest() ? answers->hongFuBaoXiangFrameNodeDidClickedClose(*this, nullptr)
                     : answers->fuDaiFrameNodeDidClickedClose(*this, nullptr);
  }
  if (auto* component = packageComponent()) return (component->*kind_.close)(*this, nullptr);
  hide(true);
}

void FuDaiPackageAlertLayer::handleOpen(const BusPayload& event, bool again) {
  const pf::Table& data = TableReader::field(event.data, "data");
  // A missing code reads as 0 and is refused like an error, so the dialog keeps its last draw and
  // price.
  if (TableReader::fieldOr(event.data, "code", 0) != 200 || !data.is_object()) return;
  if (kind_.revealsAtOpeningEvent) return openBaoXiang(data);
  // On a repeated draw the bag is still open from the last one, so it is closed before openFudai
  // opens it again. The chest has returned above and makes no use of the flag.
  if (again && anim_) anim_->playCloseAnim();
  openFudai(data);
}

void FuDaiPackageAlertLayer::openFudai(const pf::Table& data) {
  // With 25000 gold among the items the figure is 2.5.
  setNumberNode(static_cast<double>(drawnGold(TableReader::field(data, "items"))) / kWan);
  playOpenFudaiAnim();
  takeDraw(data);
}

void FuDaiPackageAlertLayer::playOpenFudaiAnim() {
  if (openBtn_) openBtn_->setVisible(false);
  if (openAgainBtn_) openAgainBtn_->setVisible(true);
  if (getPackageBtn_) getPackageBtn_->setVisible(true);
  closeTip_->setVisible(false);
  openTip_->setVisible(true);
  if (anim_) anim_->playOpenAnim();
}

void FuDaiPackageAlertLayer::openBaoXiang(const pf::Table& data) {
  // Stored before the animation starts, because the reveal reads it from the animation's callback
  // and would find nothing if it came first.
  pendingDraw_ = data;
  playOpenBaoXiangAnim();
}

void FuDaiPackageAlertLayer::playOpenBaoXiangAnim(std::function<void()> done) {
  // Called without done, this clears any earlier callback, and the reveal then takes the stored
  // draw instead.
  pendingReveal_ = std::move(done);
  if (openBtn_) openBtn_->setVisible(false);
  if (openAgainBtn_) openAgainBtn_->setVisible(true);
  // Until the reveal the goods still hold the previous draw: buying them now would grant it.
  if (getPackageBtn_) {
    getPackageBtn_->setVisible(true);
    getPackageBtn_->setEnabled(false);
  }
  closeTip_->setVisible(true);
  openTip_->setVisible(false);
  // The figure of the previous draw must not stand beside a closed chest; setNumberNode shows the
  // node again at the reveal.
  if (numberNode_) numberNode_->setVisible(false);
  if (closeAnim_) closeAnim_->stopAnim();
  if (openAnim_) openAnim_->playOpenAnim();
}

void FuDaiPackageAlertLayer::revealBaoXiang() {
  // A callback given to playOpenBaoXiangAnim replaces the built-in reveal: it has to show the
  // figure and take the draw itself, and pendingDraw_ is left untouched.
  if (pendingReveal_) {
    closeTip_->setVisible(false);
    openTip_->setVisible(true);
    if (getPackageBtn_) getPackageBtn_->setEnabled(true);
    // Moved out and cleared before it runs, so the callback may start another opening without its
    // new pendingReveal_ being wiped afterwards.
    std::function<void()> done = std::move(pendingReveal_);
    pendingReveal_ = nullptr;
    return done();
  }
  // The lid opened with no stored draw, so tips, figure and goods stay as they are.
  if (!pendingDraw_.is_object()) return;
  // Taking the draw out of the member makes it count once: a further callback without a new answer
  // stops at the check above.
  const pf::Table data = std::move(pendingDraw_);
  pendingDraw_ = nullptr;
  closeTip_->setVisible(false);
  openTip_->setVisible(true);
  setNumberNode(static_cast<double>(drawnGold(TableReader::field(data, "items"))) / kWan);
  takeDraw(data);
  // Enabled only after takeDraw, when goods_ holds the draw that the player now sees.
  if (getPackageBtn_) getPackageBtn_->setEnabled(true);
}

void FuDaiPackageAlertLayer::takeDraw(const pf::Table& data) {
  const pf::Table& items = TableReader::field(data, "items");
  // The draw goes into a copy: the catalogue's record stays as every other view of it shows it.
  const auto found = gMgr().getGoodsManager()->getGoodsWithId(TableReader::fieldOr(data, "gid", 0));
  if (found) {
    auto own = std::make_shared<GoodsData>(*found);
    // Items that are not an array become an empty list, so the goods do not keep the catalogue's
    // own items in place of the draw.
    own->setItems(items.is_array() ? items : pf::Table::array());
    own->setPackageId(kind_.packageId);
    goods_ = own;
  } else {
    // Unknown goods clear the member instead of keeping the previous draw, which could otherwise
    // still be bought.
    goods_ = nullptr;
  }
  const long long next = TableReader::fieldOr(data, "diamond", 0LL);
  // Besides the new price this enables the open-again button, so it belongs at the end of a draw
  // that has been taken in.
  resetOpenAgainBtnTitle(next);
  diamond_ = next;
}

void FuDaiPackageAlertLayer::resetOpenAgainBtnTitle(long long diamond) {
  if (!openAgainBtn_) return;
  const std::string title = openAgainTitle(diamond, TableReader::fieldOr(alertInfo_, "leftButtonTitle2", std::string()));
  // Titles are kept per button state, so each one needs the new price; otherwise a pressed or
  // disabled button would still show the old one.
  for (const char* state : {kNormalButtonState, kOnButtonState, kDisabledButtonState, kSelectedButtonState}) {
    openAgainBtn_->setTitleForState(title, state);
  }
  openAgainBtn_->setEnabled(true);
}

void FuDaiPackageAlertLayer::setNumberNode(double value) {
  if (!numberNode_) {
    numberNode_ = pf::Node::create();
    numberNode_->setContentSize(kNumberSize);
    numberNode_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    numberNode_->setPosition(kNumberPos);
    getRootNode()->addChild(numberNode_, kContentZ);
  } else {
    // The node is reused between draws. An appearance still running from the last figure would go
    // on changing scale and opacity, and the old digits and lights would stay under the new ones.
    numberNode_->stopAllActions();
    numberNode_->removeAllChildren();
    numberNode_->setVisible(true);
  }
  digits_.clear();
  float width = 0;
  for (const std::string& image : digitImages(value)) {
    auto digit = pf::Sprite::create(image);
    digit->setAnchorPoint(pf::Vec2(0, 0));
    const float w = digit->getContentSize().width;
    // Each character overlaps the one before by 18 and stands 3 higher. Widths of 40, 30 and 40
    // give x 0, 22 and 34, heights 0, 3 and 6, and a total width of 74.
    const float x = digits_.empty() ? 0 : width - kDigitOverlap;
    digit->setPosition(x, kDigitRise * static_cast<float>(digits_.size()));
    width = x + w;
    digits_.push_back(digit);
  }
  // Centring needs the full width, hence the second pass. With a width of 74 the row starts at
  // (300 - 74) / 2 = 113, so the three characters land at x 113, 135 and 147. An empty row adds no
  // digits.
  const float left = (kNumberSize.width - width) / 2;
  for (const auto& digit : digits_) {
    digit->setPosition(digit->getPositionX() + left, digit->getPositionY() + kNumberSize.height / 2);
    numberNode_->addChild(digit);
  }
  for (const char* glow : {"#package_fd_grow2.png", "#package_fd_grow3.png"}) {
    auto light = pf::Sprite::create(glow);
    light->setPosition(kNumberSize.width / 2, kNumberSize.height / 2);
    light->setOpacity(0);
    light->setBlendMode(pf::BlendMode::Additive);
    numberNode_->addChild(light, 1);
    // The wait of 0.12 s matches the figure's own appearance below, so the lights flash as it
    // lands and are gone 0.2 s later. They stay as invisible children until the next figure clears
    // the node.
    light->runAction(pf::Sequence::create({pf::DelayTime::create(0.12f),
                                           pf::Spawn::create({pf::ScaleTo::create(0.1f, 2), pf::FadeIn::create(0.1f)}),
                                           pf::FadeOut::create(0.1f)}));
  }
  // The point counts as a character, so "2.5" already gets the smaller scale while "25" keeps full
  // size.
  const float scale = digits_.size() >= 3 ? kBigScale : 1;
  // The figure shrinks from five times its final scale, from 3.4 to 0.68 for three characters or
  // more and from 5 to 1 for fewer.
  numberNode_->setScale(5 * scale);
  numberNode_->setOpacity(0);
  // Lets the node's fade reach the digit sprites; without it they would show at full strength from
  // the first frame.
  numberNode_->setCascadeOpacityEnabled(true);
  numberNode_->runAction(pf::Spawn::create({pf::ScaleTo::create(0.12f, scale), pf::FadeIn::create(0.12f)}));
}

}  // namespace mj
