/*
 * Builds the void-suit dialog, counts its seconds down and reports one suit to the target.
 * Construction reads the suggestion, then create lays out the nodes and sets the first visibility.
 * From there a one-second timer drives tickTime, while taps arrive through cardTypeOnClicked. Both
 * paths end in lackPickerLayerDidSelected, and neither closes the picker itself.
 */
#include "ui/views/game/table/SeatLackPickerLayer.h"

#include <cstdio>

#include "services/configs/AlertIdConfig.h"
#include "ui/views/guide/GuideCover.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/RootLayerHost.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/game/table/SeatLackArt.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Animation.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj {
namespace {

const pf::Color4B kPromptColour(64, 37, 19, 255);
const pf::Color4B kTickColour(26, 86, 29, 255);
// Button centres, paired by index with kSuits. The middle one is half of kWidth, and the spacing
// of 155 leaves 15 between buttons 140 wide.
constexpr float kButtonX[] = {31, 186, 341};
constexpr int kSuits[] = {kWanType, kSuoType, kTongType};
constexpr float kGlowFrameTime = 0.125f;
constexpr float kPulseTime = 0.8f;

std::string tickText(int seconds) { return std::to_string(seconds) + "秒"; }

// The glow's frames from..to of the loaded glow atlas.
pf::AnimationPtr glowFrames(int from, int to, unsigned loops) {
  std::vector<pf::SpriteFramePtr> frames;
  for (int i = from; i <= to; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "anims_table_action_grow_%02d.png", i);
    // A frame the cache doesn't hold is skipped, which shortens the animation instead of putting a
    // null frame in it.
    if (auto frame = pf::SpriteFrameCache::getInstance().getSpriteFrameByName(name)) frames.push_back(frame);
  }
  return pf::Animation::create(std::move(frames), kGlowFrameTime, loops);
}

std::optional<int> bestLackOf(const pf::Table& params) {
  // Params that are no object, a missing key, a non-integer and an integer outside the suits all
  // count as no suggestion, so bestLack_ is either empty or a valid suit.
  const auto it = params.is_object() ? params.find("bestLack") : params.end();
  if (it == params.end() || !it->is_number_integer()) return std::nullopt;
  const int suit = it->get<int>();
  return SeatLackArt::isSuit(suit) ? std::optional<int>(suit) : std::nullopt;
}

}  // namespace

std::shared_ptr<SeatLackPickerLayer> SeatLackPickerLayer::create(const pf::Table& params) {
  auto picker = LayerBase::create<SeatLackPickerLayer>(params);
  picker->initLayout();
  // Checked once before the first tick, so a picker made while a guide covers the table starts
  // hidden.
  picker->showWhenInSight();
  return picker;
}

// Under the variant's first-time pages the player reads them: the picker steps aside, leaving the
// pages their touches, and its seconds wait.
bool SeatLackPickerLayer::showWhenInSight() {
  const bool covered = GuideCover::coversCurrent();
  setVisible(!covered);
  return !covered;
}

SeatLackPickerLayer::SeatLackPickerLayer(const pf::Table& params)
    : AlertLayerBase(params), bestLack_(bestLackOf(params)) {
  // The atlas has to be registered before initLayout creates sprites by frame name.
  KitAtlas::addPlist(kAtlas);
  setId(AlertId::kLacking);
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
}

void SeatLackPickerLayer::initLayout() {
  // Fully transparent: the table stays undimmed while every touch outside is held.
  addBlockLayer(ConfigColor{0, 0, 0, 0});
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  root->setPositionY(root->getPositionY() + kAboveCentre);
  auto frame = AlertFrameNode::create(
      pf::Table{{"showCloseNode", false}, {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  // With the frame's lower left corner on the root's origin, the label and button positions below
  // are measured in the frame's own box.
  frame->setAnchorPoint(pf::Vec2(0, 0));
  frame->setPosition(0, 0);
  root->addChild(frame, 0);

  auto prompt = pf::Label::createWithSystemFont("缺一门，才能胡，请选择...", "", 22);
  prompt->setTextColor(kPromptColour);
  prompt->setAnchorPoint(pf::Vec2(0.5f, 0));
  prompt->setPosition(kWidth / 2, 121);
  root->addChild(prompt, 1);
  // The label starts from kCountdown directly, because tick_ stays empty until the first counted
  // tick.
  tickLabel_ = pf::Label::createWithSystemFont(tickText(kCountdown), "", 28);
  tickLabel_->setTextColor(kTickColour);
  tickLabel_->setAnchorPoint(pf::Vec2(0.5f, 1));
  tickLabel_->setPosition(kWidth / 2, 101);
  root->addChild(tickLabel_, 1);

  for (std::size_t i = 0; i < std::size(kSuits); ++i) {
    auto button = newCardTypeButton(kSuits[i], bestLack_);
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    // At a centre of -65 a button 140 high reaches from -135 to 5, so the row hangs under the
    // frame and overlaps it by 5.
    button->setPosition(kButtonX[i], kButtonY);
    root->addChild(button, 2);
    buttons_.push_back(button);
  }
  tickTimer_ = scheduleTimer([this](float) { tickTime(); }, 1);
}

VKButtonPtr SeatLackPickerLayer::newCardTypeButton(int suit, std::optional<int> bestLack) {
  auto face = pf::Node::create();
  face->setContentSize(pf::Size(kButtonSide, kButtonSide));
  const pf::Vec2 centre(kButtonSide / 2, kButtonSide / 2);
  // The background comes first so that the symbol is drawn over it.
  for (const auto& image : {SeatLackArt::buttonBackground(suit), SeatLackArt::bigSymbol(suit)}) {
    auto sprite = pf::Sprite::create(image.value_or(""));
    sprite->setPosition(centre);
    face->addChild(sprite);
  }
  // An empty bestLack equals no suit, so without a suggestion no button glows.
  if (bestLack == suit) playActionWithNode(*face);
  auto button = ButtonHelper::createScaleButton(face, 1.06f);
  // The tag carries the suit to cardTypeOnClicked, which reads nothing else from the button.
  button->setTag(suit);
  button->onButtonClicked([this](VKButton& tapped, bool) { cardTypeOnClicked(tapped); });
  return button;
}

void SeatLackPickerLayer::playActionWithNode(pf::Node& node) {
  // Loaded here, before the glow sprites need it, so a picker without a suggestion doesn't ask for
  // this atlas.
  KitAtlas::addPlist(kGlowAtlas);
  auto glow = pf::Sprite::create("#anims_table_action_grow_11.png");
  glow->setBlendMode(pf::BlendMode::Additive);
  glow->setPosition(67.5f, 70);
  node.addChild(glow);
  // Frames 1 to 10 play once, in 1.25 s, then frames 11 to 17 loop every 0.875 s. The loop is
  // started by a callback because an endless action has no duration and cannot be a step of a
  // sequence.
  glow->runAction(pf::Sequence::create({pf::Animate::create(glowFrames(1, 10, 1)),
                                        pf::CallFunc::create([raw = glow.get()] {
                                          // A shared pointer captured here would let the sprite's
                                          // own action keep the sprite alive.
                                          raw->runAction(pf::RepeatForever::create(
                                              pf::Animate::create(glowFrames(11, 17, 1))));
                                        })}));
  auto pulse = pf::Sprite::create("#anims_table_action_grow2.png");
  pulse->setBlendMode(pf::BlendMode::Additive);
  pulse->setPosition(node.getContentSize().width / 2, node.getContentSize().height / 2);
  pulse->setOpacity(0);
  node.addChild(pulse);
  // One pulse takes 1.6 s: 0.8 s up to about half opacity and 0.8 s back to 0.
  pulse->runAction(pf::RepeatForever::create(
      pf::Sequence::create({pf::FadeTo::create(kPulseTime, 127), pf::FadeTo::create(kPulseTime, 0)})));
}

void SeatLackPickerLayer::cardTypeOnClicked(VKButton& button) {
  // A target that doesn't implement the callback is passed over, and the tap then has no effect.
  if (auto target = std::dynamic_pointer_cast<SeatLackPickerCallback>(getTarget())) {
    target->lackPickerLayerDidSelected(*this, button.getTag());
  }
}

void SeatLackPickerLayer::tickTime() {
  // This must come before the count changes, since a tick spent under a guide may not use up a
  // second. It also brings the picker back once the guide is gone.
  if (!showWhenInSight()) return;
  // The first counted tick gives 10 - 1 = 9. The label runs down to 0, and the eleventh counted
  // tick gives -1, which is the timeout.
  tick_ = tick_.value_or(kCountdown) - 1;
  if (*tick_ >= 0) {
    tickLabel_->setString(tickText(*tick_));
    return;
  }
  // Cancelled before anything is reported, so the timeout is handled once even if the picker stays
  // open.
  tickTimer_.cancel();
  auto target = std::dynamic_pointer_cast<SeatLackPickerCallback>(getTarget());
  if (!target) return;
  // The dialog lives in its screen's dialog layer; the screen's host carries the toasts.
  for (pf::Node* n = this; n; n = n->getParent()) {
    // The walk starts at the picker itself and ends at the nearest host, whether or not that host
    // has a toast layer.
    if (auto* host = dynamic_cast<RootLayerHost*>(n)) {
      if (auto toasts = host->getToastRootLayer()) toasts->addToast(kTimeoutToast);
      break;
    }
  }
  // Told last, because the target may take the picker off the screen in this call and the walk
  // above needs its parents. Without a suggestion the suit passed is empty.
  target->lackPickerLayerDidSelected(*this, bestLack_);
}

void SeatLackPickerLayer::close(pf::Node* /*sender*/) {
  // No target of this system answers the close itself, so closing hides the picker at once.
  hide(false);
}

}  // namespace mj
