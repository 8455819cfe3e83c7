/*
 * Shows the result of a room search as a dialog with the room number, the player and two buttons.
 * The answer's friend flag decides the confirm button's title, whether the tip appears, and what
 * the target is told on confirm. create builds the layout and shows the layer at once. Cancel,
 * confirm and close each go to the target if it has the matching interface; otherwise the layer
 * hides itself.
 */
#include "ui/views/private/SearchResultAlertLayer.h"

#include "platform/base/TableReader.h"
#include "platform/render/LayerColor.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/ColorConfig.h"
#include "services/utils/HeadImageFunctions.h"
#include "services/utils/ImageUrlFunctions.h"
#include "ui/views/public/AdAlertTarget.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"

namespace mj {
namespace {

constexpr float kMargin = FrameNode::kMargin;
constexpr float kRoomIdY = 280;
constexpr float kPlayerY = 198;
constexpr float kTipY = 118;
constexpr float kButtonY = 48;
constexpr float kButtonOffset = 120;
constexpr float kPlateWidth = 220;
constexpr float kPlateHeight = 44;
constexpr float kHeadGap = 16;
constexpr float kFontSize = 24;
constexpr float kTipFontSize = 20;
constexpr pf::Color4B kTextColor{64, 24, 0, 255};
constexpr pf::Color4B kPlateColor{110, 110, 110, 255};
constexpr pf::Color4B kTipColor{190, 60, 20, 255};

}  // namespace

SearchResultAlertLayerPtr SearchResultAlertLayer::create(const pf::Table& answer) {
  auto layer = LayerBase::create<SearchResultAlertLayer>(answer);
  // The layout needs a finished shared_ptr, since initFrame calls shared_from_this; it therefore
  // cannot move into the constructor.
  layer->initLayout();
  layer->show(true);
  return layer;
}

void SearchResultAlertLayer::registerView() {
  // The registered factory runs create, so opening the dialog by name also lays it out and shows
  // it.
  AlertViewRegistry::registerView("SearchResultAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

SearchResultAlertLayer::SearchResultAlertLayer(const pf::Table& answer)
    : AlertLayerBase(answer),
      data_(answer.is_object() ? answer : pf::Table::object()),
      isFriend_(pf::TableReader::fieldOr(answer, "friend", false)) {
  setEnableBackKeyToClose(true);
  setEnableOutside(false);
}

void SearchResultAlertLayer::initFrame(const std::string& title) {
  addBlockLayer(kAlertBgColor);
  frameNode_ = std::make_shared<FrameNode>(
      pf::Table{{"title", title}, {"showCloseNode", true}, {"containerSize", {{"width", kWidth}, {"height", kHeight}}}});
  // The root takes the size of the whole frame, including its margin. That is why the positions
  // below start from kMargin.
  auto root = addCentredRootNode(frameNode_->getContentSize());
  // As the frame's target, the layer receives the tap on the close button in
  // frameNodeDidClickedClose.
  frameNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frameNode_, 0);
}

void SearchResultAlertLayer::initLayout() {
  initFrame("搜索结果");
  const auto root = getRootNode();
  const float middle = kMargin + kWidth / 2;
  // An answer without a rid shows room number 0, not the default text of createRoomIdLabel,
  // because a string is passed in either case.
  const auto rid = pf::TableReader::fieldOr<long long>(data_, "rid", 0);
  roomIdLabel_ = createRoomIdLabel(std::to_string(rid), *root, middle, kMargin + kRoomIdY);
  // The name plate is centred 50 right of the middle to make room for the head on its left.
  createPlayerNode(pf::TableReader::fieldOr(data_, "nickname", ""), *root, pf::Vec2(middle + 50, kMargin + kPlayerY),
                   kMargin + kPlayerY, data_);
  // For a player who is not a friend, tipLabel_ stays null.
  if (isFriend_) tipLabel_ = createTipLabel(*root, middle, kMargin + kTipY);
  cancelButton_ = addButton(kNewGreenButton, kCancelTitle, middle - kButtonOffset, &SearchResultAlertLayer::cancelOnClicked);
  // Friends get the enter title and others the apply title; the handler is the same and passes the
  // flag on.
  confirmButton_ = addButton(kNewYellowButton, isFriend_ ? kEnterTitle : kApplyTitle, middle + kButtonOffset,
                             &SearchResultAlertLayer::confirmOnClicked);
}

pf::LabelPtr SearchResultAlertLayer::createRoomIdLabel(const std::optional<std::string>& roomId, pf::Node& parent,
                                                       float x, float y) {
  // A stand-in number while none is given.
  auto label = pf::Label::createWithSystemFont("房号:" + roomId.value_or("12345"), "", kFontSize);
  label->setTextColor(kTextColor);
  label->setPosition(x, y);
  parent.addChild(label, 1);
  // The member is set here as well, so a direct call also replaces what roomIdLabel_ points to.
  roomIdLabel_ = label;
  return label;
}

void SearchResultAlertLayer::createPlayerNode(const std::string& name, pf::Node& parent, const pf::Vec2& centre,
                                              float headY, const pf::Table& record) {
  auto plate = pf::LayerColor::create(kPlateColor, kPlateWidth, kPlateHeight);
  // The plate is placed by its lower left corner and the name by its centre, so half the plate's
  // size is taken off to make the two centres meet.
  plate->setPosition(centre.x - kPlateWidth / 2, centre.y - kPlateHeight / 2);
  parent.addChild(plate, 1);
  nameLabel_ = pf::Label::createWithSystemFont(name, "", kFontSize);
  nameLabel_->setTextColor(pf::Color4B(255, 255, 255, 255));
  nameLabel_->setPosition(centre);
  parent.addChild(nameLabel_, 2);

  headNode_ = CardFriendHeadNode::create();
  headNode_->setEnabled(false);
  headNode_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // Counting from the plate's left edge, this leaves a gap of 16 and then half a head. With the
  // plate centred at x = 300, its left edge is at 190 and the head's right edge at 174.
  headNode_->setPosition(centre.x - kPlateWidth / 2 - kHeadGap - CardFriendHeadNode::kSize / 2, headY);
  headNode_->showImageView(true);
  const std::string icon = pf::TableReader::fieldOr(record, "icon", "");
  const int sex = record.is_object() ? pf::TableReader::fieldOr(record, "sex", 0) : 0;
  headNode_->setUid(pf::TableReader::fieldOr<std::int64_t>(record, "uid", 0));
  // An empty icon skips the address conversion and is passed as none; the default picture chosen
  // by sex is handed over in both cases.
  headNode_->setIconUrl(icon.empty() ? std::nullopt : std::optional<std::string>(NetHeadImageUrl(icon)),
                        getDefaultHeadImage(sex));
  parent.addChild(headNode_, 2);
}

pf::LabelPtr SearchResultAlertLayer::createTipLabel(pf::Node& parent, float x, float y) {
  auto label = pf::Label::createWithSystemFont(kFriendTip, "", kTipFontSize);
  label->setTextColor(kTipColor);
  label->setPosition(x, y);
  parent.addChild(label, 1);
  return label;
}

VKButtonPtr SearchResultAlertLayer::addButton(int type, const std::string& title, float x,
                                              void (SearchResultAlertLayer::*onClicked)()) {
  VKButtonPtr button = ButtonHelper::createButtonWithType(type, title);
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setPosition(x, kMargin + kButtonY);
  // The handler comes in as a member pointer and is called on this layer, so both buttons share
  // one way of being built.
  button->setClickedListener([this, onClicked](VKButton&, bool) { (this->*onClicked)(); });
  body().addChild(button, 3);
  return button;
}

void SearchResultAlertLayer::cancelOnClicked() {
  // The target or hide may release the last outside reference to the layer. This local reference
  // keeps the object alive until the method returns.
  const auto keepAlive = shared_from_this();
  // With a fitting target the method returns here and hide is not called, so closing the dialog is
  // left to the target.
  if (auto target = target_.as<AdAlertTarget>()) return target->AdAlertDidClickedCancel(*this);
  hide(true);
}

void SearchResultAlertLayer::confirmOnClicked() {
  const auto keepAlive = shared_from_this();
  // isFriend_ tells the target which of the two titles the player pressed: true for enter, false
  // for apply.
  if (auto target = target_.as<SearchResultTarget>()) return target->searchResultAlertConfirm(*this, isFriend_);
  hide(true);
}

void SearchResultAlertLayer::close(pf::Node*) {
  const auto keepAlive = shared_from_this();
  // Closing is reported through a different callback from cancelling, so the target can tell the
  // two apart.
  if (auto target = target_.as<AdAlertTarget>()) return target->AdAlertDidClickedClose(*this);
  hide(true);
}

void SearchResultAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

}  // namespace mj
