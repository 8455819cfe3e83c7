/*
 * Lays out a two-button message dialog from texts and a sender table that a derived class
 * supplies. The constructor only sets the closing flags; initLayout() must follow once a
 * shared_ptr owns the object, because it calls shared_from_this(). It creates the root node first,
 * since addHead() and makeButton() attach their nodes to it. Clicks arrive in two virtual methods
 * that pass them to the target or hide the dialog.
 */
#include "ui/views/private/PrivateAnswerAlertLayer.h"

#include "services/configs/ColorConfig.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "services/utils/HeadImageFunctions.h"
#include "services/utils/ImageUrlFunctions.h"
#include "platform/base/TableReader.h"
#include "platform/render/LayerColor.h"

namespace mj {
namespace {

constexpr float kSideMargin = 40;
constexpr float kHeadX = kSideMargin + CardFriendHeadNode::kSize / 2;
constexpr float kHeadY = 215;
constexpr float kNameY = 250;
constexpr float kMessageTop = 230;
constexpr float kButtonY = 28;
constexpr float kButtonOffset = 130;
constexpr float kFontSize = 22;
constexpr int kRefuseButtonType = 1;
constexpr int kAcceptButtonType = 2;
constexpr pf::Color4B kTextColor{64, 24, 0, 255};
constexpr float kPlateWidth = 240;
constexpr float kPlateHeight = 36;
constexpr float kPlatePadding = 10;
constexpr pf::Color4B kPlateColor{110, 110, 110, 255};

}  // namespace

PrivateAnswerAlertLayer::PrivateAnswerAlertLayer(const pf::Table& params) : AlertLayerBase(params) {
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
}

void PrivateAnswerAlertLayer::initLayout(const Texts& texts, const pf::Table& sender) {
  addBlockLayer(kAlertBgColor);
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));

  frameNode_ = AlertFrameNode::create(
      pf::Table{{"title", texts.title}, {"close", false}, {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  // shared_from_this() gives a base pointer; the cast restores the class that also implements
  // FrameCloseTarget.
  frameNode_->setTarget(std::static_pointer_cast<PrivateAnswerAlertLayer>(shared_from_this()));
  root->addChild(frameNode_, 0);

  // The nickname stands in a grey name plate.
  auto plate = pf::LayerColor::create(kPlateColor, kPlateWidth, kPlateHeight);
  // The plate is centred on the name's height: 250 - 18 puts its lower edge at 232, just above the
  // message top at 230. Changing one of these heights means checking the others.
  plate->setPosition(kTextLeft, kNameY - kPlateHeight / 2);
  root->addChild(plate, 1);
  nameLabel_ = pf::Label::createWithSystemFont(texts.nickname, "", kFontSize);
  nameLabel_->setTextColor(pf::Color4B(255, 255, 255, 255));
  nameLabel_->setAnchorPoint(pf::Vec2(0, 0.5f));
  nameLabel_->setPosition(kTextLeft + kPlatePadding, kNameY);
  root->addChild(nameLabel_, 2);

  // With a text start of 150 and a margin of 40, the head must stay under 110 wide or the build
  // stops.
  static_assert(kTextLeft > kSideMargin + CardFriendHeadNode::kSize, "the texts start right of the head");
  // The area is 578 - 150 - 40 = 388 wide and 230 - 28 - 80 = 122 high, so the message ends at
  // 108, 80 above the buttons' lower edge.
  const pf::Size area(kWidth - kTextLeft - kSideMargin, kMessageTop - kButtonY - 80);
  messageLabel_ = pf::Label::createWithSystemFont(texts.message, "", kFontSize, area);
  messageLabel_->setTextColor(kTextColor);
  messageLabel_->setAnchorPoint(pf::Vec2(0, 1));
  messageLabel_->setPosition(kTextLeft, kMessageTop);
  addHead(sender);
  root->addChild(messageLabel_, 1);

  leftButton_ = makeButton(kRefuseButtonType, texts.left, true);
  rightButton_ = makeButton(kAcceptButtonType, texts.right, false);
  // The centres fall at 289 - 130 = 159 and 289 + 130 = 419. makeButton() may return null, so each
  // button is tested.
  if (leftButton_) leftButton_->setPosition(kWidth / 2 - kButtonOffset, kButtonY);
  if (rightButton_) rightButton_->setPosition(kWidth / 2 + kButtonOffset, kButtonY);
}

void PrivateAnswerAlertLayer::addHead(const pf::Table& sender) {
  headNode_ = CardFriendHeadNode::create();
  // The sender must be an object before value() is asked; a fromuid that is missing or not a
  // number, such as the text "12", gives uid 0.
  headNode_->setUid(sender.is_object() && sender.value("fromuid", pf::Table()).is_number()
                        ? sender["fromuid"].get<std::int64_t>()
                        : 0);
  headNode_->setEnabled(false);
  headNode_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  headNode_->setPosition(kHeadX, kHeadY);
  headNode_->showImageView(true);
  const std::string icon = pf::TableReader::fieldOr(sender, "icon", "");
  // An empty icon passes no address at all, which leaves just the default picture.
  headNode_->setIconUrl(icon.empty() ? std::nullopt : std::optional<std::string>(NetHeadImageUrl(icon)),
                        getDefaultHeadImage(pf::TableReader::fieldOr(sender, "sex", 0)));
  getRootNode()->addChild(headNode_, 1);
}

VKButtonPtr PrivateAnswerAlertLayer::makeButton(int type, const std::string& title, bool left) {
  VKButtonPtr button = ButtonHelper::createButtonWithType(type, title);
  if (!button) return nullptr;
  button->setAnchorPoint(pf::Vec2(0.5f, 0));
  // Captures a plain this, since a shared pointer would make dialog, button and listener keep each
  // other alive.
  button->setClickedListener([this, left](VKButton& clicked, bool) {
    if (left) alertDidClickedLeft(clicked);
    else alertDidClickedRight(clicked);
  });
  getRootNode()->addChild(button, 2);
  return button;
}

void PrivateAnswerAlertLayer::alertDidClickedLeft(VKButton& button) {
  // Keeps the dialog alive if the target releases it while handling the click.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<AlertClickedLeftTarget>()) target->alertDidClickedLeft(*this, button);
  else hide(true);
}

void PrivateAnswerAlertLayer::alertDidClickedRight(VKButton& button) {
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<AlertClickedRightTarget>()) target->alertDidClickedRight(*this, button);
  else hide(true);
}

}  // namespace mj
