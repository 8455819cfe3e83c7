/*
 * Draws a player's detail as a panel that slides inside this node. The node itself stays put:
 * initLayout parks content_ hidden on the left, show moves it to the centre and hide moves it
 * back. The close button goes through cellOnClicked to the target, which decides what to do, so a
 * tap hides nothing by itself.
 */
#include "app/views/game/settle/PlayerSettleDetailNodeBase.h"

#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Label.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"

namespace mj {

std::shared_ptr<PlayerSettleDetailNodeBase> PlayerSettleDetailNodeBase::create(const Params& params) {
  auto detail = std::make_shared<PlayerSettleDetailNodeBase>();
  detail->initLayout(params);
  return detail;
}

void PlayerSettleDetailNodeBase::initLayout(const Params& params) {
  const pf::Size size = params.size;
  setContentSize(size);
  content_ = pf::LayerColor::create(pf::Color4B{16, 40, 44, 235}, size.width, size.height);
  content_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // Parked one full width left of its shown place: at 750 by 410 the centre is (-375, 205),
  // against (375, 205) once shown.
  content_->setPosition(-size.width / 2, size.height / 2);
  content_->setScale(0);
  content_->setVisible(false);
  addChild(content_);
  // The panel keeps the touches on its area from the screen's background below.
  auto sink = VKButton::createWithNode(size, nullptr);
  sink->setAnchorPoint(pf::Vec2(0, 0));
  sink->setPosition(0, 0);
  content_->addChild(sink);
  // Null settlement data is accepted and gives an empty title.
  const std::string name = params.playerSettleData ? params.playerSettleData->getNickname() : "";
  auto title = pf::Label::createWithSystemFont(name, "", 26);
  title->setPosition(size.width / 2, size.height - 40);
  content_->addChild(title);
  auto icon = pf::Sprite::create("#btn_close.png");
  closeButton_ = VKButton::createWithNode(pf::Size(62, 62), icon);
  closeButton_->setOnScale(1.06f);
  // The position is the button's centre: a margin of 25 plus half of its 62 units. At 750 by 410
  // that is (694, 354).
  closeButton_->setPosition(size.width - 25 - 31, size.height - 25 - 31);
  closeButton_->onButtonClicked([this](VKButton& button, bool) { cellOnClicked(&button); });
  content_->addChild(closeButton_, 2);
}

void PlayerSettleDetailNodeBase::show(std::function<void()> done) {
  const pf::Size size = getContentSize();
  // Drops a slide still under way, so that a running hide cannot collapse the panel after it was
  // shown again. The dropped slide's done callback then does not run.
  content_->stopAllActions();
  content_->setVisible(true);
  content_->setScale(1);
  content_->runAction(pf::Sequence::create({pf::MoveTo::create(kSlideTime, pf::Vec2(size.width / 2, size.height / 2)),
                                            pf::CallFunc::create([done] {
                                              if (done) done();
                                            })}));
}

void PlayerSettleDetailNodeBase::hide(std::function<void()> done) {
  const pf::Size size = getContentSize();
  content_->stopAllActions();
  content_->runAction(pf::Sequence::create({pf::MoveTo::create(kSlideTime, pf::Vec2(-size.width / 2, size.height / 2)),
                                            pf::CallFunc::create([this, done] {
                                              // The panel is collapsed and hidden after the slide,
                                              // not before, so that it stays visible on its way
                                              // out. done runs last and finds it already hidden.
                                              content_->setScale(0);
                                              content_->setVisible(false);
                                              if (done) done();
                                            })}));
}

void PlayerSettleDetailNodeBase::cellOnClicked(pf::Node* sender) {
  if (auto target = target_.as<PlayerSettleDetailNodeCallback>()) target->cellOnClicked(*this, sender);
}

}  // namespace mj
