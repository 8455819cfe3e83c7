/*
 * Shows a picture behind a square window, lets the player drag, pinch and quarter-turn it, then
 * draws the window's content into two files and requests their upload. The picture's position
 * stays at the screen centre and its anchor point names the picture point lying there, so a drag
 * changes only the anchor, and zoom and turn pivot on the window's middle. Drags end in
 * updateAnchor and zooms in updateScale, which keep the window covered. The upload's result
 * arrives as a bus message, heard between onEnterTransitionFinish and onExitTransitionStart.
 */
#include "ui/views/user/UploadHeadLayer.h"

#include <algorithm>
#include <cmath>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ButtonIdConfig.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "services/models/user/UserManager.h"
#include "services/network/NetCode.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/ToastNode.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/render/LayerColor.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/TextureCache.h"

namespace mj {

namespace {

constexpr const char* kReturnImage = "#btn_return.png";
constexpr const char* kTurnImage = "#btn_rotate.png";
constexpr const char* kUploadAnswer = "responseUploadImage";
constexpr float kSendDelay = 0.5f;

// The direction vectors of each quarter turn (clockwise degrees).
struct TurnVectors {
  int degrees;
  pf::Vec2 x, y;
};
// Where the picture's own x and y axes point on the screen, y up: after 90 degrees its x axis
// points down (0, -1) and its y axis right (1, 0).
constexpr TurnVectors kTurns[] = {
    {0, {1, 0}, {0, 1}}, {90, {0, -1}, {1, 0}}, {180, {-1, 0}, {0, -1}}, {270, {0, 1}, {-1, 0}}};

// Gives 0 when the stored id is missing or not an integer; a number kept as text counts as
// missing.
std::int64_t playerId() {
  const pf::Table& uid = VKData().value(kUid, pf::Table());
  return uid.is_number_integer() ? uid.get<std::int64_t>() : 0;
}

}  // namespace

UploadHeadLayer::UploadHeadLayer(const pf::Table& params) : AlertLayerBase(params) {
  const std::string given = params.is_object() ? params.value("filePath", std::string()) : std::string();
  // Must be set before initLayout, which loads the sprite from it; saveImage later loads the same
  // path again.
  filePath_ = given.empty() ? kDefaultPicture : given;
  initLayout();
}

void UploadHeadLayer::initLayout() {
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  setContentSize(screen);
  auto root = std::make_shared<pf::Node>();
  root->setContentSize(screen);
  addChild(root);
  setRootNode(root);
  root->addChild(pf::LayerColor::create(pf::Color4B(44, 44, 43, 255), screen.width, screen.height), 0);

  picture_ = pf::Sprite::create(filePath_);
  picture_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  picture_->setPosition(screen.width / 2, screen.height / 2);
  root->addChild(picture_, 1);
  updateScale();

  // The grey outside the window: below, above, left and right of it.
  const pf::Color4B grey(80, 80, 78, static_cast<std::uint8_t>(std::lround(255 * 0.45)));
  const float left = (screen.width - kWindow) / 2;
  const float bottom = (screen.height - kWindow) / 2;
  // The side strips are only as tall as the window, so the half-transparent greys never overlap
  // and darken the corners. On a 1280 by 720 screen with, say, a window of 400, left is 440 and
  // bottom 160, and the upper strip starts at 560.
  const pf::Rect strips[] = {{0, 0, screen.width, bottom},
                             {0, bottom + kWindow, screen.width, screen.height - bottom - kWindow},
                             {0, bottom, left, kWindow},
                             {left + kWindow, bottom, screen.width - left - kWindow, kWindow}};
  for (const pf::Rect& strip : strips) {
    auto shade = pf::LayerColor::create(grey, strip.size.width, strip.size.height);
    shade->setPosition(strip.origin);
    root->addChild(shade, 2);
  }

  returnButton_ = ButtonHelper::createScaleButton(CompatDisplay::newSprite(kReturnImage), 1.06f);
  returnButton_->setAnchorPoint(pf::Vec2(0, 1));
  returnButton_->setPosition(40, screen.height - 20);
  // The listeners capture a bare this because initLayout runs in the constructor, where
  // shared_from_this is not yet usable.
  returnButton_->setClickedListener([this](VKButton&, bool) { close(); });
  root->addChild(returnButton_, 3);

  auto turnLeft = ButtonHelper::createScaleButton(CompatDisplay::newSprite(kTurnImage), 1.06f);
  turnLeft->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  turnLeft->setPosition(screen.width - 280, screen.height / 2 - 60);
  turnLeft->setClickedListener([this](VKButton&, bool) { leftRotateOnClicked(); });
  root->addChild(turnLeft, 3);
  auto mirrored = CompatDisplay::newSprite(kTurnImage);
  mirrored->setScaleX(-1);
  auto turnRight = ButtonHelper::createScaleButton(mirrored, 1.06f);
  turnRight->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  turnRight->setPosition(screen.width - 130, screen.height / 2 - 60);
  turnRight->setClickedListener([this](VKButton&, bool) { rightRotateOnClicked(); });
  root->addChild(turnRight, 3);

  ButtonTitle title(kUploadTitle);
  title.disabled = kUploadingTitle;
  uploadButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, title);
  uploadButton_->setAnchorPoint(pf::Vec2(1, 1));
  uploadButton_->setPosition(screen.width - 75, screen.height / 2 - 160);
  uploadButton_->setClickedListener([this](VKButton&, bool) { confirmOnClicked(); });
  root->addChild(uploadButton_, 3);

  if constexpr (!kIsRelease) {
    const std::pair<const char*, float> zooms[] = {{"放大10%", 0.1f}, {"缩小10%", -0.1f}};
    float y = screen.height - 120;
    for (const auto& [text, step] : zooms) {
      auto zoom = ButtonHelper::createButtonWithType(kNewGreenButton, text);
      zoom->setAnchorPoint(pf::Vec2(1, 0.5f));
      zoom->setPosition(screen.width - 20, y);
      // The step is added to the scale, not multiplied: 0.8 becomes 0.9. updateScale then stops a
      // shrink at the smallest scale that fills the window. The capture is written step = step
      // because a structured binding cannot be captured directly before C++20.
      zoom->setClickedListener([this, step = step](VKButton&, bool) {
        picture_->setScale(picture_->getScaleX() + step);
        updateScale();
      });
      root->addChild(zoom, 3);
      y -= 90;
    }
  }

  // The editor takes every touch the buttons leave: nothing of the scene below reacts.
  touchListener_ = pf::EventListenerTouchOneByOne::create();
  touchListener_->setSwallowTouches(true);
  // Returning true claims the touch, without which its moves and its end would not be delivered
  // here.
  touchListener_->onTouchBegan = [this](const pf::Touch& touch) {
    fingers_[touch.getId()] = touch.getLocation();
    restartGesture();
    return true;
  };
  touchListener_->onTouchMoved = [this](const pf::Touch& touch) {
    fingers_[touch.getId()] = touch.getLocation();
    onFingersMoved();
  };
  auto lift = [this](const pf::Touch& touch) {
    fingers_.erase(touch.getId());
    restartGesture();
  };
  touchListener_->onTouchEnded = lift;
  touchListener_->onTouchCancelled = lift;
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void UploadHeadLayer::updateScale() {
  const pf::Size size = picture_->getContentSize();
  const float shorter = std::min(size.width, size.height);
  // The shorter side must span the window. For a 1000 by 500 picture and, say, a window of 400,
  // the floor is 400 / 500 = 0.8, shown as 800 by 400. The test avoids a division by zero.
  if (shorter > 0) picture_->setScale(std::max(picture_->getScaleX(), kWindow / shorter));
  updateAnchor();
}

void UploadHeadLayer::updateAnchor() {
  const pf::Size size = picture_->getContentSize();
  const float s = picture_->getScaleX();
  if (size.width <= 0 || size.height <= 0 || s <= 0) return;
  // Half the window as a share of the shown picture: 200 / 800 = 0.25 across and 200 / 400 = 0.5
  // up in that example, so x may run from 0.25 to 0.75 while y is held at 0.5. The window is
  // square, so quarter turns leave these margins unchanged.
  const float marginX = kWindow / 2 / (size.width * s);
  const float marginY = kWindow / 2 / (size.height * s);
  const pf::Vec2 anchor = picture_->getAnchorPoint();
  // std::clamp needs its upper bound not below the lower one; the max keeps that when rounding
  // puts 1 - margin just under the margin.
  picture_->setAnchorPoint(pf::Vec2(std::clamp(anchor.x, marginX, std::max(marginX, 1 - marginX)),
                                    std::clamp(anchor.y, marginY, std::max(marginY, 1 - marginY))));
}

// Called whenever a finger lands or lifts, taking the present state as the new start. When one of
// two pinching fingers lifts, the other goes on as a drag without a jump.
void UploadHeadLayer::restartGesture() {
  moveStart_.reset();
  pinchStart_.reset();
  if (fingers_.size() == 1) {
    moveStart_ = fingers_.begin()->second;
    startAnchor_ = picture_->getAnchorPoint();
  } else if (fingers_.size() >= 2) {
    auto second = std::next(fingers_.begin());
    pinchStart_ = std::make_pair(fingers_.begin()->second, second->second);
    startScale_ = picture_->getScaleX();
  }
}

void UploadHeadLayer::onFingersMoved() {
  const pf::Size size = picture_->getContentSize();
  const float s = picture_->getScaleX();
  if (moveStart_ && fingers_.size() == 1) {
    // The finger's move in screen points, turned into the picture's own axes; each axis is divided
    // by that axis's own length on the screen, so a turned picture follows the finger too.
    const pf::Vec2 d = fingers_.begin()->second - *moveStart_;
    // After a 90 degree turn, a finger moving 80 down gives alongX 80 and alongY 0.
    const float alongX = xVector_.x * d.x + xVector_.y * d.y;
    const float alongY = yVector_.x * d.x + yVector_.y * d.y;
    // Subtracted because the centre point is fixed: moving 80 along x on a picture shown 800 wide
    // takes the anchor from 0.5 to 0.4, which shifts the picture 80 the same way.
    picture_->setAnchorPoint(
        pf::Vec2(startAnchor_.x - alongX / (size.width * s), startAnchor_.y - alongY / (size.height * s)));
    updateAnchor();
  } else if (pinchStart_ && fingers_.size() >= 2) {
    const float startDistance = pinchStart_->first.distance(pinchStart_->second);
    if (startDistance <= 0) return;
    auto second = std::next(fingers_.begin());
    // Scales by the change in finger distance since the pinch began: 200 growing to 300 turns 0.8
    // into 1.2.
    picture_->setScale(startScale_ * fingers_.begin()->second.distance(second->second) / startDistance);
    updateScale();
  }
}

void UploadHeadLayer::setRotation(int degrees) {
  // The remainder of a negative number is negative in C++, hence the added 360: -90 becomes 270,
  // and 360 becomes 0. Only multiples of 90 have an entry in kTurns.
  rotation_ = (degrees % 360 + 360) % 360;
  for (const TurnVectors& turn : kTurns) {
    if (turn.degrees != rotation_) continue;
    xVector_ = turn.x;
    yVector_ = turn.y;
  }
  picture_->setRotation(static_cast<float>(rotation_));
}

void UploadHeadLayer::leftRotateOnClicked() { setRotation(rotation_ - 90); }
void UploadHeadLayer::rightRotateOnClicked() { setRotation(rotation_ + 90); }

bool UploadHeadLayer::saveImage(const std::string& name, int side) const {
  auto target = pf::RenderTexture::create(side, side);
  if (!target) return false;
  auto copy = pf::Sprite::create(filePath_);
  copy->setAnchorPoint(picture_->getAnchorPoint());
  copy->setRotation(static_cast<float>(rotation_));
  // Shrinks or enlarges by file side over window, so the file holds just what the window shows; a
  // side of half the window halves the scale.
  copy->setScale(picture_->getScaleX() * (static_cast<float>(side) / kWindow));
  copy->setPosition(side / 2.0f, side / 2.0f);
  target->beginWithClear(pf::Color4B(0, 0, 0, 255));
  target->drawNode(*copy);
  target->end();
  const std::string path = pf::FileUtils::getInstance().getWritablePath() + name;
  // The file name is reused at each save, so a texture cached from the earlier file must go or it
  // would still be shown.
  pf::TextureCache::getInstance().removeTextureForKey(path);
  return target->saveToFile(path);
}

void UploadHeadLayer::confirmOnClicked() {
  uploadButton_->setEnabled(false);
  uploadButton_->setTitleForState(kRetryTitle);
  // Both files are needed; if the small one fails, the big one is not tried.
  if (!saveImage(kSmallFile, kSmallSide) || !saveImage(kBigFile, kBigSide)) return uploadFailed();
  const std::string folder = pf::FileUtils::getInstance().getWritablePath();
  runAction(pf::Sequence::create({pf::DelayTime::create(kSendDelay), pf::CallFunc::create([this, folder] {
                                    const SendResult sent = gMgr().getUserManager()->requestUploadImage(
                                        playerId(), folder + kBigFile, folder + kSmallFile);
                                    // A request that was sent leaves the button off until
                                    // handleUploadAnswer gets the result.
                                    if (!sent.ok) uploadFailed();
                                  })}));
}

void UploadHeadLayer::uploadFailed() {
  toast("更改失败");
  uploadButton_->setTitleForState(kRetryTitle);
  uploadButton_->setEnabled(true);
}

void UploadHeadLayer::handleUploadAnswer(int code) {
  if (code != NetCode::OK) return uploadFailed();
  // Comes before hide because toast finds the screen through this view's parent.
  toast("更改成功");
  // Keeps the editor alive through the rest of the method, even if hiding drops its last other
  // owner.
  auto keep = shared_from_this();
  hide(true);
  auto* alerts = dynamic_cast<AlertRootLayer*>(getParent());
  if (!alerts) return;
  if (AlertLayerBasePtr choice = alerts->getAlertLayerWithId(AlertId::kCameraChoiceAlertLayer)) choice->hide(true);
}

void UploadHeadLayer::toast(const std::string& text) {
  auto* alerts = dynamic_cast<AlertRootLayer*>(getParent());
  auto screen = alerts ? std::dynamic_pointer_cast<ScreenContext>(alerts->getController()) : nullptr;
  if (screen) screen->addToast(text, ToastNode::kDefaultDelay);
}

void UploadHeadLayer::close(pf::Node*) { hide(false); }

void UploadHeadLayer::hide(bool animated) {
  // A second call while hiding does nothing, so the target is not told twice.
  if (getHiding()) return;
  auto keep = shared_from_this();
  AlertLayerBase::hide(animated);
  // Opened by the dialog stack, the editor's target is the screen it moved aside.
  if (auto target = target_.as<UploadHeadLayerTarget>()) target->uploadHeadLayerDidHide(*this);
}

void UploadHeadLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  regMsg(this, [this](const std::string&, const BusPayload& msg) {
    const pf::Table code = msg.data.is_object() ? msg.data.value("code", pf::Table()) : pf::Table();
    handleUploadAnswer(code.is_number() ? code.get<int>() : 0);
  }, kUploadAnswer);
}

void UploadHeadLayer::onExitTransitionStart() {
  // The message callback holds a bare this, so it must be gone once the view leaves.
  unregAllMsg(this);
  // Another picture may later be stored under the same path; dropping the texture makes the next
  // editor read the file anew.
  pf::TextureCache::getInstance().removeTextureForKey(filePath_);
  AlertLayerBase::onExitTransitionStart();
}

}  // namespace mj
