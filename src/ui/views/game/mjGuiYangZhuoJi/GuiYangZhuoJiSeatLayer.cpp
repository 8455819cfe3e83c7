/*
 * Runs the Guiyang table's end of hand and its two table tips. handleZhuoJi opens the chicken
 * dialog and raises isShowZhuoJi_; while that is set, handleSeatEnd only notes the end event in
 * isSeatEndWaiting_. The dialog's finish, or its early close with an end event waiting, leads to
 * showSeatEnd, which lays the hands down, marks the tiles and starts the base animation. The
 * settlement screen later gets the same chicken tile id that the marks use. During play, discards
 * and taps on the own hand can send a tip.
 */
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiSeatLayer.h"

#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/utils/NodeHelpers.h"
#include "table/seat/SeatActionData.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatPlayerCardsData.h"
#include "ui/uikit/AlertRootLayer.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiSettleLayer.h"
#include "ui/views/game/mjGuiYangZhuoJi/GYZJSeatManagerPlayerLayer.h"
#include "ui/views/game/seat/PairListNode.h"
#include "ui/views/game/seat/PairNode.h"
#include "ui/views/game/seat/bottom/BottomHandNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiBottomPlayerCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiCardNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiLeftPlayerCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiRightPlayerCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiTopPlayerCardsNode.h"
#include "ui/views/game/seat/left/LeftHandNode.h"
#include "ui/views/game/seat/right/RightHandNode.h"
#include "ui/views/game/seat/top/TopHandNode.h"

namespace mj {

namespace {
constexpr const char* kNoSeatDataLine = "GuiYangZhuoJiSeatLayer: no round at the end of the hand";
constexpr const char* kNoRoundOnTapLine = "GuiYangZhuoJiSeatLayer: no round for the tapped tile";
// Table tips: a plain hand wins only by self-draw; an unready seat pays for its discarded one of bamboos.
constexpr int kCatchDiscardTip = 503;
constexpr int kYaoJiDiscardTip = 504;
}

// Pairs each direction with its Guiyang cards node and the plain hand node of that side; any other
// direction gives null.
std::shared_ptr<PlayerCardsNodeBase> GuiYangZhuoJiSeatLayer::newPlayerCardsNode(int direction) {
  switch (direction) {
    case kBottomIndex: return makeSide<GuiYangZhuoJiBottomPlayerCardsNode, BottomHandNode>();
    case kRightIndex: return makeSide<GuiYangZhuoJiRightPlayerCardsNode, RightHandNode>();
    case kTopIndex: return makeSide<GuiYangZhuoJiTopPlayerCardsNode, TopHandNode>();
    case kLeftIndex: return makeSide<GuiYangZhuoJiLeftPlayerCardsNode, LeftHandNode>();
    default: return nullptr;
  }
}

std::shared_ptr<SeatManagerPlayerLayer> GuiYangZhuoJiSeatLayer::newManagerPlayerLayer() {
  return SeatManagerPlayerLayer::createFor<GYZJSeatManagerPlayerLayer>(
      {.playerCount = getPlayerCount(), .isSingle = getIsSingle(), .bottomLayer = getBottomLayer(),
       .middleLayer = getMiddleLayer(), .topLayer = getTopLayer()});
}

// All or nothing: while the lucky package dialog is open no dialog is popped, not even the others.
void GuiYangZhuoJiSeatLayer::popDialogsButLuckyPackage() {
  auto* alerts = getAlertRootLayer();
  if (alerts && !alerts->getAlertLayerWithId(AlertId::kLuckyPackage)) alerts->popAllAlertLayer(false, false);
}

void GuiYangZhuoJiSeatLayer::handleZhuoJi(const pf::Table& payload) {
  isShowZhuoJi_ = true;
  // Drops a wait left by an earlier dialog, so that an early close of this one opens the end
  // screens only for an end event that came after this point.
  isSeatEndWaiting_ = false;
  popDialogsButLuckyPackage();
  auto dialog = ZhuoJiAlertLayer::create(payload);
  if (auto* alerts = getAlertRootLayer()) alerts->pushAlertLayer(dialog);
  // After the push, which makes the controller the target.
  dialog->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
}

// isShowZhuoJi_ stays true until showSeatEnd has returned. An end event arriving in the meantime
// would only set the wait, which the last line drops, so the end screens are not opened twice.
void GuiYangZhuoJiSeatLayer::ZhuoJiAnimateDidFinished(ZhuoJiAlertLayer& dialog) {
  dialog.close();
  showSeatEnd();
  isShowZhuoJi_ = false;
  isSeatEndWaiting_ = false;
}

void GuiYangZhuoJiSeatLayer::zhuoJiAlertLayerDidCloseEarly(ZhuoJiAlertLayer& /*dialog*/) {
  // Cleared before the test, so that an end event still to come finds no open dialog and shows the
  // end by itself.
  isShowZhuoJi_ = false;
  if (!isSeatEndWaiting_) return;
  // Reset before the delayed call is queued, so a second early close cannot queue another one.
  isSeatEndWaiting_ = false;
  // Told from inside the closing flow (often a pop of all dialogs): the end follows on its own turn.
  NodeHelpers::performWithDelay(*this, [this] { showSeatEnd(); }, 0);
}

// The menus are hidden and the action tick stopped before any test, so play controls go away at
// once even when the end screens have to wait for the dialog.
void GuiYangZhuoJiSeatLayer::handleSeatEnd() {
  hideHostNode();
  hideGroupNode();
  hideActionMenu();
  stopActionTick();
  if (!getSeatData()) return printInfo(kNoSeatDataLine);
  if (isShowZhuoJi_) {
    isSeatEndWaiting_ = true;
    return;
  }
  showSeatEnd();
}

void GuiYangZhuoJiSeatLayer::showSeatEnd() {
  popDialogsButLuckyPackage();
  const auto seatData = getSeatData();
  // Checked again although handleSeatEnd has done so, because the dialog callbacks and the delayed
  // call also lead here and the round may be gone by then.
  if (!seatData) return printInfo(kNoSeatDataLine);
  for (const auto& hand : seatData->getPlayerCardsDataArr()) {
    // Hands without data and sides that have not been made are passed over.
    if (auto side = hand ? getPlayerCardsNode(hand->getDirection()) : nullptr) side->setHandCardFallState();
  }
  showSeatEndAnimate();
}

void GuiYangZhuoJiSeatLayer::showSeatEndAnimate() {
  const auto seatData = std::dynamic_pointer_cast<GuiYangZhuoJiSeatData>(getSeatData());
  if (!seatData) return;
  // The marks are set before the base animation starts. Without Guiyang round data the method has
  // already returned, and neither step runs.
  setEndCardStatus(*seatData);
  GameSeatLayerBase::showSeatEndAnimate();
}

void GuiYangZhuoJiSeatLayer::setEndCardStatus(const GuiYangZhuoJiSeatData& seatData) {
  const int chicken = seatData.getZhuoJiCardId();
  for (const auto& hand : seatData.getGuiYangPlayerCardsDataArr()) {
    if (!hand) continue;
    const auto side = getPlayerCardsNode(hand->getDirection());
    if (!side) continue;
    // These two flags settle both the hand's marking and the mark value below. A seat that is
    // waiting and counts gets its hand marked and 1 for melds and discards; one that waits but
    // does not count gets 0; one that is not waiting gets -1, whatever counts says.
    const bool waiting = hand->getIsJiaoZui();
    const bool counts = hand->getIsCalculateJi();
    // Hand tiles are marked in the first of these cases only, while melds and discards get a mark
    // in all three.
    if (waiting && counts && side->getHandCardsNode()) {
      GuiYangZhuoJiCardNode::markHandTiles(side->getHandCardsNode()->getCardNodeArr(), chicken);
    }
    const int mark = !waiting ? -1 : counts ? 1 : 0;
    if (const auto& melds = side->getPairListNode()) {
      for (const auto& meld : melds->getPairNodeArr()) GuiYangZhuoJiCardNode::markTiles(meld->getCardNodeArr(), mark, chicken);
    }
    if (const auto& outs = side->getOutCardsNode()) GuiYangZhuoJiCardNode::markTiles(outs->getCardNodeArr(), mark, chicken);
  }
}

std::shared_ptr<AlertLayerBase> GuiYangZhuoJiSeatLayer::newSettleLayer(const SeatLocalSettleDataPtr& settleData) {
  const auto seatData = std::dynamic_pointer_cast<GuiYangZhuoJiSeatData>(getSeatData());
  // A 0 here makes GuiYangZhuoJiSettleLayer::newGameUI build no chicken tile.
  const int chicken = seatData ? seatData->getZhuoJiCardId() : 0;
  return SettleLayer::create<GuiYangZhuoJiSettleLayer>(
      pf::Table{{"settleCellName", getSettleCellName()}, {"zhuoJiId", chicken}}, settleData);
}

// Also null when the cards are not of the Guiyang type. Both callers take null as a reason to send
// no tip.
std::shared_ptr<GuiYangZhuoJiSeatPlayerCardsData> GuiYangZhuoJiSeatLayer::ownPlayingCards() const {
  const auto seatData = getSeatData();
  const int self = getSelfUid();
  if (!seatData || seatData->getIsHostWithUid(self) || seatData->getTingWithUid(self)) return nullptr;
  return std::dynamic_pointer_cast<GuiYangZhuoJiSeatPlayerCardsData>(seatData->getPlayerCardsDataWithUid(self));
}

void GuiYangZhuoJiSeatLayer::handleOnLastAction() {
  const auto seatData = getSeatData();
  // Taken before the base call, so the tip is judged on the action held on entry even if the
  // base's steps replace the round's last action.
  const SeatActionDataPtr action = seatData ? seatData->getLastActionData() : nullptr;
  GameSeatLayerBase::handleOnLastAction();
  // Only another seat's discard can bring up this tip; the base's steps have run by now in every
  // case.
  if (!action || action->getAction() != MjAction::kDiscard || action->getUid() == getSelfUid()) return;
  const auto own = ownPlayingCards();
  const auto card = action->getFirstCard();
  if (own && card && own->getCanWinAllChow(card)) sendMsg(EVENT_SHOW_TUTORIAL_TIPS, pf::Table{{"id", kCatchDiscardTip}});
}

void GuiYangZhuoJiSeatLayer::handCardsNodeDidClickedCard(BottomHandCardsNode& /*row*/, const CardNodePtr& view) {
  if (!getSeatData()) return printInfo(kNoRoundOnTapLine);
  const auto card = view ? view->getCardData() : nullptr;
  // A null view gives a null card and ends here as well. The tip needs a one of bamboos, no ting
  // dictionary and an own seat that ownPlayingCards accepts.
  if (!card || card->getId() != SUO_1 || hasTingDict() || !ownPlayingCards()) return;
  sendMsg(EVENT_SHOW_TUTORIAL_TIPS, pf::Table{{"id", kYaoJiDiscardTip}});
}

}  // namespace mj
