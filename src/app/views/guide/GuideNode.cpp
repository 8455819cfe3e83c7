/*
 * Builds a guide bubble from one row of the guide table and, if the row asks for it, a link that
 * ends the guide. The constructor reads the row and sets the frame size, which addSkipLink then
 * needs to place the link. With a countdown, a timer swaps the number for the link, and a tap
 * leads to skip().
 */
#include "app/views/guide/GuideNode.h"

#include "app/GameApp.h"
#include "app/ManagerRegistry.h"
#include "app/controllers/ControllerBase.h"
#include "app/extensions/DisplayHelpers.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/st/STManager.h"
#include "platform/render/LayerColor.h"

namespace mj {

namespace {

constexpr pf::Color4B kFrameColor{250, 240, 215, 255};
constexpr pf::Color4B kTextColor{90, 50, 20, 255};
constexpr pf::Color4B kLinkColor{40, 110, 200, 255};

pf::LabelPtr text(const std::string& value, float size, const pf::Color4B& color) {
  LabelParams params;
  params.text = value;
  params.size = size;
  params.color = color;
  return DisplayHelpers::newVKLable(params);
}

bool flag(const pf::Table& row, const char* key) {
  // A missing key or a value that isn't a boolean, such as 1 or "true", counts as false.
  return row.contains(key) && row[key].is_boolean() && row[key].get<bool>();
}

}  // namespace

GuideNode::GuideNode(int guideId, std::function<void()> callBack) : guideId_(guideId), callBack_(std::move(callBack)) {
  const pf::Table row = GuideManager::getGuideStep(guideId);
  // Without a row the node stays empty: its frame size isn't set from a row, and the labels and
  // the skip link remain null.
  if (!row.is_object()) return;
  frameSize_ = pf::Size(row.value("frameWidth", 0.0f), row.value("frameHeight", 0.0f));
  auto frame = pf::LayerColor::create(kFrameColor, frameSize_.width, frameSize_.height);
  // The frame is shifted by half its size to centre it on the origin: a 400x300 frame starts at
  // (-200, -150), and the title's top edge sits at y = 126.
  frame->setPosition(-frameSize_.width / 2, -frameSize_.height / 2);
  addChild(frame);
  auto title = text(row.value("title", ""), 30, kTextColor);
  title->setAnchorPoint(pf::Vec2(0.5f, 1));
  title->setPosition(0, frameSize_.height / 2 - 24);
  addChild(title, 1);
  contentLabel_ = text(row.value("content", ""), 24, kTextColor);
  contentLabel_->setDimensions(frameSize_.width - 60, 0);
  contentLabel_->setPosition(0, 0);
  addChild(contentLabel_, 1);
  if (flag(row, "isSkip")) addSkipLink(flag(row, "needCountDown"));
}

void GuideNode::addSkipLink(bool countDown) {
  auto label = text(kSkipText, 22, kLinkColor);
  skipButton_ = VKButton::createWithNode(label->getContentSize(), label);
  skipButton_->setAnchorPoint(pf::Vec2(1, 0));
  skipButton_->setPosition(frameSize_.width / 2 - 20, -frameSize_.height / 2 + 16);
  skipButton_->setClickedListener([this](VKButton&, bool) { skip(); });
  addChild(skipButton_, 2);
  if (!countDown) return;
  skipButton_->setVisible(false);
  countDownLabel_ = text(std::to_string(countDown_) + "秒", 22, kLinkColor);
  countDownLabel_->setAnchorPoint(pf::Vec2(1, 0));
  // The number takes the hidden link's exact place, so the link appears where the player is
  // already looking.
  countDownLabel_->setPosition(skipButton_->getPosition());
  addChild(countDownLabel_, 2);
  // Five ticks, one second apart, take the count from 5 to 0; the last argument is the 4 repeats
  // after the first tick.
  schedule(
      [this](float) {
        --countDown_;
        countDownLabel_->setString(std::to_string(countDown_) + "秒");
        if (countDown_ > 0) return;
        countDownLabel_->setVisible(false);
        skipButton_->setVisible(true);
      },
      1, kCountDownSeconds - 1);
}

void GuideNode::skip() {
  if (STManager* st = gVKSTMgr()) st->stLEGuideFinished(-1);
  gMgr().getGuideManager()->setMainlineGuideFinish();
  // Once the layer is removed this node may be gone, so the callback runs from a local copy and no
  // member is touched after that.
  auto callBack = callBack_;  // removing the layer removes this bubble
  GameApp* application = app();
  if (auto controller = application ? application->getController() : nullptr) {
    if (auto guides = controller->getGuideRootLayer()) guides->removeGuideLayer();
  }
  if (callBack) callBack();
}

}  // namespace mj
