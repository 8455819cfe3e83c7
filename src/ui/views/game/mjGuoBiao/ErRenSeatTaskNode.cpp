/*
 * Draws the current hand task from a SeatTaskData record. The constructor builds the lasting
 * parts: background, title, multiple and done flags. resetData empties rootNode_ and refills it
 * through showCondition, which chooses a tile, pattern or doubling display by the task's kind. A
 * pattern task also gets a hidden tip, which the help button toggles and a scene-wide touch
 * listener closes. The done flags are switched on from outside, after the task has been set.
 */
#include "ui/views/game/mjGuoBiao/ErRenSeatTaskNode.h"

#include "services/configs/ImageResConfig.h"
#include "services/configs/MjConfig.h"
#include "rules/mahjongLogic/CardData.h"
#include "rules/mahjongLogic/MjPointConfig.h"
#include "rules/mahjongLogic/PairData.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "services/utils/NumberFunctions.h"
#include "ui/views/game/seat/CardNode.h"
#include "ui/views/game/seat/HandAndPairNode.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"

namespace mj {
namespace {

// Task kinds.
constexpr int kChow = 1, kPeng = 2, kGang = 3, kWinCard = 4, kWinPoint = 5, kDouble = 6;
const pf::Color4B kConditionColour(90, 220, 213, 255);
constexpr float kTallShift = 13;  // a taller tip moves its text and example down by this much

// Null when no row carries the id; showCondition then adds no condition, while the panel and its
// multiple still show.
const PointRow* pointRowWithId(int id) {
  for (const auto& row : MjPointConfig::getRows()) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

pf::LabelPtr conditionText(const std::string& text, float size) {
  auto label = pf::Label::createWithSystemFont(text, "", size);
  label->setTextColor(kConditionColour);
  return label;
}

// The example's tiles and melds from its plain form {hand, pair: [{action, cards}]}.
void readDemo(const pf::Table& demo, CardDataArr& tiles, PairDataArr& melds) {
  // Anything but an object leaves both lists untouched, and newTipNode then builds the tip without
  // an example.
  if (!demo.is_object()) return;
  if (auto hand = demo.find("hand"); hand != demo.end() && hand->is_array()) {
    for (const auto& id : *hand) {
      // Entries that are not integers are skipped, so one bad tile does not cost the rest of the
      // example.
      if (id.is_number_integer()) tiles.push_back(CardData::create(id.get<int>()));
    }
  }
  if (auto pairs = demo.find("pair"); pairs != demo.end() && pairs->is_array()) {
    for (const auto& pair : *pairs) {
      // A meld that cannot be built from its entry is left out, so the list holds no null.
      if (auto meld = PairData::create(pair)) melds.push_back(meld);
    }
  }
}

}  // namespace

std::shared_ptr<ErRenSeatTaskNode> ErRenSeatTaskNode::create() { return NodeBase::create<ErRenSeatTaskNode>(); }

ErRenSeatTaskNode::ErRenSeatTaskNode() {
  KitAtlas::addPlist(kAtlas);
  taskBg_ = pf::Sprite::create(ImageResConfig::TABLE_RENWULAN_PNG);
  addChild(taskBg_, 0);
  titleImage_ = pf::Sprite::create(ImageResConfig::TABLE_TASK_PAIJURENWU_PNG);
  titleImage_->setPosition(-15, 80);
  addChild(titleImage_, 5);
  doubleLabel_ = RichLabel::create(pf::Table{{"charSpace", -5}});
  doubleLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  doubleLabel_->setPosition(-15, -63);
  doubleLabel_->setVisible(false);
  addChild(doubleLabel_, 3);
  aDoneFlag_ = pf::Sprite::create(kDoneFlag);
  aDoneFlag_->setPosition(-85, 95);
  aDoneFlag_->setVisible(false);
  addChild(aDoneFlag_, 5);
  bDoneFlag_ = pf::Sprite::create(kDoneFlag);
  bDoneFlag_->setPosition(-85, -75);
  bDoneFlag_->setVisible(false);
  addChild(bDoneFlag_, 5);
  // Holds what belongs to one task, so a single removeAllChildren clears it without touching the
  // lasting parts above.
  rootNode_ = pf::Node::create();
  addChild(rootNode_, 3);
}

void ErRenSeatTaskNode::onEnterTransitionFinish() {
  // Entering the scene can happen more than once for the same node; the guard keeps it to one
  // listener.
  if (touchListener_) return;
  // Any touch the controls above have not taken closes the tip and goes on to the table.
  touchListener_ = pf::EventListenerTouchOneByOne::create();
  touchListener_->onTouchBegan = [this](const pf::Touch&) {
    hideTipNode();
    return false;
  };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void ErRenSeatTaskNode::resetData(const SeatTaskDataPtr& task) {
  // Compares the pointers, not the contents: a new record with equal values still rebuilds the
  // condition and closes an open tip.
  if (task == data_) return;
  data_ = task;
  if (!task) {
    setVisible(false);
    return;
  }
  setVisible(true);
  rootNode_->removeAllChildren();
  // The members share ownership, so removed nodes would live on detached. A tile or doubling task
  // sets no new tip, and hideTipNode would go on working on the old one.
  tipNode_ = nullptr;
  helpButton_ = nullptr;
  actionSprite_ = nullptr;
  cardNode_ = nullptr;
  conditionLabel_ = nullptr;
  showCondition(*task);
  // A multiple below 2 changes nothing and is not shown: 2 gives "x2", while 1 hides the label and
  // leaves its old text.
  if (task->getDouble() >= 2) {
    doubleLabel_->setString(formatNumberStr("x" + std::to_string(task->getDouble()), kMultiplePrefix));
  }
  doubleLabel_->setVisible(task->getDouble() >= 2);
}

void ErRenSeatTaskNode::showCondition(const SeatTaskData& task) {
  // The kind decides how the value is read: a tile for the first four, the id of a pattern row for
  // kWinPoint, a number of doublings for kDouble. An unknown kind leaves the condition area empty.
  switch (task.getId()) {
    case kChow: return showCPGHCondition(ImageResConfig::RENWU_CHI_PNG, task.getValue());
    case kPeng: return showCPGHCondition(ImageResConfig::RENWU_PENG_PNG, task.getValue());
    case kGang: return showCPGHCondition(ImageResConfig::RENWU_GANG_PNG, task.getValue());
    case kWinCard: return showCPGHCondition(ImageResConfig::RENWU_HU_PNG, task.getValue());
    case kWinPoint:
      if (const PointRow* row = pointRowWithId(task.getValue())) {
        showHuCardCondition("胡\n" + row->name, row->demo, row->help.value_or(""));
      }
      return;
    case kDouble: return showDoubleCondition(task.getValue());
    default: return;
  }
}

void ErRenSeatTaskNode::showCPGHCondition(const std::string& icon, int tile) {
  actionSprite_ = pf::Sprite::create(icon);
  actionSprite_->setPosition(-55, 10);
  rootNode_->addChild(actionSprite_);
  auto card = CardNode::create(CardData::create(tile), pf::Table{{"state", MjConfig::kBottomHandStandShowState}});
  card->setScale(0.8f);
  card->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  card->setPosition(5, 15);
  rootNode_->addChild(card);
  cardNode_ = card;
}

void ErRenSeatTaskNode::showHuCardCondition(const std::string& text, const pf::Table& demo, const std::string& help) {
  conditionLabel_ = conditionText(text, 24);
  conditionLabel_->setAlignment(pf::TextHAlignment::Center, pf::TextVAlignment::Top);
  conditionLabel_->setPosition(-15, 30);
  rootNode_->addChild(conditionLabel_);

  helpButton_ = ButtonHelper::createScaleButton(pf::Sprite::create(kHelpImage), 1.06f, pf::Size(80, 80));
  helpButton_->setPosition(30, -15);
  helpButton_->onButtonClicked([this](VKButton& button, bool) { helpOnClicked(button); });
  rootNode_->addChild(helpButton_);

  // The tip is built in advance and hidden, so a click has only to change its visibility; its z of
  // 3 puts it over the label and the button.
  tipNode_ = newTipNode(demo, help);
  rootNode_->addChild(tipNode_, 3);
}

pf::NodePtr ErRenSeatTaskNode::newTipNode(const pf::Table& demo, const std::string& help) {
  auto tip = pf::Node::create();
  tip->setVisible(false);
  tip->setAnchorPoint(pf::Vec2(0, 0.5f));
  tip->setPosition(55, 50);
  auto frame = pf::Scale9Sprite::create(kTipFrame, pf::Rect(30, 10, 1, 1));
  frame->setAnchorPoint(pf::Vec2(0, 0));
  tip->addChild(frame);
  auto text = pf::Label::createWithSystemFont(help, "", 18);
  // The width has to be set before getLineCount is asked below, because it decides where the help
  // wraps. From x 33 the text ends at 623, inside the 630 of the frame.
  text->setWidth(590);
  text->setAnchorPoint(pf::Vec2(0, 0));
  tip->addChild(text);
  pf::NodePtr example;
  CardDataArr tiles;
  PairDataArr melds;
  readDemo(demo, tiles, melds);
  if (!tiles.empty() || !melds.empty()) {
    auto hand = NodeBase::create<HandAndPairNode>();
    hand->resetData(tiles, melds);
    // Shrinks the hand to about 0.536 of its size, so a row 1138 wide becomes 610; with the offset
    // of 20 below that makes up the full tip width.
    hand->setScale(610.0f / 1138);
    tip->addChild(hand, 10);
    example = hand;
  }
  // A help of more than one line (taller than the 21 points of one line) needs the taller tip.
  const bool tall = text->getLineCount() > 1;
  // A help of one line gives height 118, text at y 22 and example at y -43; a longer one gives
  // 136, 9 and -56.
  const float height = tall ? kTallTipHeight : kTipHeight;
  const float shift = tall ? kTallShift : 0;
  tip->setContentSize(pf::Size(kTipWidth, height));
  frame->setPreferredSize(pf::Size(kTipWidth, height));
  text->setPosition(33, 22 - shift);
  if (example) example->setPosition(20, -43 - shift);
  return tip;
}

void ErRenSeatTaskNode::helpOnClicked(VKButton& /*button*/) {
  // The toggle relies on the button taking its touch before touchListener_ does; otherwise the
  // listener would hide an open tip first and the click would show it again.
  if (tipNode_) tipNode_->setVisible(!tipNode_->isVisible());
}

void ErRenSeatTaskNode::showDoubleCondition(int count) {
  conditionLabel_ = conditionText("加倍" + std::to_string(count) + "次", 32);
  conditionLabel_->setAnchorPoint(pf::Vec2(0.5f, 0));
  conditionLabel_->setPosition(-18, 0);
  rootNode_->addChild(conditionLabel_);
}

void ErRenSeatTaskNode::showADoneFlag() { aDoneFlag_->setVisible(true); }
void ErRenSeatTaskNode::showBDoneFlag() { bDoneFlag_->setVisible(true); }

void ErRenSeatTaskNode::hideTipNode() {
  if (tipNode_) tipNode_->setVisible(false);
}

void ErRenSeatTaskNode::clear() {
  // Forgetting the record also makes resetData rebuild the panel if the same one is passed again.
  data_ = nullptr;
  setVisible(false);
  rootNode_->removeAllChildren();
  tipNode_ = nullptr;
  helpButton_ = nullptr;
  // The multiple and the flags hang on the panel itself, not on rootNode_, so they have to be
  // hidden one by one.
  doubleLabel_->setVisible(false);
  aDoneFlag_->setVisible(false);
  bDoneFlag_->setVisible(false);
}

}  // namespace mj
