/*
 * Plays the opening of an envelope as a chain of layout animations, moved on by their frame
 * events. After animation0 a known amount is shown at once; otherwise animation1 loops until a
 * touch on the envelope sends the sign-award request and the answer brings the amount. animation2
 * goes with the amount, after which the dialog closes or, given a fly position, plays animation3
 * and flies there first. touchable_ gates touches on the envelope, outsideAllowed_ those outside
 * it.
 */
#include "ui/views/hongbao/ShouQiHongBaoAnimAlertLayer.h"

#include <cstdio>

#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListener.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/Sprite.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "services/ManagerRegistry.h"
#include "services/configs/PlatformConfig.h"
#include "services/models/sign/SignManager.h"
#include "services/network/NetCode.h"
#include "services/utils/AudioManager.h"
#include "services/utils/MsgManager.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/BlockLayer.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/hongbao/HongBaoArt.h"
#include "ui/views/hongbao/HongBaoViewSupport.h"
#include "ui/views/user/AccountAlertOpeners.h"

namespace mj {
namespace {

constexpr float kHaloStep = 0.1f;
constexpr float kHaloDegrees = 2;
constexpr float kOutsideAfter = 1.5f;
constexpr float kHaloFade = 0.2f;
constexpr int kHaloTag = 7301;
constexpr const char* kTitle = "获得一个<div fontColor=#FDFD12>拼手气红包</div>";

}  // namespace

// The layout is built after construction because play calls shared_from_this, which needs a
// shared_ptr that already owns the layer.
ShouQiHongBaoAnimAlertLayerPtr ShouQiHongBaoAnimAlertLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<ShouQiHongBaoAnimAlertLayer>(params);
  layer->initLayout();
  return layer;
}

void ShouQiHongBaoAnimAlertLayer::registerView() {
  AlertViewRegistry::registerView("ShouQiHongBaoAnimAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

ShouQiHongBaoAnimAlertLayer::ShouQiHongBaoAnimAlertLayer(const pf::Table& params) : AlertLayerBase(params) {
  // Whether a value is present is what counts: a given 0 is a known amount and skips the touch.
  money_ = pf::TableReader::fieldAs<long long>(params, "money");
  const pf::Table& fly = pf::TableReader::field(params, "flyPos");
  // Without a flyPos table the position stays empty, and the dialog then closes in place instead
  // of flying.
  if (fly.is_object()) flyPos_ = pf::Vec2(pf::TableReader::fieldOr(fly, "x", 0.f), pf::TableReader::fieldOr(fly, "y", 0.f));
  isDouble_ = pf::TableReader::fieldOr(params, "isDouble", false);
  layout_ = isDouble_ ? kDoubleLayout : kLayout;
  setEnableOutside(false);
  setEnableBackKeyToClose(false);
}

void ShouQiHongBaoAnimAlertLayer::initLayout() {
  HongBaoArt::load();
  addBlockLayer();
  animNode_ = pf::LayoutReader::createNode(layout_);
  if (!animNode_) return;
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  animNode_->setPosition(screen.width / 2, screen.height / 2);
  addChild(animNode_, 1);
  // Must come before listenTouches, which attaches its listener to the envelope found here.
  findParts();
  play("animation0", false);
  listenTouches();
}

// A layout may lack some of these parts, so each later use of the halo, envelope, result and light
// tests for null.
void ShouQiHongBaoAnimAlertLayer::findParts() {
  halo_ = pf::LayoutReader::findChild(*animNode_, "anims_qhb_quan");
  const pf::NodePtr hongbao = pf::LayoutReader::findChild(*animNode_, "hongbao");
  if (!hongbao) return;
  envelope_ = pf::LayoutReader::findChild(*hongbao, "touch_open_image");
  if (envelope_) {
    if (const pf::NodePtr title = pf::LayoutReader::findChild(*envelope_, "title")) {
      auto text = RichLabel::create(pf::Table{{"fontSize", 28}});
      text->setString(kTitle);
      text->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
      title->addChild(text);
    }
  }
  if (const pf::NodePtr opened = pf::LayoutReader::findChild(*hongbao, "opened_image")) {
    result_ = pf::LayoutReader::findChild(*opened, "result");
  }
  sweepLight_ = pf::LayoutReader::findChild(*hongbao, "sweep_light");
  if (sweepLight_) addSweepLight();
}

// The light runs across the envelope only where the mask draws.
void ShouQiHongBaoAnimAlertLayer::addSweepLight() {
  sweepLight_->setVisible(false);
  auto mask = pf::Sprite::create("#anims_qhb_jbmask.png");
  // Anchored at its corner, the mask spans from the origin to its own size, so the move in sweep
  // from (0, 0) to that size crosses it diagonally.
  mask->setAnchorPoint(pf::Vec2(0, 0));
  auto clip = pf::ClippingNode::create(mask);
  clip->setAlphaThreshold(0.1f);
  light_ = pf::Sprite::create("#anims_qhb_jinbsg.png");
  light_->setRotation(-45);
  light_->setPosition(0, 0);
  clip->addChild(light_);
  sweepLight_->addChild(clip);
}

// Each call makes a new timeline and stops every action running on animNode_ itself, so the
// previous animation ends here along with its frame events.
void ShouQiHongBaoAnimAlertLayer::play(const std::string& animation, bool loop) {
  timeline_ = pf::LayoutReader::createTimeline(layout_);
  if (!timeline_ || !animNode_) return;
  playing_ = animation;
  animNode_->stopAllActions();
  animNode_->runAction(timeline_);
  // The layer holds the timeline and the timeline holds the callback, so a strong pointer in it
  // would form a cycle and keep the dialog alive.
  std::weak_ptr<ShouQiHongBaoAnimAlertLayer> weak = std::static_pointer_cast<ShouQiHongBaoAnimAlertLayer>(shared_from_this());
  timeline_->setFrameEventCallFunc([weak](const std::string& event, int) {
    if (auto self = weak.lock()) self->onFrameEvent(event);
  });
  timeline_->play(animation, loop);
}

void ShouQiHongBaoAnimAlertLayer::onFrameEvent(const std::string& event) {
  if (event == "event_show_finish") {
    // 2 degrees every 0.1 s make a full turn in 18 s. The tag lets showAmount stop the turning
    // alone.
    if (halo_) halo_->runAction(pf::RepeatForever::create(pf::RotateBy::create(kHaloStep, kHaloDegrees)))->setTag(kHaloTag);
    if (money_) {
      showAmount(*money_);
    } else {
      play("animation1", true);
      // Touches count only from here on, once the envelope has finished appearing and its waiting
      // loop runs.
      touchable_ = true;
    }
  } else if (event == "event_sweep_light") {
    sweep();
  } else if (event == "event_open_finish") {
    if (flyPos_) play("animation3", false);
    else close();
  } else if (event == "event_start_fly") {
    fly();
  }
}

// A double day shows the drawn amount, half of what was received.
void ShouQiHongBaoAnimAlertLayer::showAmount(long long fen) {
  char text[32];
  // 888 fen received shows as 4.44元 on a double day and as 8.88元 on any other.
  std::snprintf(text, sizeof text, "%.2f元", static_cast<double>(fen) / (isDouble_ ? 2 : 1) / 100);
  if (auto* label = dynamic_cast<pf::Text*>(result_.get())) label->setString(text);
  play("animation2", false);
  std::weak_ptr<ShouQiHongBaoAnimAlertLayer> weak = std::static_pointer_cast<ShouQiHongBaoAnimAlertLayer>(shared_from_this());
  // Until 1.5 s have passed, a click outside does nothing. The timer runs on the layer and not on
  // animNode_, so a play call in the meantime does not stop it.
  runAction(pf::Sequence::create({pf::DelayTime::create(kOutsideAfter), pf::CallFunc::create([weak] {
                                    auto self = weak.lock();
                                    if (!self) return;
                                    if (self->halo_) {
                                      self->halo_->stopActionByTag(kHaloTag);
                                      self->halo_->runAction(pf::FadeOut::create(kHaloFade));
                                    }
                                    self->outsideAllowed_ = true;
                                    gAudioMgr().playEffect(std::string("sound/goods_fly.") + kAudioFileSuffix);
                                  })}));
}

std::string ShouQiHongBaoAnimAlertLayer::getResultText() const {
  const auto* label = dynamic_cast<const pf::Text*>(result_.get());
  return label ? label->getString() : std::string();
}

void ShouQiHongBaoAnimAlertLayer::sweep() {
  if (!sweepLight_ || !light_) return;
  const pf::Size mask = pf::Sprite::create("#anims_qhb_jbmask.png")->getContentSize();
  sweepLight_->setVisible(true);
  light_->setVisible(true);
  const pf::NodePtr sweepNode = sweepLight_;
  // The light crosses to the far corner, hides, and returns to the origin unseen, so that the next
  // sweep starts from there again.
  light_->runAction(pf::Sequence::create({pf::MoveTo::create(0.3f, pf::Vec2(mask.width, mask.height)), pf::Hide::create(),
                                          pf::MoveTo::create(0.01f, pf::Vec2(0, 0)),
                                          pf::CallFunc::create([sweepNode] { sweepNode->setVisible(false); })}));
}

// Into the lobby's red-envelope button, where a vortex takes it; the callback runs after the close.
void ShouQiHongBaoAnimAlertLayer::fly() {
  if (!flyPos_ || !animNode_) return;
  if (const auto& block = getBlockLayer()) block->setOpacity(0);
  // flyPos_ is a world position, while the envelope and the vortex are children of this layer, so
  // the target is converted to the layer's space.
  const pf::Vec2 target = convertToNodeSpace(*flyPos_);
  if (auto vortex = pf::LayoutReader::createNode(kVortexLayout)) {
    vortex->setPosition(target.x + 10, target.y + 10);
    addChild(vortex, 2);
    if (auto spin = pf::LayoutReader::createTimeline(kVortexLayout)) {
      vortex->runAction(spin);
      spin->gotoFrameAndPlay(0, false);
    }
  }
  std::weak_ptr<ShouQiHongBaoAnimAlertLayer> weak = std::static_pointer_cast<ShouQiHongBaoAnimAlertLayer>(shared_from_this());
  // The envelope waits 0.2 s, moves and shrinks for 0.1 s, and the dialog closes 0.5 s later,
  // about 0.8 s in all. The sequence runs on animNode_, so a later play would stop it before it
  // reaches the close.
  animNode_->runAction(pf::Sequence::create(
      {pf::DelayTime::create(0.2f),
       pf::Spawn::create({pf::MoveTo::create(0.1f, target), pf::ScaleTo::create(0.1f, 0.1f)}),
       pf::DelayTime::create(0.5f), pf::Hide::create(), pf::CallFunc::create([weak] {
         auto self = weak.lock();
         if (!self) return;
         // The callback is copied before close, so the call does not depend on what closing does
         // to the member, and self keeps the layer alive until the lambda ends.
         auto callback = self->closeCallBack_;
         self->close();
         if (callback) callback();
       })}));
}

void ShouQiHongBaoAnimAlertLayer::listenTouches() {
  auto listener = pf::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(false);
  listener->onTouchBegan = [this](const pf::Touch& touch) {
    if (!touchable_ || !envelope_ || !envelope_->isVisible()) return false;
    // Testing in the envelope's own space takes in the position and scale that the animation gives
    // it. Points exactly on the edge count as hits.
    const pf::Vec2 at = envelope_->convertToNodeSpace(touch.getLocation());
    const pf::Size size = envelope_->getContentSize();
    if (at.x < 0 || at.y < 0 || at.x > size.width || at.y > size.height) return false;
    envelopeTouched();
    return true;
  };
  // On the envelope itself, which lies above the block layer that takes every other touch.
  if (envelope_) pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, envelope_.get());
}

// A guest past the first day is asked to log in; the notice's refusal closes this dialog too.
void ShouQiHongBaoAnimAlertLayer::envelopeTouched() {
  auto sign = gMgr().getSignManager();
  // touchable_ stays true on this path, so the envelope can be touched again after the notice.
  if (HongBaoViewSupport::isGuest() && sign->getTodaySignDay() != 1) {
    AlertRootLayer* alerts = HongBaoViewSupport::alerts();
    if (!alerts) return;
    if (auto notice = AccountAlertOpeners(*alerts).showGuestLingQuHongBaoAlert()) notice->setField("hongbaoAnimAlert", true);
    return;
  }
  // Cleared before the request, so a second touch sends no second one; onAward sets it again if
  // the answer is a failure.
  touchable_ = false;
  sign->requestSignAward(HongBaoViewSupport::storedUid());
}

void ShouQiHongBaoAnimAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  regMsg(this, [this](const std::string&, const BusPayload& msg) { onAward(msg); }, SignManager::kRedSignAwardEvent);
  // Sent when the login is refused; the dialog then closes without flying.
  regMsg(this, [this](const std::string&, const BusPayload&) { close(); }, kRefuseLoginEvent);
}

void ShouQiHongBaoAnimAlertLayer::onExitTransitionStart() {
  unregAllMsg(this);
  AlertLayerBase::onExitTransitionStart();
}

// The amount is the award's red-envelope money, whatever other goods come with it.
void ShouQiHongBaoAnimAlertLayer::onAward(const BusPayload& msg) {
  // A failed answer leaves the dialog open and lets the player touch the envelope again.
  if (pf::TableReader::fieldOr(msg.data, "code", 0) != NetCode::OK) {
    touchable_ = true;
    return;
  }
  // An award without envelope money gives 0, which still counts as an amount and shows as 0.00元.
  money_ = HongBaoViewSupport::envelopeMoneyOf(pf::TableReader::field(msg.data, "data"));
  touchable_ = false;
  showAmount(*money_);
}

// Clicks are ignored while the dialog is still appearing or already leaving, and until
// showAmount's delay has passed. The permission is used up by the first click, so a second one
// cannot start animation3 again.
void ShouQiHongBaoAnimAlertLayer::blockLayerDidClicked(BlockLayer&) {
  if (getShowing() || getHiding() || !outsideAllowed_) return;
  outsideAllowed_ = false;
  if (flyPos_) play("animation3", false);
  else close();
}

}  // namespace mj
