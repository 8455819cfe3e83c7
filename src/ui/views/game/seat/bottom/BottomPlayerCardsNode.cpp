/*
 * Fills the own seat's cards from the model and carries a chosen discard from the hand row to the
 * seat manager. The row reports the choice, the tile leaves it at once, the throw is animated, and
 * only then is the request sent; a refusal redraws everything from the model. isWillTing_ decides
 * whether the choice goes out as a ready declaration or a plain discard. thrown_ remembers the
 * throw already shown, so that playing the applied action does not animate it twice.
 */
#include "ui/views/game/seat/bottom/BottomPlayerCardsNode.h"

#include "services/configs/DisplayConfig.h"
#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatWillAction.h"
#include "rules/mahjongLogic/MjAction.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/TutorialIds.h"
#include "services/utils/VKData.h"
#include "ui/views/game/seat/bottom/BottomOutCardsNode.h"
#include "ui/views/game/seat/bottom/BottomPairListNode.h"
#include "ui/views/public/HandEffect.h"

namespace mj {
namespace {

constexpr float kDesignWidth = 1136;  // the container's scale base, not the design width

// Null when there is no seat manager or no round, so callers check it before use.
std::shared_ptr<SeatData> currentRound() {
  const auto seatManager = gMgr().getSeatManager();
  return seatManager ? seatManager->getSeatData() : nullptr;
}

int outLackCardNum() { return tutorialIds().value(BottomPlayerCardsNode::kOutLackCardNum, 0); }

}  // namespace

BottomPlayerCardsNode::BottomPlayerCardsNode() { setDirection(kBottomIndex); }

std::shared_ptr<OutCardsNodeBase> BottomPlayerCardsNode::getBottomOutCardsNodeClass() {
  return OutCardsNodeBase::create<BottomOutCardsNode>();
}

std::shared_ptr<HandCardsNodeBase> BottomPlayerCardsNode::getBottomHandCardsNodeClass() {
  return HandCardsNodeBase::create<BottomHandCardsNode>();
}

std::shared_ptr<PairListNode> BottomPlayerCardsNode::getBottomPairListNodeClass() {
  return PairListNode::create<BottomPairListNode>();
}

// The base holds the row by its general type; the result is null if the row is absent or of
// another class, and callers must test it.
BottomHandCardsNode* BottomPlayerCardsNode::getBottomHandCardsNode() const {
  return dynamic_cast<BottomHandCardsNode*>(getHandCardsNode().get());
}

void BottomPlayerCardsNode::initLayout(const pf::Table&) {
  // The melds lie over the hand row's empty left slots.
  layOutParts({getBottomOutCardsNodeClass(), 0}, {getBottomHandCardsNodeClass(), 1}, {getBottomPairListNodeClass(), 2},
              {.anchor = pf::Vec2(0.5f, 0),
               .position = pf::Vec2(static_cast<float>(displayTable.cx), 0),
               .scale = static_cast<float>(displayTable.width) / kDesignWidth,
               .zorder = 1});
}

// Null data hides the node but is still stored first, so getData() is null afterwards. Without a
// round only the base part of the reset is done, and the hand row's own parameters are not passed
// on.
void BottomPlayerCardsNode::resetData(const std::shared_ptr<SeatPlayerCardsData>& data) {
  setData(data);
  if (!data) {
    printInfo("***** BottomPlayerCardsNode:resetData(playerCardsData) playerCardsData is error *****");
    setVisible(false);
    return;
  }
  PlayerCardsNodeBase::resetData(data);
  setVisible(true);
  const auto round = currentRound();
  if (!round) return;
  setEnableDiscard(data->getEnableDiscard());
  // A reload drops a pending ready choice; showTingTips must be called again before a tap declares
  // ready.
  isWillTing_ = isWillGang_ = false;
  setUid(data->getUid());
  setLack(data->getLack());
  if (auto* row = getBottomHandCardsNode()) {
    BottomHandCardsNode::OwnResetParams params;
    params.handCardDataArr = data->getUIHandCardDataArr();
    params.lack = data->getLack();
    params.isTinged = data->getTing();
    params.isSurred = data->getChargeStatus() == ChargeStatus::kGiveUp;
    params.isWined = data->getChargeStatus() == ChargeStatus::kWinEnd;
    params.isHost = data->getHost();
    params.isEnd = round->getStatus() == kSeatEnd;
    params.onlyEnableDiscardDrawCard = data->getOnlyEnableDiscardDrawCard();
    // While discarding is disabled the dictionary stays empty, so the row receives no ready
    // choices.
    if (getEnableDiscard()) params.tingDict = data->getTingDict();
    params.needShow = getShowUid() && *getShowUid() == data->getUid();
    row->resetData(params);
  }
  resetOutAndPairs(*data);
  updateDiscardTutorial();
}

// The hint depends on both the model and a stored flag. The first accepted discard sets that flag,
// after which later resets only hide the hint.
void BottomPlayerCardsNode::updateDiscardTutorial() {
  const bool followed = tutorialIds().value(kDiscardTutorial, false);
  if (getData() && getData()->getEnableClickDiscard() && !followed) showDiscardTutorial();
  else hideDiscardTutorial();
}

void BottomPlayerCardsNode::showDiscardTutorial() {
  // Resets may come repeatedly while the hint is up; the held pointer keeps it from being added
  // twice.
  if (discardTutorial_) return;
  HandEffect::Params params;
  params.tutorialType = HandEffect::Type::Bowen;
  params.handModel = HandEffect::HandModel::Two;
  params.dir = HandEffect::Dir::Left;
  discardTutorial_ = HandEffect::create(params);
  discardTutorial_->setPosition(static_cast<float>(displayTable.cx), static_cast<float>(displayTable.bottom) + kDiscardTutorialY);
  addChild(discardTutorial_, kDiscardTutorialDepth);
}

void BottomPlayerCardsNode::hideDiscardTutorial() {
  if (!discardTutorial_) return;
  discardTutorial_->removeFromParent();
  discardTutorial_ = nullptr;
}

void BottomPlayerCardsNode::clear() {
  PlayerCardsNodeBase::clear();
  // Lets the next lack discard be counted again.
  benjuIsOutLack_ = false;
  hideDiscardTutorial();
}

void BottomPlayerCardsNode::setHandCardsNormalState() {
  if (auto* row = getBottomHandCardsNode()) row->setWhiteState();
  isWillTing_ = false;
}

void BottomPlayerCardsNode::setSelectedCardNode(const CardNodePtr& view) {
  if (auto* row = getBottomHandCardsNode()) row->setSelectedCardNode(view);
}

void BottomPlayerCardsNode::showTingTips() {
  isWillTing_ = true;
  if (auto* row = getBottomHandCardsNode()) row->showTingTips();
}

void BottomPlayerCardsNode::handCardsNodeDidSelectedCard(BottomHandCardsNode& row, const CardNodePtr& view) {
  if (auto target = target_.as<BottomHandCardsNodeCallback>()) target->handCardsNodeDidSelectedCard(row, view);
}

void BottomPlayerCardsNode::handCardsNodeDidClickedCard(BottomHandCardsNode& row, const CardNodePtr& view) {
  if (auto target = target_.as<BottomHandCardsNodeCallback>()) target->handCardsNodeDidClickedCard(row, view);
}

void BottomPlayerCardsNode::handCardsNodeDidClickedTing(BottomHandCardsNode& row) {
  if (auto target = target_.as<BottomHandCardsNodeCallback>()) target->handCardsNodeDidClickedTing(row);
}

// Counts at most one lack discard between two calls of clear(), up to kMaxOutLackCount in the
// stored total. With 0 stored, two lack tiles thrown before clear() leave 1. A tile of another
// type instead brings up the tip while the row still has a last lack tile.
void BottomPlayerCardsNode::countLackDiscard(const CardDataPtr& tile) {
  const auto lack = getLack();
  if (!lack || *lack <= 0) return;
  if (tile->getType() == *lack) {
    const int count = outLackCardNum();
    if (count >= kMaxOutLackCount || benjuIsOutLack_) return;
    benjuIsOutLack_ = true;
    writableTutorialIds()[kOutLackCardNum] = count + 1;
    saveVKDataLater();
  } else if (auto* row = getBottomHandCardsNode(); row && row->getLastLackCardNode()) {
    sendMsg(EVENT_SHOW_TUTORIAL_TIPS, pf::Table{{"id", kLackTipId}});
  }
}

// Everything up to the tile check may turn the choice down without side effects; after it the
// tutorial is marked as followed and the tile leaves the row.
void BottomPlayerCardsNode::handCardsNodeDidSelectedDiscard(BottomHandCardsNode& row, const CardNodePtr& view) {
  printInfo("BottomPlayerCardsNode:handCardsNodeDidSelectedDiscard");
  if (!view) return;
  const auto& data = getData();
  if (!data || !data->getEnableDiscard()) return;
  const CardDataPtr tile = view->getCardData();
  if (!tile) return;
  hideDiscardTutorial();
  writableTutorialIds()[kDiscardTutorial] = true;
  saveVKDataLater();
  countLackDiscard(tile);
  // Taken before the flags are cleared below, because the callback needs the kind when the throw
  // has ended.
  const int kind = isWillTing_ ? MjAction::kTing : MjAction::kDiscard;
  if (isWillTing_) row.tingWithCardNode(view);
  else row.discardWithCardNode(view);
  isWillTing_ = isWillGang_ = false;
  if (auto target = target_.as<BottomPlayerCardsNodeCallback>()) {
    target->hideActionMenu();
    target->hideGroupNode();
  }
  const auto round = currentRound();
  if (!round || !round->getLastActionData()) return;
  // Numbered now: an action applied during the throw makes the request stale, and it is refused.
  const int number = round->getLastActionData()->getNumber() + 1;
  // The callback captures a raw this, so it tests this weak pointer first in case the node is
  // destroyed during the throw.
  std::weak_ptr<pf::Node> weakSelf = shared_from_this();
  // Must be set before the animation call, which runs the callback immediately when there is no
  // discard area or no next slot.
  thrown_ = Thrown{number, tile->getId()};
  playHandOutCardAnim(tile, [this, weakSelf, kind, tile, number] {
    if (weakSelf.expired()) return;
    showOutFlag(tile);
    sendDiscard(kind, tile, number);
    if (auto target = target_.as<PlayerCardsNodeCallback>()) target->playerCardsNodeDidOutCardAnim(*this);
  }, true);
}

// Runs after the throw with the number fixed before it: if the last action was 41, the request
// carries 42.
void BottomPlayerCardsNode::sendDiscard(int kind, const CardDataPtr& tile, int number) {
  const auto round = currentRound();
  const auto seatManager = gMgr().getSeatManager();
  if (!round || !seatManager) return;
  const SeatActionDataPtr action = SeatWillAction::createWillAction(round.get(), getUid(), kind, tile, nullptr);
  if (!action) return;
  if (seatManager->requestAction(action, number)) return;
  // Refused: the tile that left the row is drawn again from the model at once.
  resetData(round->getPlayerCardsDataWithUid(getUid()));
}

// Both the action number and the tile id must match, as another action could carry the same
// number. A match clears thrown_, so it answers true once per throw.
bool BottomPlayerCardsNode::isOwnThrowApplied(const CardData& tile) {
  const auto round = currentRound();
  const auto last = round ? round->getLastActionData() : nullptr;
  const bool applied = thrown_ && last && last->getNumber() == thrown_->number && tile.getId() == thrown_->tileId;
  if (applied) thrown_.reset();
  return applied;
}

// taken means the tile has already left the hand row, so only the flight remains. A null tile
// returns without calling done; the other early exits do call it, so the caller's next step still
// runs.
void BottomPlayerCardsNode::playHandOutCardAnim(const CardDataPtr& tile, Done done, bool taken) {
  if (!tile) {
    printInfo("Warning: BottomPlayerCardsNode:playHandOutCardAnim cardData == nil");
    return;
  }
  auto finish = [&done] {
    if (done) done();
  };
  if (!getOutCardsNode()) {
    printInfo("Warning: BottomPlayerCardsNode:playHandOutCardAnim outCardsNode == nil");
    return finish();
  }
  if (!getOutCardsNode()->getNextOutCardNode()) {
    printInfo("Warning: BottomPlayerCardsNode:playHandOutCardAnim nextOutCardNode == nil");
    return finish();
  }
  // Has to come before any tile is taken from the row: the own throw was shown already, and going
  // on would empty a second tile and repeat the flight.
  if (!taken && isOwnThrowApplied(*tile)) return finish();
  // A discard played for the seat whose reload came first has left the row already.
  if (!taken && !takeBackReloadedDiscard(*tile)) {
    auto* row = getBottomHandCardsNode();
    if (!row) {
      printInfo("Warning: BottomPlayerCardsNode:playHandOutCardAnim handCardsNode == nil");
      return finish();
    }
    if (!row->getDrawCardNode() || !row->getDrawCardNode()->getCardData()) {
      printInfo("Warning: BottomPlayerCardsNode:playHandOutCardAnim drawCardNode == nil");
      return finish();
    }
    // Emptying the view's data removes the tile from the row before its copy flies to the discard
    // area.
    if (auto view = row->getAutoDiscardCardNode(tile)) view->setCardData(nullptr);
  }
  throwIntoNextSlot(tile, std::move(done), true);
}

}  // namespace mj
