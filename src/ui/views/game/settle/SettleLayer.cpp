/*
 * Builds the settlement screen and runs its motion from the cards' flight to the buttons.
 * initLayout creates the nodes and starts showSettleCell, whose timer then asks for the level-up
 * check and raises the bar. Four flags share the control: flyIning_, moveing_ and bottomMoving_
 * mark motion that must not be cut off, and isLayerShow_ turns taps away while the screen is faded
 * out. groups_ and cellInfo_ run in parallel, so a card finds its resting place by its own index.
 * Share, continue and back go to the target when it takes the callbacks; otherwise the screen
 * hides itself.
 */
#include "ui/views/game/settle/SettleLayer.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/PlatformConfig.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/utils/NodeHelpers.h"
#include "services/models/st/STManager.h"
#include "table/seat/SeatManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/game/settle/SettleLevelUpTarget.h"
#include "services/utils/AudioManager.h"
#include "services/utils/OnlineParamManager.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

constexpr float kDesignTableWidth = 1138;
constexpr float kDesignHeight = 640;

pf::Size screenSize() { return pf::Director::getInstance().getVisibleSize(); }
float leftEdge() { return pf::Director::getInstance().getVisibleOrigin().x; }
float rightEdge() { return leftEdge() + screenSize().width; }

void playSound(const char* stem) { gAudioMgr().playEffect(std::string("sound/") + stem + "." + kAudioFileSuffix); }

}  // namespace

SettleLayer::SettleLayer(const pf::Table& params, SeatLocalSettleDataPtr settleData)
    : AlertLayerBase(params), settleData_(std::move(settleData)) {
  // Width beyond the design table is split between the two sides: a screen 1338 wide gives 100,
  // and one of 1138 or less gives 0.
  paddingX_ = std::max(0.f, (screenSize().width - kDesignTableWidth) / 2);
}

// Runs after construction, because the groups take shared_from_this() as their target. The bar
// must exist before addFinger, which hangs its node on it, and the groups before showSettleCell,
// which sends them off.
void SettleLayer::initLayout(const pf::Table& params) {
  const std::string cellName = params.is_object() && params.contains("settleCellName") && params["settleCellName"].is_string()
                                   ? params["settleCellName"].get<std::string>()
                                   : "SettleCell";
  // Holds are refused from the start until the bar has come to rest.
  bottomMoving_ = true;
  addBlockLayer();
  setCanBlockLayerLongClick(false);
  setEnableBackKeyToClose(false);
  setEnableOutside(true);
  addCellGroups(cellName);
  addBottomBar();
  addFinger();
  gameUINode_ = newGameUI(params);
  if (gameUINode_) addChild(gameUINode_, 11);
  showGameUI();
  isLayerShow_ = true;
  showSettleCell();
}

void SettleLayer::addCellGroups(const std::string& settleCellName) {
  // Without a record there are no cards, but the bar still rises after the usual wait.
  if (!settleData_) return;
  const auto& rows = settleData_->getSettlePlayerDataArr();
  const bool two = rows.size() == 2;
  const float margin = two ? kTwoPlayerMargin : kMargin, gap = two ? kTwoPlayerGap : 0;
  const float y = screenSize().height / 2 + kCardRaise;
  float sum = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int index = int(i) + 1;
    auto group = newSettleCellGroup({rows[i], index, settleCellName});
    group->setTag(index);
    group->setName("cell_" + std::to_string(index));
    group->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
    // The anchor is the middle of the right edge, so the x values here and in cellInfo_ are right
    // edges.
    group->setAnchorPoint(pf::Vec2(1, 0.5f));
    group->setCascadeOpacityEnabled(true);
    // The sum takes in the card's own width and the gap before it. Two cards 300 wide on a screen
    // of 1138 starting at 0 rest with their right edges at 70 + 450 = 520 and 70 + 900 = 970.
    sum += group->getContentSize().width + gap;
    // The start differs from the resting place by exactly one screen width, so the cards all fly
    // the same distance.
    group->setPosition(rightEdge() + margin + paddingX_ + sum, y);
    cellInfo_.emplace_back(leftEdge() + margin + paddingX_ + sum, y);
    addChild(group, 10);
    groups_.push_back(group);
  }
}

void SettleLayer::addBottomBar() {
  const pf::Size size = screenSize();
  bottomNode_ = std::make_shared<pf::Node>();
  bottomNode_->setContentSize(pf::Size(size.width, 0));
  bottomNode_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The bar waits below the screen until showSettleBtn moves it up.
  bottomNode_->setPosition(size.width / 2, -100);
  bottomNode_->setCascadeOpacityEnabled(true);
  addChild(bottomNode_, 12);
  // Continue stands alone in the middle unless sharing is on. On a width of 1138 that is 569; with
  // sharing the two buttons stand at 363 and 775.
  float continueX = size.width / 2;
  auto* params = gParamsManager();
  if (params && params->getBoolValueWithVersionCode(kConfigShareOpenWX)) {
    shareButton_ = ButtonHelper::createButtonWithType(kNewGreenButton, "炫耀一下");
    shareButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));  // a kit button is placed by its corner otherwise
    shareButton_->setPosition(size.width / 2 - kButtonOffset, 0);
    shareButton_->onButtonClicked([this](VKButton&, bool) { shareOnClicked(); });
    bottomNode_->addChild(shareButton_);
    continueX = size.width / 2 + kButtonOffset;
  }
  continueButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, "继续游戏");
  continueButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  continueButton_->setPosition(continueX, 0);
  continueButton_->onButtonClicked([this](VKButton&, bool) { continueOnClicked(); });
  bottomNode_->addChild(continueButton_);
}

void SettleLayer::addFinger() {
  auto image = pf::Sprite::create("#table_settle_dw_zw.png");
  const pf::Size size = image->getContentSize();
  fingerNode_ = std::make_shared<pf::Node>();
  fingerNode_->setContentSize(size);
  fingerNode_->setAnchorPoint(pf::Vec2(1, 0));
  fingerNode_->setPosition(screenSize().width - 68, -50);
  // The hint stays hidden until the bar has arrived. As a child of the bar it moves and fades with
  // it.
  fingerNode_->setVisible(false);
  fingerNode_->setCascadeOpacityEnabled(true);
  image->setPosition(size.width / 2, size.height / 2);
  fingerNode_->addChild(image);
  auto hint = pf::Label::createWithSystemFont("长按该处可查看牌桌", "", 18);
  hint->setTextColor(pf::Color4B{109, 255, 242, 255});
  hint->setAnchorPoint(pf::Vec2(0.5f, 0));
  hint->setPosition(size.width / 2, 30);
  fingerNode_->addChild(hint, 1);
  bottomNode_->addChild(fingerNode_);
}

void SettleLayer::showSettleCell() {
  flyIning_ = true;
  const int n = int(groups_.size());
  for (int i = 1; i <= n; ++i) {
    auto& group = groups_[i - 1];
    // The action belongs to the group, so a shared pointer in its callback would make the group
    // keep itself alive.
    SettleCellGroup* raw = group.get();
    // Later cards leave later but wait less after landing, which brings the counts close together.
    // With four cards they begin at 1.2, 1.25, 1.3 and 1.35 s.
    group->runAction(pf::Sequence::create({pf::DelayTime::create(float(i - 1) * kFlyInterval),
                                           pf::CallFunc::create([] { playSound("search_photo"); }),
                                           pf::MoveTo::create(kFlyTime, cellInfo_[i - 1]),
                                           pf::DelayTime::create(0.3f + float(n - i) * 0.2f),
                                           pf::CallFunc::create([raw] { raw->playSettleGoldAnim(); })}));
  }
  // The wait is a fixed 1.8 s whatever the number of cards, and card taps, holds and the back
  // button are ignored until it ends.
  NodeHelpers::performWithDelay(*this, [this] {
    flyIning_ = false;
    checkLevelUp();
    showSettleBtn();
  }, kFlyInTotal);
}

// Single play has no player levels; the controller answers only where it offers the check.
void SettleLayer::checkLevelUp() {
  if (gMgr().getSeatManager()->getIsSingle()) return;
  const auto stack = std::dynamic_pointer_cast<AlertRootLayer>(getAlertTarget());
  const ViewTargetPtr controller = stack ? stack->getController() : nullptr;
  if (auto* check = dynamic_cast<SettleLevelUpTarget*>(controller.get())) check->checkLevelUp();
}

void SettleLayer::showSettleBtn() {
  const pf::Size size = screenSize();
  // The target height grows with the screen: a height of 640 gives (0 + 100) / 2 = 50, and 720
  // gives (90 + 100) / 2 = 95.
  const float scaledHeight = size.height * size.height / kDesignHeight;
  bottomNode_->runAction(pf::MoveTo::create(0.3f, pf::Vec2(size.width / 2, ((scaledHeight - size.height) / 2 + 100) / 2)));
  NodeHelpers::performWithDelay(*this, [this] { fingerNode_->setVisible(true); }, 0.35f);
  // The move takes 0.3 s and the flag falls at 0.4 s. A hold let in earlier would stop the bar's
  // actions and leave it halfway.
  NodeHelpers::performWithDelay(*this, [this] { bottomMoving_ = false; }, 0.4f);
}

namespace {
// The dim is drawn by the block layer's colour layer: fading the block layer itself shows nothing.
pf::NodePtr shadeOf(const BlockLayerPtr& block) {
  if (!block) return nullptr;
  // Without a colour layer the block layer itself is returned, and without a block layer null,
  // which the callers skip.
  if (const auto& colour = block->getColorLayer()) return colour;
  return block;
}
}  // namespace

bool SettleLayer::canHold() const { return !getShowing() && !getHiding() && getEnableOutside(); }

std::vector<pf::NodePtr> SettleLayer::fadingNodes() const {
  // The finger hint is not listed because it fades as a child of the bar.
  std::vector<pf::NodePtr> nodes(groups_.begin(), groups_.end());
  nodes.push_back(bottomNode_);
  if (gameUINode_) nodes.push_back(gameUINode_);
  return nodes;
}

// This and blockLayerTouchEnd form the two halves of a hold: the click fades the screen out and
// the end of the touch brings it back.
void SettleLayer::blockLayerDidClicked(BlockLayer& /*layer*/) {
  if (canHold()) hideSettleLayer();
}

void SettleLayer::blockLayerTouchEnd(BlockLayer& /*layer*/) {
  if (canHold()) showSettleLayer();
}

void SettleLayer::hideSettleLayer() {
  // The fade stops all actions on the cards and the bar, so it must not start while one of them is
  // still moving.
  if (flyIning_ || moveing_ || bottomMoving_) return;
  // Set at once, not after the fade: the nodes stay in place at zero opacity, and this flag is
  // what makes their taps do nothing.
  isLayerShow_ = false;
  for (const auto& node : fadingNodes()) {
    // Cards and buttons are nodes of nodes: the fade must reach their pictures and words too.
    NodeHelpers::setCascadeOpacityDeep(*node);
    node->stopAllActions();
    node->runAction(pf::Sequence::create({pf::DelayTime::create(0.2f), pf::FadeOut::create(0.5f)}));
  }
  if (const auto shade = shadeOf(getBlockLayer())) {
    shade->stopAllActions();
    shade->runAction(pf::Sequence::create({pf::FadeTo::create(0.2f, 150), pf::FadeTo::create(0.3f, 0)}));
  }
}

void SettleLayer::showSettleLayer() {
  // These flags do not hold up a release after a fade, since card taps need isLayerShow_ and so
  // cannot start a move meanwhile.
  if (flyIning_ || moveing_ || bottomMoving_) return;
  isLayerShow_ = true;
  for (const auto& node : fadingNodes()) {
    // This also drops a fade-out still in its delay, so a release within 0.2 s comes before the
    // cards have begun to fade.
    node->stopAllActions();
    node->runAction(pf::Sequence::create({pf::DelayTime::create(0.1f), pf::FadeIn::create(0.1f)}));
  }
  if (const auto shade = shadeOf(getBlockLayer())) {
    shade->stopAllActions();
    shade->runAction(pf::FadeTo::create(0.2f, kBlockLayerOpacity));
  }
}

void SettleLayer::settleCellOnClicked(SettleCellGroup& group, pf::Node* /*sender*/) {
  if (flyIning_ || moveing_ || !isLayerShow_) return;
  playSound("click");
  // A tap on the open card closes it; a tap on another card opens that one.
  if (clickedCell_.get() == &group) closeOpenCell(group);
  else openCell(group);
}

void SettleLayer::closeOpenCell(SettleCellGroup& group) {
  // The flag is raised before the call, so that a callback run at once would still leave it down.
  // Raised afterwards, it could block taps for good.
  moveing_ = true;
  group.hideDetail([this] { moveing_ = false; });
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    const auto& each = groups_[i];
    // The cards return to the stored x, not by an opposite shift, so they land exactly whatever
    // their present position.
    each->runAction(pf::MoveTo::create(kMoveTime, pf::Vec2(cellInfo_[i].x, each->getPositionY())));
  }
  clickedCell_.reset();
}

void SettleLayer::openCell(SettleCellGroup& group) {
  if (const auto& row = group.getData(); row && gVKSTMgr()) gVKSTMgr()->stLESeatSettlePlayerClicked(row->getUid(), row->getDeltaGold());
  const int tapped = group.getTag();
  for (const auto& each : groups_) {
    if (each.get() == &group) {
      clickedCell_ = each;
      continue;
    }
    // Cards with a lower tag leave to the left and the others to the right. With card 3 of 4
    // tapped, 1 and 2 go left and 4 goes right.
    const float shift = each->getTag() < tapped ? -rightEdge() : rightEdge();
    each->runAction(pf::MoveTo::create(kMoveTime, each->getPosition() + pf::Vec2(shift, 0)));
  }
  // The position is a right edge, so adding the width puts the card's left edge 50 in from the
  // padding: a card 262 wide without padding goes to 312.
  const float x = leftEdge() + kOpenCardLeft + paddingX_ + group.getContentSize().width;
  group.runAction(pf::MoveTo::create(kMoveTime, pf::Vec2(x, group.getPositionY())));
  moveing_ = true;
  group.showDetail([this] { moveing_ = false; });
}

void SettleLayer::shareOnClicked() {
  if (!isLayerShow_) return;
  // The click is reported before the target is told, and also when the screen just hides.
  if (gVKSTMgr()) gVKSTMgr()->stLESeatSettleShareClicked();
  if (auto target = target_.as<SettleLayerCallback>()) target->settleLayerDidClickedShare(*this);
  else hide(true);
}

void SettleLayer::continueOnClicked() {
  if (!isLayerShow_) return;
  if (auto target = target_.as<SettleLayerCallback>()) target->settleLayerDidClickedContinue(*this);
  else hide(true);
}

void SettleLayer::backOnClicked() {
  // Back waits for the cards to land but, unlike share and continue, also works while the screen
  // is faded out. Calling close directly skips this check.
  if (flyIning_) return;
  close();
}

void SettleLayer::close(pf::Node* /*sender*/) {
  if (auto target = target_.as<SettleLayerCallback>()) target->settleLayerDidClickedBack(*this);
  else hide(true);
}

// Variants override this to supply their own groups; addCellGroups gets its cards from here.
SettleCellGroupPtr SettleLayer::newSettleCellGroup(const SettleCellGroup::Params& params) {
  return SettleCellGroup::create(params);
}

}  // namespace mj
