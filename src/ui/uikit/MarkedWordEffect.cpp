/*
 * Builds a balloon from a box that holds a nine-slice frame and a rich label, with the picture as
 * a separate child of the node. Changes of direction or size run through one chain: setDir calls
 * setMaxSize, which sizes and places the box, replaces the frame and calls setMsg, which replaces
 * the label and calls setMaxSize again when the text is too high. Direction and triangle position
 * together decide where the box lies relative to the node's own position. Timed sequences fade the
 * frame and label and then remove the node.
 */
#include "ui/uikit/MarkedWordEffect.h"

#include "ui/uikit/KitAtlas.h"
#include "platform/base/PlatformLog.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"

namespace mj {
namespace {

using Dir = MarkedWordEffect::Dir;
using TrianglePos = MarkedWordEffect::TrianglePos;

// Accepts only integers from 1 to 5; 0, 6 or a text give none, which the constructor turns into Up
// without building anything.
std::optional<Dir> dirFrom(const pf::Table& value) {
  if (!value.is_number_integer()) return std::nullopt;
  const int v = value.get<int>();
  if (v < static_cast<int>(Dir::Up) || v > static_cast<int>(Dir::Middle)) return std::nullopt;
  return static_cast<Dir>(v);
}

std::optional<TrianglePos> posFrom(const pf::Table& value) {
  if (!value.is_number_integer()) return std::nullopt;
  const int v = value.get<int>();
  if (v < static_cast<int>(TrianglePos::Up) || v > static_cast<int>(TrianglePos::Right)) return std::nullopt;
  return static_cast<TrianglePos>(v);
}

// The end has to lie along the edge that carries the pointer, so Up and Down pair with left or
// right. Middle has no pointer and so no end.
std::optional<TrianglePos> defaultPosOf(Dir dir) {
  if (dir == Dir::Up || dir == Dir::Down) return TrianglePos::Left;
  if (dir == Dir::Left || dir == Dir::Right) return TrianglePos::Down;
  return std::nullopt;
}

// One frame image serves every direction, turned so that its pointer lies on the anchor's edge.
float frameRotationOf(Dir dir) {
  switch (dir) {
    case Dir::Up: return 450;
    case Dir::Down: return 270;
    case Dir::Left: return 180;
    case Dir::Right: return 360;
    case Dir::Middle: return 0;
  }
  return 0;
}

pf::ActionIntervalPtr forever(std::initializer_list<pf::FiniteTimeActionPtr> steps) {
  return pf::RepeatForever::create(pf::Sequence::create(steps));
}

}  // namespace

std::shared_ptr<MarkedWordEffect> MarkedWordEffect::create(const pf::Table& params) {
  return std::make_shared<MarkedWordEffect>(params);
}

MarkedWordEffect::MarkedWordEffect(const pf::Table& params) {
  const pf::Table p = params.is_object() ? params : pf::Table::object();
  const std::optional<Dir> named = dirFrom(p.value("dir", pf::Table()));
  dir_ = named.value_or(Dir::Up);
  if (p.contains("size") && p["size"].is_object())
    size_ = pf::Size(p["size"].value("width", 0.0f), p["size"].value("height", 0.0f));
  // A trianglePos that is given but invalid stays empty instead of taking the default; unless dir
  // is Middle, boxOrigin then logs an error and leaves out the offset along the edge.
  trianglePos_ = p.contains("trianglePos") ? posFrom(p["trianglePos"]) : defaultPosOf(dir_);
  msg_ = p.value("msg", std::string());
  showTime_ = p.value("showTime", showTime_);
  spriteName_ = p.value("spriteName", std::string());
  faceActionTime_ = p.value("faceActionTime", faceActionTime_);
  KitAtlas::addPlist(kAtlas);
  if (named) setDir(named);
  // Comes last so that the frame and label built by setDir get their fade.
  setShowTime();
}

MarkedWordEffect& MarkedWordEffect::setDir(std::optional<Dir> dir) {
  if (!dir) return *this;
  dir_ = *dir;
  return setMaxSize(size_);
}

MarkedWordEffect& MarkedWordEffect::setMaxSize(float width, float height) {
  size_ = pf::Size(width, height);
  // Only the side that carries the pointer has a least length: 30 by 40 becomes 50 by 40 for Up,
  // 30 by 50 for Left, and stays as it is for Middle.
  if (isAcross()) size_.width = std::max(size_.width, kLeastSide);
  if (isSideways()) size_.height = std::max(size_.height, kLeastSide);
  ensureBox();
  setRootNodePosition();
  addBgNode__();
  return setMsg();
}

MarkedWordEffect& MarkedWordEffect::setShowTime(std::optional<float> seconds) {
  if (seconds) showTime_ = *seconds;
  // Drops the running countdown, so a new time counts from now. With showTime 2 the parts fade
  // from 2 to 2.5 seconds and the node goes at 2.5.
  stopAllActions();
  for (pf::Node* part : {static_cast<pf::Node*>(frame_.get()), static_cast<pf::Node*>(label_.get())}) {
    if (!part) continue;
    part->stopAllActions();
    part->runAction(pf::Sequence::create({pf::DelayTime::create(showTime_), pf::FadeOut::create(kFadeTime)}));
  }
  runAction(pf::Sequence::create({pf::DelayTime::create(showTime_ + kFadeTime), pf::RemoveSelf::create(true)}));
  return *this;
}

MarkedWordEffect& MarkedWordEffect::setTrianglePos(std::optional<TrianglePos> pos) {
  if (!pos) return *this;
  const bool alongWidth = *pos == TrianglePos::Left || *pos == TrianglePos::Right;
  if ((isAcross() && alongWidth) || (isSideways() && !alongWidth)) trianglePos_ = pos;
  return setDir(dir_);
}

MarkedWordEffect& MarkedWordEffect::setMsgSprite(std::optional<std::string> name) {
  if (name) spriteName_ = *name;
  if (picture_) removeChild(picture_);
  picture_ = pf::Sprite::create(spriteName_);
  addChild(picture_, 1);
  return *this;
}

MarkedWordEffect& MarkedWordEffect::setMsg(std::optional<std::string> msg) {
  if (msg) msg_ = *msg;
  if (!box_) {
    ensureBox();
    addBgNode__();
  }
  setRootNodePosition();
  if (label_) box_->removeChild(label_);
  // Width 200 leaves 180 for the text, or 175 when the pointer sits on the left or right edge and
  // takes 5 more.
  const float wrap = size_.width - SideLen - (isSideways() ? TriangleHeight : 0);
  label_ = RichLabel::create({{"align", "左对齐"}, {"fontSize", 20}, {"fontColor", "00FF00"}, {"maxWidth", wrap}});
  label_->setString(msg_);
  label_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  label_->setPosition(pf::Vec2(size_.width / 2, size_.height / 2) + textShift());
  box_->addChild(label_, 1);
  // A label 190 high under Up needs 190 + 20 + 5 = 215, so a box of 200 is rebuilt at 215. The
  // second pass then finds the height sufficient, which ends the recursion.
  const float needed = label_->getSize().height + SideLen + (isAcross() ? TriangleHeight : 0);
  // The box grows to its text but never shrinks to it, and its width never follows it.
  if (size_.height == 0 || size_.height < needed) setMaxSize(size_.width, needed);
  return *this;
}

MarkedWordEffect& MarkedWordEffect::setRootNodePosition(const pf::Vec2& offset) {
  if (box_) box_->setPosition(boxOrigin() + offset);
  return *this;
}

MarkedWordEffect& MarkedWordEffect::autoResetPosition() {
  pf::Node* parent = getParent();
  if (!parent || !trianglePos_) return *this;
  const pf::Vec2 at = parent->convertToWorldSpace(getPosition());
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  const float w = size_.width, h = size_.height;
  std::optional<TrianglePos> to;
  // Each test looks at the far edge of the box. At x 800 with width 200 and end Left it reaches
  // 974; on a screen 960 wide the end becomes Right and the box spans 626 to 826. The new end is
  // not tested in turn.
  if (isAcross() && trianglePos_ == TrianglePos::Left && at.x + w - TriangleOffLen > screen.width) to = TrianglePos::Right;
  if (isAcross() && trianglePos_ == TrianglePos::Right && at.x - w + TriangleOffLen < 0) to = TrianglePos::Left;
  if (isSideways() && trianglePos_ == TrianglePos::Up && at.y - h + TriangleOffLen < 0) to = TrianglePos::Down;
  if (isSideways() && trianglePos_ == TrianglePos::Down && at.y + h - TriangleOffLen > screen.height) to = TrianglePos::Up;
  if (!to) return *this;
  trianglePos_ = to;
  return setDir(dir_);
}

// Asks for 10 on each side of the picture: 80 by 60 gives 100 by 80. Does nothing before
// setMsgSprite.
MarkedWordEffect& MarkedWordEffect::autoResetBgSize() {
  if (dir_ != Dir::Middle || !picture_) return *this;
  const pf::Size picture = picture_->getContentSize();
  return setMaxSize(picture.width + 20, picture.height + 20);
}

void MarkedWordEffect::ensureBox() {
  if (!box_) {
    box_ = pf::Node::create();
    box_->setCascadeOpacityEnabled(true);
    addChild(box_);
  }
  box_->setContentSize(size_);
}

void MarkedWordEffect::addBgNode__() {
  if (frame_) box_->removeChild(frame_);
  frame_ = pf::Scale9Sprite::create(kFrameImage, pf::Rect(20, 20, 1, 1));
  // For Up and Down the rotation includes a quarter turn (450 is 360 + 90), so the sides are
  // swapped: a 200 by 120 box takes a 120 by 200 frame.
  frame_->setPreferredSize(isAcross() ? pf::Size(size_.height, size_.width) : size_);
  frame_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  frame_->setPosition(size_.width / 2, size_.height / 2);
  frame_->setRotation(frameRotationOf(dir_));
  box_->addChild(frame_, 0);
  if (dir_ == Dir::Middle) addGlow(*frame_);
}

// The glow hangs on the frame, so replacing the frame discards it too. Two images cross-fade, one
// starting opaque and the other at opacity 0, while the holder swings between 5 less and 10 more
// than the glow's size: at 216 wide, the scale runs from 211/216 to 226/216.
void MarkedWordEffect::addGlow(pf::Node& frame) {
  const float w = size_.width + 16, h = size_.height + 16, half = faceActionTime_ / 2;
  auto holder = pf::Node::create();
  holder->setCascadeOpacityEnabled(true);
  holder->setPosition(frame.getContentSize().width / 2, frame.getContentSize().height / 2);
  frame.addChild(holder);
  auto first = pf::Scale9Sprite::create(kGlowImage1, pf::Rect(25, 25, 1, 1));
  auto second = pf::Scale9Sprite::create(kGlowImage2, pf::Rect(25, 25, 1, 1));
  for (const auto& glow : {first, second}) {
    glow->setPreferredSize(pf::Size(w, h));
    glow->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    holder->addChild(glow);
  }
  first->runAction(forever({pf::FadeOut::create(half), pf::FadeIn::create(half)}));
  second->setOpacity(0);
  second->runAction(forever({pf::FadeIn::create(half), pf::FadeOut::create(half)}));
  holder->runAction(forever({pf::ScaleTo::create(half, (w - 5) / w, (h - 5) / h),
                             pf::ScaleTo::create(half, (w + 10) / w, (h + 10) / h)}));
}

// The box's lower left corner as seen from the node's position. For Up with 200 by 120 the box
// hangs below the position, at (-26, -120) for Left and (-174, -120) for Right, so the position is
// 26 in from that end of the top edge.
pf::Vec2 MarkedWordEffect::boxOrigin() const {
  const float w = size_.width, h = size_.height;
  if (dir_ == Dir::Middle) return pf::Vec2(-w / 2, -h / 2);
  const bool fits = isAcross() ? (trianglePos_ == TrianglePos::Left || trianglePos_ == TrianglePos::Right)
                               : (trianglePos_ == TrianglePos::Up || trianglePos_ == TrianglePos::Down);
  if (!fits) pf::platformLog(pf::LogLevel::Error, kPosError);
  if (isAcross()) {
    const float y = dir_ == Dir::Up ? -h : 0;
    if (!fits) return pf::Vec2(0, y);
    return pf::Vec2(trianglePos_ == TrianglePos::Left ? -TriangleOffLen : TriangleOffLen - w, y);
  }
  const float x = dir_ == Dir::Left ? -w : 0;
  if (!fits) return pf::Vec2(x, 0);
  return pf::Vec2(x, trianglePos_ == TrianglePos::Up ? TriangleOffLen - h : -TriangleOffLen);
}

pf::Vec2 MarkedWordEffect::textShift() const {
  switch (dir_) {
    case Dir::Up: return pf::Vec2(0, -TriangleHeight);
    case Dir::Down: return pf::Vec2(0, TriangleHeight);
    case Dir::Left: return pf::Vec2(-TriangleHeight, 0);
    case Dir::Right: return pf::Vec2(TriangleHeight, 0);
    case Dir::Middle: return pf::Vec2();
  }
  return pf::Vec2();
}

}  // namespace mj
