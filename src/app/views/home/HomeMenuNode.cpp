/*
 * Lays out the home screen's buttons and passes their taps to the menu's target. The constructor
 * sets the size first, since the three add methods place everything as parts of it. They all go
 * through addButton, which looks up the target at the moment of the tap. On each entry the hall
 * and mode buttons fly in while every button is disabled, and two timers then enable them and
 * start the controller's dialogs. The tutorial methods reach the guide layer through the current
 * controller and do nothing when there is none.
 */
#include "app/views/home/HomeMenuNode.h"

#include <algorithm>
#include <map>
#include <string>

#include "app/GameApp.h"
#include "app/ManagerRegistry.h"
#include "app/configs/IdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/models/hall/HallManager.h"
#include "platform/engine/ActionEase.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/render/LayerColor.h"

namespace mj {

namespace {

using HallCallback = void (HomeMenuTarget::*)(HomeMenuNode&);

// The callback of each hall that a home hall button can stand for.
const std::map<int, HallCallback>& hallCallbacks() {
  static const std::map<int, HallCallback> callbacks{
      {k2ClassicHall, &HomeMenuTarget::homeMenuDidClickedErRenHall},
      {k4ClassicHall, &HomeMenuTarget::homeMenuDidClickedSiRenHall},
      {kXueLiuChengHeHall, &HomeMenuTarget::homeMenuDidClickedXLCHHall},
      {kFengKuangXueZhanHall, &HomeMenuTarget::homeMenuDidClickedFKXZHall},
      {kGuiYangZhuoJiHall, &HomeMenuTarget::homeMenuDidClickedGYZJHall},
      {kSiChuanXueZhanHall, &HomeMenuTarget::homeMenuDidClickedXZDDHall}};
  return callbacks;
}

constexpr pf::Color4B kModeColor{38, 120, 176, 255};
constexpr pf::Color4B kBarColor{20, 40, 60, 220};
constexpr pf::Color4B kFeatureColor{60, 96, 130, 255};
constexpr float kBarHeight = 84;
// Centres as parts of the screen width: the quick-start column left, two hall columns right.
constexpr float kQuickStartX = 0.16f;
constexpr float kLeftHallX = 0.476f;
constexpr float kRightHallX = 0.817f;
// Midway between the two hall columns: (0.476 + 0.817) / 2 is about 0.647.
constexpr float kHallsCentreX = 0.647f;

// A plate with a centred title, the look of the buttons whose art is not drawn yet.
pf::NodePtr plate(const std::string& title, pf::Color4B color, float width, float height, float fontSize) {
  auto node = std::make_shared<pf::Node>();
  node->setContentSize(pf::Size(width, height));
  node->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  node->addChild(pf::LayerColor::create(color, width, height));
  auto label = pf::Label::createWithSystemFont(title, "", fontSize);
  label->enableOutline(pf::Color4B(0, 0, 0, 255), 2);
  label->setPosition(width / 2, height / 2);
  node->addChild(label);
  return node;
}

}  // namespace

HomeMenuNode::HomeMenuNode() {
  setContentSize(pf::Director::getInstance().getVisibleSize());
  addHallButtons();
  addModeButtons();
  addBottomButtons();
}

// HomeMenuTarget derives virtually from ViewTarget, so only dynamic_cast can get from the base to
// it. The returned pointer shares ownership with the target, keeping it alive during the call; it
// is null when the target is absent or of another kind.
std::shared_ptr<HomeMenuTarget> HomeMenuNode::menuTarget() const {
  auto target = getTarget();
  auto* menu = dynamic_cast<HomeMenuTarget*>(target.get());
  return menu ? std::shared_ptr<HomeMenuTarget>(target, menu) : nullptr;
}

VKButtonPtr HomeMenuNode::addButton(const pf::NodePtr& background, float x, float y,
                                    std::function<void(HomeMenuTarget&, VKButton&)> report) {
  auto button = VKButton::createWithNode(background->getContentSize(), background);
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setPosition(x, y);
  // The target is looked up per tap, so it may be set or changed after the buttons are built; with
  // no fitting target the tap is dropped.
  button->setClickedListener([this, report](VKButton& tapped, bool) {
    if (auto target = menuTarget()) report(*target, tapped);
  });
  addChild(button);
  return button;
}

void HomeMenuNode::addHallButtons() {
  for (const auto& hall : gMgr().getHallManager()->getShowOnlineHallDataAtHome()) {
    if (hallIds_.size() == HallManager::kHomeHallCount) break;
    hallIds_.push_back(hall.getId());
  }
  const pf::Size size = getContentSize();
  // The ids are gathered before any button is made because the layout depends on their final
  // number.
  const bool big = hallIds_.size() == 1;
  for (std::size_t place = 0; place < hallIds_.size(); ++place) {
    auto node = std::make_shared<HomeMjHallNode>(*gMgr().getHallManager()->getHallWithId(hallIds_[place]), big);
    // Two columns of two, right of the quick start; one large button in their middle.
    const float x = size.width * (big ? kHallsCentreX : place % 2 == 0 ? kLeftHallX : kRightHallX);
    // Places fill row by row: 0 and 1 on top, 2 and 3 below. On a 1280x720 screen place 3 is
    // centred near (1046, 324).
    const float y = big ? size.height * 0.55f : size.height * (place < 2 ? 0.66f : 0.45f);
    auto found = hallCallbacks().find(hallIds_[place]);
    // A hall outside the table still gets its button, but a tap on it reports nothing.
    const HallCallback callback = found == hallCallbacks().end() ? nullptr : found->second;
    auto button = addButton(node, x, y, [this, callback](HomeMenuTarget& target, VKButton&) {
      if (callback) (target.*callback)(*this);
    });
    hallButtons_.push_back(button);
    hallNodes_.push_back(node);
    if (big) bigBtn_ = button;
  }
  // Made even when there are no halls, so executeGuide has a node to point at whenever bigBtn_ is
  // unset.
  hallGroupNode_ = std::make_shared<pf::Node>();
  hallGroupNode_->setPosition(size.width * kHallsCentreX, size.height * 0.55f);
  addChild(hallGroupNode_);
}

// Not a pure query: when the step is due it also closes dialogs. With no application, controller
// or guide layer it returns false and closes nothing.
bool HomeMenuNode::checkHomeGuide() {
  GameApp* application = app();
  auto controller = application ? application->getController() : nullptr;
  auto guides = controller ? controller->getGuideRootLayer() : nullptr;
  if (!guides || !guides->checkGuideProgress(1, 1)) return false;
  if (auto alerts = controller->getAlertRootLayer()) alerts->popAllAlertLayer();
  return true;
}

// The argument is ignored; the menu runs step 1 whatever the caller passes.
void HomeMenuNode::executeGuide(int) {
  GameApp* application = app();
  auto controller = application ? application->getController() : nullptr;
  auto guides = controller ? controller->getGuideRootLayer() : nullptr;
  if (!guides) return;
  guides->executeGuideStep(1, {bigBtn_ ? pf::NodePtr(quickStartButton_) : hallGroupNode_, {}});
}

void HomeMenuNode::addModeButtons() {
  const pf::Size size = getContentSize();
  quickStartNode_ = std::make_shared<HomeQuickStartNode>();
  quickStartButton_ = addButton(quickStartNode_, size.width * kQuickStartX, size.height * 0.58f,
                                [this](HomeMenuTarget& target, VKButton& button) {
                                  target.homeMenuDidClickedQuickStart(*this, button);
                                });
  // Shares the quick start's column and width, while the more-modes button below is centred under
  // the halls.
  aloneButton_ = addButton(plate("单机游戏", kModeColor, HomeQuickStartNode::kWidth, 80, 36), size.width * kQuickStartX,
                           size.height * 0.28f,
                           [this](HomeMenuTarget& target, VKButton&) { target.homeMenuDidClickedAloneMode(*this); });
  moreModeButton_ = addButton(plate("更多玩法", kModeColor, HomeMjHallNode::kWidth, 80, 36), size.width * kHallsCentreX,
                              size.height * 0.28f, [this](HomeMenuTarget& target, VKButton& button) {
                                target.handleMenuDidClickedMoreMode(*this, button);
                              });
}

void HomeMenuNode::addBottomButtons() {
  const pf::Size size = getContentSize();
  // Added before the feature buttons so that it is drawn beneath them.
  addChild(pf::LayerColor::create(kBarColor, size.width, kBarHeight));
  using Report = std::function<void(HomeMenuTarget&, VKButton&)>;
  const std::vector<std::pair<std::string, Report>> features{
      {"客服", [this](HomeMenuTarget& t, VKButton&) { t.homeMenuDidClickedKefu(*this); }},
      {"任务", [this](HomeMenuTarget& t, VKButton&) { t.homeMenuDidClickedTask(*this); }},
      {"消息", [this](HomeMenuTarget& t, VKButton& b) { t.homeMenuDidClickedNews(*this, b); }},
      {"活动", [this](HomeMenuTarget& t, VKButton&) { t.homeMenuDidClickedActivity(*this); }},
      {"背包", [this](HomeMenuTarget& t, VKButton&) { t.homeMenuDidClickedBag(*this); }},
      {"好友", [this](HomeMenuTarget& t, VKButton&) { t.homeMenuDidClickedFriend(*this); }},
      {"商城", [this](HomeMenuTarget& t, VKButton&) { t.homeMenuDidClickedStore(*this); }},
      {"竞技场", [this](HomeMenuTarget& t, VKButton&) { t.homeMenuDidClickedArena(*this); }}};
  // The buttons share the width equally: at 1280 the eight get 160 each, so they are 144 wide with
  // centres at 80, 240 and so on up to 1200. Another entry narrows them all.
  const float step = size.width / static_cast<float>(features.size());
  for (std::size_t i = 0; i < features.size(); ++i) {
    bottomButtons_.push_back(addButton(plate(features[i].first, kFeatureColor, step - 16, kBarHeight - 20, 28),
                                       step * (static_cast<float>(i) + 0.5f), kBarHeight / 2, features[i].second));
  }
}

VKButtonPtr HomeMenuNode::getMjButton(std::size_t place) const {
  return place < hallButtons_.size() ? hallButtons_[place] : nullptr;
}

HomeMjHallNodePtr HomeMenuNode::getMjHallNode(std::size_t place) const {
  return place < hallNodes_.size() ? hallNodes_[place] : nullptr;
}

void HomeMenuNode::setButtonsEnabled(bool enabled) {
  // Only direct children are checked, which suffices because addButton attaches each button to the
  // menu itself; a button nested deeper would be missed.
  for (auto& child : getChildren()) {
    if (auto* button = dynamic_cast<VKButton*>(child.get())) button->setEnabled(enabled);
  }
}

// The mode and hall buttons fly in from beyond the right edge, one after another, and are all in
// place before the buttons are enabled.
void HomeMenuNode::playFlyIn() {
  // The order sets the stagger and is also the index into flyInRests_, so it must be the same on
  // every entry.
  std::vector<VKButtonPtr> flying{quickStartButton_, aloneButton_};
  flying.insert(flying.end(), hallButtons_.begin(), hallButtons_.end());
  flying.push_back(moreModeButton_);
  // Where the buttons rest is taken once, so a second entry during the flight finds the same places.
  if (flyInRests_.empty()) {
    // A null button still takes a slot, which keeps the later indices matched to their buttons.
    for (const VKButtonPtr& button : flying) flyInRests_.push_back(button ? button->getPosition() : pf::Vec2());
  }
  const float width = getContentSize().width;
  for (std::size_t i = 0; i < flying.size(); ++i) {
    const VKButtonPtr& button = flying[i];
    if (!button) continue;
    const pf::Vec2 rest = flyInRests_[i];
    // A move left from an earlier entry would otherwise run alongside the new one and pull the
    // button about.
    button->stopAllActions();
    button->setPosition(rest.x + width, rest.y);
    // With four halls, seven buttons fly: the last waits 6 * 0.04 = 0.24 s and lands at 0.54 s,
    // before the 0.65 s at which they are enabled. Raising the stagger, the flight time or the
    // number of buttons must keep that margin.
    button->runAction(pf::Sequence::create(
        {pf::DelayTime::create(kFlyInStagger * static_cast<float>(i)),
         pf::EaseOut::create(pf::MoveTo::create(kFlyInTime, rest), 2)}));
  }
}

void HomeMenuNode::onEnter() {
  NodeBase::onEnter();
  flyOutDone_ = false;
  playFlyIn();
  // Blocks taps on buttons that are still moving. The bottom bar doesn't fly, but its buttons are
  // disabled for the same time.
  setButtonsEnabled(false);
  scheduleOnce([this] { setButtonsEnabled(true); }, kEnableDelay);
  scheduleOnce(
      [this] {
        flyOutDone_ = true;
        GameApp* application = app();
        auto controller = application ? application->getController() : nullptr;
        // The dialogs go to whichever controller is current when the timer fires, not to the
        // menu's target. A missing controller, or one that isn't a HomeMenuTarget, is skipped, and
        // the result of showStartAlert is not used.
        if (auto* chain = dynamic_cast<HomeMenuTarget*>(controller.get())) chain->showStartAlert();
      },
      kStartAlertDelay);
}

}  // namespace mj
