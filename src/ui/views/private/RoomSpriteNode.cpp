/*
 * Builds a tappable room tile in steps and passes its taps to the target. The picture button comes
 * first and gives the tile its size; the hint and the room label are then placed from that size.
 * Later changes of people and status reach the screen through updateRoomLabel, which stores both
 * values and renders them as coloured markup.
 */
#include "ui/views/private/RoomSpriteNode.h"

#include "services/configs/PrivateHallConfig.h"
#include "ui/uikit/ButtonHelper.h"
#include "platform/render/Sprite.h"

namespace mj {

namespace {

constexpr float kHintGap = 22;
constexpr float kHintSize = 20;
constexpr float kRoomLabelSize = 24;
constexpr float kRoomLabelFromBottom = 46;
constexpr const char* kPeopleColor = "#ffffff";
constexpr const char* kStatusColor = "#ffe36a";

}  // namespace

RoomSpriteNodePtr RoomSpriteNode::create() {
  auto tile = std::make_shared<RoomSpriteNode>();
  // build is virtual and runs after construction, because a call from the constructor would not
  // reach a derived tile's override.
  tile->build();
  return tile;
}

RoomSpriteNode::RoomSpriteNode() { setName(kName); }

void RoomSpriteNode::build() {
  // This must come first: it sets the content size that both label steps read, and without it they
  // would centre on a width of 0.
  getAddButton();
  createLable(kHint);
  createRoomLabel();
}

std::string RoomSpriteNode::getSpriteName() const { return "#private_hall_room.png"; }

VKButtonPtr RoomSpriteNode::getAddButton() {
  if (addButton_) return addButton_;
  auto face = pf::Sprite::create(getSpriteName());
  const pf::Size size = face->getContentSize();
  addButton_ = ButtonHelper::createScaleButton(face, kPressScale, size);
  addButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  addButton_->setPosition(size.width / 2, size.height / 2);
  // The listener goes through the virtual reportClick, so a derived tile can report its tap
  // differently.
  addButton_->setClickedListener([this](VKButton&, bool) { reportClick(); });
  setContentSize(size);
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  addChild(addButton_);
  return addButton_;
}

void RoomSpriteNode::reportClick() {
  auto target = getTarget();
  // A missing target, or one of another type, gives a null cast and the tap is dropped.
  if (auto* tiles = dynamic_cast<RoomSpriteTarget*>(target.get())) tiles->roomDidClicked(*this);
}

void RoomSpriteNode::createLable(const std::string& text) {
  hintLabel_ = pf::Label::createWithSystemFont(text, "", kHintSize);
  hintLabel_->setTextColor(pf::Color4B(255, 255, 255, 255));
  hintLabel_->setPosition(getContentSize().width / 2, -kHintGap);
  addChild(hintLabel_);
}

void RoomSpriteNode::createRoomLabel() {
  roomLabel_ = pf::RichText::create();
  roomLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  roomLabel_->setPosition(getContentSize().width / 2, kRoomLabelFromBottom);
  addChild(roomLabel_, 1);
  updateRoomLabel(0, std::nullopt);
}

void RoomSpriteNode::updateRoomLabel(int people, std::optional<int> status) {
  people_ = people;
  status_ = status;
  // A tile built without the room label just stores the two values.
  if (roomLabel_) roomLabel_->setXML(getRoomText(people, getStatusText(status)));
}

std::string RoomSpriteNode::getRoomText(int people, const std::string& statusText) {
  return pf::RichText::fontMarkup(std::to_string(people) + "人 ", kPeopleColor, kRoomLabelSize) +
         pf::RichText::fontMarkup(statusText, kStatusColor, kRoomLabelSize);
}

std::string RoomSpriteNode::getStatusText(std::optional<int> status) {
  return status == static_cast<int>(PrivateRoomStatus::kPause) ? kPauseText : kIdleText;
}

}  // namespace mj
