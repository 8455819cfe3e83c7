/*
 * Builds a toast and, on request, fades it out. The constructor measures the text first, since the
 * scale, the background and the node's own size all follow from it. Nothing fades until moveOut is
 * called, and the toast never removes itself.
 */
#include "ui/uikit/ToastNode.h"

#include <stdexcept>

#include "services/configs/ImageResConfig.h"
#include "platform/base/PlatformLog.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"

namespace mj {

ToastNodePtr ToastNode::create(const std::optional<std::string>& msg) { return create(msg, Options()); }

ToastNodePtr ToastNode::create(const std::optional<std::string>& msg, const Options& options) {
  // Only an absent text is refused; an empty string still makes a toast.
  if (!msg) throw std::invalid_argument("ToastNode msg is nil");
  return std::make_shared<ToastNode>(*msg, options);
}

ToastNode::ToastNode(const std::string& msg, const Options& options) {
  pf::platformLog(pf::LogLevel::Info, "showed toast context：" + msg);
  label_ = pf::Text::create(msg, options.fontName, options.fontSize);
  label_->setTextColor(options.fontColor);
  label_->setAnchorPoint(pf::Vec2(0, 0));
  label_->setPosition(kMarginX, kMarginY);
  addChild(label_, 1);

  const pf::Size text = label_->getContentSize();
  const float screenWidth = pf::Director::getInstance().getWinSize().width;
  float width = text.width + 2 * kMarginX;
  float scale = 1;
  if (width > screenWidth) {
    // On a screen 960 wide, a text of 1000 would need 1236. The scale becomes (960 - 236) / 1000 =
    // 0.724, so the text takes 724 and the margins keep their full 236.
    scale = (screenWidth - 2 * kMarginX) / text.width;
    label_->setScale(scale);
    width = screenWidth;
  }
  const pf::Size size(width, text.height * scale + 2 * kMarginY);

  // The background is a frame of a loaded atlas.
  background_ = pf::Scale9Sprite::create(std::string("#") + ImageResConfig::ALERT_TOAST_BG_PNG);
  background_->setPreferredSize(size);
  background_->setAnchorPoint(pf::Vec2(0, 0));
  background_->setPosition(0, 0);
  addChild(background_, 0);
  setContentSize(size);
}

void ToastNode::moveOut(Callback callback, float delay, float fadeTime) {
  // The background starts first so that it has faded in the frame in which the text's callback runs.
  background_->runAction(pf::Sequence::create({pf::DelayTime::create(delay), pf::FadeOut::create(fadeTime)}));
  label_->runAction(pf::Sequence::create({pf::DelayTime::create(delay), pf::FadeOut::create(fadeTime),
                                          pf::CallFunc::create([this, callback = std::move(callback)] {
                                            // The callback is optional; without one the faded
                                            // toast stays where it is. The shared pointer made for
                                            // the call keeps the toast alive while the callback
                                            // removes it.
                                            if (callback)
                                              callback(std::static_pointer_cast<ToastNode>(shared_from_this()));
                                          })}));
}

}  // namespace mj
