/*
 * Builds a row of claim buttons on a root node and moves that node in from the right edge and
 * back. show makes a button per displayable action and records button and action at the same index
 * of two lists. A tap looks its button up there, and actionOnClicked passes the action to the
 * target, which decides when to call hide. hide leaves the buttons in place; the next show clears
 * them. The double button also carries a tutorial hand until its first tap is recorded.
 */
#include "ui/views/game/table/SeatActionMenuNode.h"

#include <algorithm>

#include "services/configs/DisplayConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/utils/NodeHelpers.h"
#include "rules/mahjongLogic/MjAction.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "services/utils/MsgManager.h"
#include "services/utils/TutorialIds.h"
#include "services/utils/VKData.h"
#include "ui/views/public/HandEffect.h"
#include "ui/views/game/SeatVariantViewRegistry.h"
#include "ui/views/game/table/SeatManagerPlayerLayer.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

constexpr float kHandInset = 23;
constexpr float kHandBelowTop = 15;

bool isKong(int action) {
  return action == MjAction::kChowGang || action == MjAction::kMingGang || action == MjAction::kAnGang ||
         action == MjAction::kGang;
}

std::string frame(const char* name) { return std::string("#") + name; }

}  // namespace

std::optional<SeatActionMenuNode::ActionPictures> SeatActionMenuNode::getActionPictures(int action) {
  using namespace ImageResConfig;
  const std::string yellow = frame(TABLE_ACTION_BTN_YELLOW_PNG), red = frame(TABLE_ACTION_BTN_RED_PNG);
  switch (action) {
    case MjAction::kTing: return ActionPictures{frame(TABLE_ACTION_BTN_TING_PNG), yellow};
    case MjAction::kChow: return ActionPictures{frame(TABLE_ACTION_BTN_CHI_PNG), yellow};
    case MjAction::kPeng: return ActionPictures{frame(TABLE_ACTION_BTN_PENG_PNG), yellow};
    // The four kong kinds share one picture; the exact kind is kept in actions_ and reported on a
    // tap.
    case MjAction::kChowGang:
    case MjAction::kMingGang:
    case MjAction::kAnGang:
    case MjAction::kGang: return ActionPictures{frame(TABLE_ACTION_BTN_GANG_PNG), yellow};
    case MjAction::kChowWin:
    case MjAction::kDrawWin:
    case MjAction::kQiangGangWin:
    case MjAction::kWin: return ActionPictures{frame(TABLE_ACTION_BTN_HU_PNG), red};
    case MjAction::kDouble: return ActionPictures{frame(TABLE_ACTION_BTN_JIABEI_PNG), red};
    case MjAction::kPass: return ActionPictures{frame(TABLE_ACTION_BTN_QI_PNG), frame(TABLE_ACTION_BTN_GRAY_PNG)};
    default: return std::nullopt;
  }
}

std::shared_ptr<SeatActionMenuNode> SeatActionMenuNode::create(int gameType) {
  return NodeBase::create<SeatActionMenuNode>(pf::Table{{"gameType", gameType}});
}

SeatActionMenuNode::SeatActionMenuNode(const pf::Table& params)
    : NodeBase(params), gameType_(params.is_object() ? params.value("gameType", 0) : 0) {
  initLayout();
}

void SeatActionMenuNode::initLayout() {
  KitAtlas::addPlist(kAtlas);
  setAnchorPoint(pf::Vec2(1, 0));
  setPosition(static_cast<float>(displayTable.right), kHeight);
  rootNode_ = pf::Node::create();
  // hide fades only the root, so opacity has to cascade from there to the buttons and on to their
  // icons.
  rootNode_->setCascadeOpacityEnabled(true);
  addChild(rootNode_);
  NodeHelpers::setBlock(*rootNode_, true);
}

int SeatActionMenuNode::getActionOfButton(const VKButton& button) const {
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i].get() == &button) return actions_[i];
  return MjAction::kUnkown;
}

VKButtonPtr SeatActionMenuNode::addActionItem(int action) {
  const auto pictures = getActionPictures(action);
  if (!pictures) return nullptr;
  auto button = ButtonHelper::createScaleButton(pf::Sprite::create(pictures->background), kPressedScale,
                                                pf::Size(kTouchSide, kTouchSide));
  button->setCascadeOpacityEnabled(true);  // the row fades out as one
  auto icon = pf::Sprite::create(pictures->icon);
  icon->setPosition(kTouchSide / 2, kTouchSide / 2);
  button->addChild(icon, 1);
  if (action == MjAction::kDouble) {
    // The tip message goes out whenever a double button is built, the hand below only while the
    // tutorial flag is unset.
    sendMsg(EVENT_SHOW_TUTORIAL_TIPS, pf::Table{{"id", kDoubleTipId}});
    if (!tutorialIds().value(kDoubleTutorialFlag, false)) {
      HandEffect::Params params;
      params.dir = HandEffect::Dir::Left;
      params.tutorialType = HandEffect::Type::GuangQuan;
      doubleHand_ = HandEffect::create(params);
      // The hand points from there; its ring falls on the button's middle.
      doubleHand_->setPosition(kHandInset, kTouchSide - kHandBelowTop);
      button->addChild(doubleHand_, 2);
    }
  }
  return button;
}

void SeatActionMenuNode::clearButtons() {
  for (const auto& button : buttons_) button->removeFromParent();
  buttons_.clear();
  actions_.clear();
  doubleHand_.reset();
}

float SeatActionMenuNode::getShownX(float width) {
  // The result is relative to the menu, which sits at the right edge, so it is negative for a row
  // left of that edge. With the edge at 1280, the head at 1180 and a width of 255 it is 1180 - 40
  // - 255 - 1280 = -395, and the row ends at 1140.
  const float headLeft = SeatManagerPlayerLayer::getHeadNodeRect(kRightIndex).x;
  return headLeft - kHeadGap - width - static_cast<float>(displayTable.right);
}

void SeatActionMenuNode::show(const std::vector<int>& actions) {
  if (!rootNode_) return;
  clearButtons();
  float x = kFirstX, height = 0;
  for (int action : actions) {
    auto button = addActionItem(action);
    // A kind without pictures is skipped before either list grows, so the two stay in step index
    // by index.
    if (!button) continue;
    button->setAnchorPoint(pf::Vec2(0, 0));
    button->setPosition(x, 0);
    button->onButtonClicked([this](VKButton& tapped, bool) { actionOnClicked(tapped); });
    rootNode_->addChild(button);
    buttons_.push_back(button);
    actions_.push_back(action);
    if (height == 0) height = button->getContentSize().height;
    // With buttons 140 wide, two of them stand at 10 and 130 and leave x at 250. The row width
    // below is then 255, the last button ends at 270, and the slide takes 255 * 0.05 / 100 =
    // 0.1275 s.
    x += button->getContentSize().width - kButtonOverlap;
  }
  const SeatVariantView* variant = SeatVariantViewRegistry::find(gameType_);
  if (variant && variant->kongShowsTutorialTip && std::any_of(actions.begin(), actions.end(), isKong))
    sendMsg(EVENT_SHOW_TUTORIAL_TIPS, pf::Table{{"id", kKongTipId}});
  const float width = x + kRowEndSpace;
  rootNode_->setContentSize(pf::Size(width, height));
  // Also drops the last step of a running hide, which would put the row back to x 0 after it was
  // shown.
  rootNode_->stopAllActions();
  rootNode_->setOpacity(255);  // a show during the fade of a hide must not slide in a faded row
  rootNode_->runAction(pf::MoveTo::create(width * kSlideSecondsPer100 / 100, pf::Vec2(getShownX(width), 0)));
}

void SeatActionMenuNode::hide() {
  if (!rootNode_) return;
  rootNode_->stopAllActions();
  pf::Node* root = rootNode_.get();
  // The row does not slide out: it fades, and once invisible it jumps to x 0, beyond the edge,
  // where the next show starts its slide. The raw pointer holds because the action runs on that
  // very node.
  rootNode_->runAction(pf::Sequence::create({pf::FadeOut::create(kHideFadeSeconds), pf::CallFunc::create([root] {
                                               root->setPosition(0, 0);
                                               root->setOpacity(255);
                                             })}));
}

void SeatActionMenuNode::actionOnClicked(VKButton& button) {
  const int action = getActionOfButton(button);
  if (action == MjAction::kDouble && doubleHand_ && doubleHand_->getParent() == &button) {
    doubleHand_->removeFromParent();
    doubleHand_.reset();
    writableTutorialIds()[kDoubleTutorialFlag] = true;
    saveVKDataLater();
  }
  // Comes last, as the target may rebuild the row here and drop the button that was tapped.
  if (auto target = target_.as<SeatActionMenuCallback>()) target->actionMenuNodeDidSelectedAction(*this, action);
}

}  // namespace mj
