/*
 * Builds a hall's card as one button whose face is either the hall's picture or a plain plate with
 * its name. resetData does all the work: it stores the hall, replaces the former button and wires
 * the click, which hands the whole cell to the target so that the receiver can read the hall from
 * getData().
 */
#include "ui/views/room/RoomHallCell.h"

#include "ui/uikit/ButtonHelper.h"
#include "platform/render/Label.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj {

namespace {

constexpr pf::Color4B kNamedCardColor{40, 96, 150, 255};
constexpr float kNameImageHeight = 0.215f;
constexpr float kTouchShare = 0.9f;
constexpr float kTouchCentreY = 0.48f;

// The cache is asked without the leading "#", while Sprite::create gets the name with it. Testing
// here first lets resetData fall back to the named card when the frame is not loaded.
bool hasFrame(const std::string& name) {
  return !name.empty() && pf::SpriteFrameCache::getInstance().getSpriteFrameByName(name.starts_with("#") ? name.substr(1) : name);
}

// The face of a hall without a picture: a plate with the hall's name.
pf::NodePtr namedCard(const HallData& hall, const pf::Size& size) {
  auto card = std::make_shared<pf::Node>();
  card->setContentSize(size);
  card->addChild(pf::LayerColor::create(kNamedCardColor, size.width, size.height));
  auto name = pf::Label::createWithSystemFont(hall.getName(), "", 44);
  name->enableOutline(pf::Color4B(0, 0, 0, 255), 2);
  name->setPosition(size.width / 2, size.height * 0.6f);
  card->addChild(name);
  return card;
}

}  // namespace

RoomHallCell::RoomHallCell() {
  setContentSize(pf::Size(kWidth, kHeight));
}

void RoomHallCell::resetData(const HallData& hall) {
  hall_ = hall;
  // The cell may be filled again: the old button has to leave the node tree, or the new one would
  // lie over it.
  if (button_) button_->removeFromParent();
  const pf::Size face(kFaceWidth, kHeight);
  pf::NodePtr content;
  if (hasFrame(hall.getHallImg())) {
    content = std::make_shared<pf::Node>();
    content->setContentSize(face);
    auto picture = pf::Sprite::create(hall.getHallImg().starts_with("#") ? hall.getHallImg() : "#" + hall.getHallImg());
    picture->setAnchorPoint(pf::Vec2(0.5f, 1));
    picture->setPosition(face.width / 2, face.height);
    content->addChild(picture);
  } else {
    content = namedCard(hall, face);
  }
  if (hall.getIsSingle() && !hall.getHallNameImg().empty()) {
    auto name = pf::Sprite::create(hall.getHallNameImg().starts_with("#") ? hall.getHallNameImg() : "#" + hall.getHallNameImg());
    name->setAnchorPoint(pf::Vec2(0.5f, 1));
    // The top edge of the name image sits 458 * 0.215 = 98.47 above the bottom of the face, and
    // the image hangs down from there.
    name->setPosition(face.width / 2, face.height * kNameImageHeight);
    content->addChild(name);
  }
  // The touch area is 90 % of the face, a little below its middle.
  const pf::Size touch(face.width * kTouchShare, face.height * kTouchShare);
  button_ = ButtonHelper::createScaleButton(content, kPressScale, touch, false);
  button_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // At 0.48 the centre lies at 219.84, about 9 below the cell's middle of 229.
  button_->setPosition(kWidth / 2, kHeight * kTouchCentreY);
  button_->setClickedListener([this](VKButton&, bool) {
    // The target is looked up at click time, so it may be set before or after resetData; one of
    // another type gets no call.
    if (auto target = target_.as<RoomHallCellTarget>()) target->roomHallCellOnClicked(*this);
  });
  addChild(button_);
}

}  // namespace mj
