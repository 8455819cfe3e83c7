// The desk by status and role, the start of a game and the hand-over after the settlement screen.
#include "ui/controllers/PrivateTableController.h"

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/utils/NodeHelpers.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "ui/views/private/PrivateAlertRootLayer.h"
#include "ui/views/private/table/PrivateGameStartAnimNode.h"
#include "ui/views/game/table/GameStartMenuNode.h"
#include "ui/views/private/table/PrivatePauseLayer.h"
#include "ui/views/private/table/PrivateTableRootLayer.h"
#include "ui/views/private/table/PrivateTableUiLayer.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

void setShown(const pf::NodePtr& node, bool shown) {
  if (node) node->setVisible(shown);
}

}  // namespace

// Status pushes and answers end here. The new status is stored first, so the drawing methods and
// later handlers already see it, then the desk is cleared, then drawn. A repeat of the stored
// status returns at once and leaves buttons changed since as they are; force redraws even then. A
// wire value that maps to no known status leaves the desk cleared.
void PrivateTableController::changeState(int status, bool force) {
  if (roomStatus_ == status && !force) return;
  roomStatus_ = status;
  resetDeskUi();
  if (const auto known = privateRoomStatusFromWire(status)) drawDesk(*known);
}

void PrivateTableController::drawDesk(PrivateRoomStatus status) {
  switch (status) {
    case PrivateRoomStatus::kWait: return waitStatusDeskUi();
    case PrivateRoomStatus::kSetting: return settingStatusDeskUi();
    case PrivateRoomStatus::kComfirm: return comfirmStatusDeskUi();
    case PrivateRoomStatus::kPlay: return playStatusDeskUi();
    case PrivateRoomStatus::kPause: return pauseStatusDeskUi();
    case PrivateRoomStatus::kRoundOver: return roundOverStatusDeskUi();
    case PrivateRoomStatus::kRoundOverPause: return roundOverPauseStatusDeskUi();
    default: return;
  }
}

// The record button, the hand-view waiting tip and the room info button keep their state.
void PrivateTableController::resetDeskUi() {
  const auto ui = getPrivateUiLayer();
  if (!ui) return;
  // The status methods mostly just show what they need and count on the rest being hidden here. An
  // element that one status shows and this list lacks would stay on the desk through the next
  // status.
  setShown(ui->getOffDeskButton(), false);
  setShown(ui->getInviteButton(), false);
  setShown(ui->getTurnStartButton(), false);
  setShown(ui->getDeskTipLabel(), false);
  setShown(ui->getPauseLayer(), false);
  setShown(ui->getContinueButton(), false);
  if (const auto& menu = ui->getStartMenu()) menu->hideItem();
  setShown(ui->getApplyCardNode(), false);
}

// The label was hidden by the reset, so it is shown again with each text. No tip gives an empty
// text, with the label still visible.
void PrivateTableController::updateDeskTipText(std::optional<DeskTipText> tip) {
  const auto ui = getPrivateUiLayer();
  const auto root = getPrivateTableRootLayer();
  if (!ui || !root) return;
  setShown(ui->getDeskTipLabel(), true);
  root->updateDeskTipLabel(tip ? getDeskTipText(*tip) : "");
}

PrivateTableController::Role PrivateTableController::role() const {
  const auto rooms = getPrivateManager();
  // The host is tested first, so he gets the host's desk whether or not he is seated.
  if (rooms->isHost()) return Role::kHost;
  return rooms->isInDesk() ? Role::kSeated : Role::kWatch;
}

bool PrivateTableController::isSeated() const { return getPrivateManager()->isInDesk(); }

void PrivateTableController::closeAllDialogs() {
  if (const auto alerts = getAlertRootLayer()) alerts->popAllAlertLayer();
}

void PrivateTableController::waitStatusDeskUi() {
  // A successful login sets this flag so that a running game is restored. If the room turns out to
  // be waiting, the flag has to go: left set, it would make playStatusDeskUi ask for a restore
  // when the next game starts normally.
  getPrivateManager()->setRestroe(false);
  const auto ui = getPrivateUiLayer();
  switch (role()) {
    case Role::kHost: setShown(ui->getInviteButton(), true); break;
    case Role::kSeated:
      setShown(ui->getOffDeskButton(), true);
      updateDeskTipText(DeskTipText::kWait);
      break;
    case Role::kWatch: break;
  }
}

void PrivateTableController::settingStatusDeskUi() {
  getPrivateManager()->setRestroe(false);
  // Closes what the previous status left open, such as a seated player's confirmation after
  // somebody refused. A dialog meant for this status must therefore be opened after the change of
  // state, not before it.
  closeAllDialogs();
  if (role() == Role::kHost) {
    updateDeskTipText(DeskTipText::kEmpty);
    setShown(getPrivateUiLayer()->getTurnStartButton(), true);
  } else {
    updateDeskTipText(DeskTipText::kHostSetting);
  }
}

void PrivateTableController::comfirmStatusDeskUi() {
  getPrivateManager()->setRestroe(false);
  switch (role()) {
    case Role::kHost: updateDeskTipText(DeskTipText::kHostWaitComfirm); break;
    case Role::kSeated: comfirmOtherDesk(); break;
    case Role::kWatch: updateDeskTipText(DeskTipText::kWatchFriendComfirm); break;
  }
}

// The host's settings with the play cost; without settings the defaults are asked for and their
// answer opens the dialog.
void PrivateTableController::comfirmOtherDesk() {
  updateDeskTipText(DeskTipText::kFriendComfirm);
  closeAllDialogs();
  const auto rooms = getPrivateManager();
  pf::Table settings = rooms->getSettingGameInfo();
  if (!settings.is_object() || settings.empty()) {
    // The answer arrives in handleDefaultSettingInfo, which opens the confirmation only while
    // roomStatus_ is still kComfirm and the player is not the host.
    rooms->requestDefaultSettingInfo();
    return;
  }
  settings["playCost"] = rooms->getPlayCostConfig();
  if (const auto alerts = getPrivateAlertRootLayer()) alerts->showGameSettingConfirmAlertLayer(settings);
}

void PrivateTableController::requestRestore() { gMgr().getSeatManager()->requestRestore(selfUid()); }

void PrivateTableController::playStatusDeskUi() {
  const auto rooms = getPrivateManager();
  const auto ui = getPrivateUiLayer();
  updateDeskTipText(DeskTipText::kEmpty);
  if (role() == Role::kWatch) {
    // An onlooker asks for the running game on each drawing of this status, while a seated player
    // asks only after a re-entry. The record button is set by hand in both branches because the
    // reset does not touch it.
    requestRestore();
    setShown(ui->getRecordButton(), false);
    offerApplyCard();
    return;
  }
  if (rooms->getRestroe()) {
    requestRestore();
    // Cleared as soon as it is used, so one login leads to one restore and the following rounds
    // start without it.
    rooms->setRestroe(false);
  }
  setShown(ui->getRecordButton(), true);
}

// The offer waits 2 s and is shown only if the onlooker has not sat down meanwhile.
void PrivateTableController::offerApplyCard() {
  const auto rooms = getPrivateManager();
  if (rooms->getShowUid()) return;
  const auto rejects = rooms->getRejectlistDataByUid(selfUid());
  // A missing list counts as no refusals. Once the list holds kMaxRejects entries, no further
  // offer is scheduled.
  if (rejects && static_cast<int>(rejects->size()) >= kMaxRejects) return;
  NodeHelpers::performWithDelay(*this, [this] {
    if (isSeated()) return;
    if (const auto ui = getPrivateUiLayer()) setShown(ui->getApplyCardNode(), true);
  }, kApplyCardDelay);
}

void PrivateTableController::showPauseLayer(bool isHost) {
  if (const auto ui = getPrivateUiLayer(); ui && ui->getPauseLayer()) ui->getPauseLayer()->showBtn(isHost);
}

void PrivateTableController::pauseStatusDeskUi() {
  const Role viewer = role();
  if (viewer == Role::kWatch) {
    updateDeskTipText(DeskTipText::kWatchPause);
    setShown(getPrivateUiLayer()->getRecordButton(), false);
  } else {
    showPauseLayer(viewer == Role::kHost);
  }
  requestRestore();
  // Nothing here waits for the restore to be answered; the reload simply comes kPauseReloadDelay
  // later, which gives the answer time to arrive.
  NodeHelpers::performWithDelay(*this, [this] { reloadData(); }, kPauseReloadDelay);
}

void PrivateTableController::roundOverStatusDeskUi() {
  if (role() == Role::kWatch) return;
  // A player who is already ready gets no button, so coming back to this status does not invite a
  // second ready request.
  setShown(getPrivateUiLayer()->getContinueButton(), !getPrivateManager()->getPlayerReady(selfUid()));
}

void PrivateTableController::roundOverPauseStatusDeskUi() {
  const Role viewer = role();
  if (viewer != Role::kWatch) showPauseLayer(viewer == Role::kHost);
}

// ---- start of a game ----

void PrivateTableController::handleOnStart(const BusPayload& msg) {
  const auto seats = gMgr().getSeatManager();
  seats->setIsWeakGame(false);
  // The round's seat data is handed to the room manager because seatLayerDidShowedSettle later
  // reads it there to tell whether a round is still being played.
  getPrivateManager()->setSeatData(seats->getSeatData());
  float delay = 0;
  // The flag is set by handlePublishPrivateStartGame for round 1, so that push has to be handled
  // before this one for the animation to play. Later rounds go on with a delay of 0.
  if (startAnimFlag_) {
    playStartAnim();
    delay = kStartAnimDelay;
  }
  // Even without a delay the deal waits for the next frame.
  NodeHelpers::performWithDelay(*this, [this, msg] { GameControllerBase::handleOnStart(msg); }, delay);
}

void PrivateTableController::playStartAnim() {
  auto anim = PrivateGameStartAnimNode::create();
  addChild(anim, kTableTipZ);
  // The flag falls only when the animation has ended, after the heart costs have been put on the
  // seats.
  anim->playAnim([this] {
    showHeartCostAnim();
    startAnimFlag_ = false;
  });
}

void PrivateTableController::showHeartCostAnim() {
  const auto rooms = getPrivateManager();
  const auto root = getPrivateTableRootLayer();
  if (!root) return;
  const pf::Table& settings = rooms->getSettingGameInfo();
  // With a play cost of 2 and a roundNum of 4 this gives 8 hearts. If each player pays, each seat
  // shows 8; if the host pays for all, his seat alone shows 8 times kDeskSize. A missing roundNum
  // gives 0.
  const int hearts = rooms->getPlayCostConfig() * pf::TableReader::fieldOr(settings, "roundNum", 0);
  if (pf::TableReader::fieldOr(settings, "payType", kHostPaysAll) == kHostPaysAll) {
    root->updateHeartCostAnimNode(rooms->getHostDirection(), hearts * PrivateManager::kDeskSize);
    return;
  }
  for (int direction = 0; direction < PrivateManager::kDeskSize; ++direction) root->updateHeartCostAnimNode(direction, hearts);
}

// ---- after the settlement screen ----

void PrivateTableController::seatLayerDidShowedSettle(GameSeatLayerBase&) {
  const auto rooms = getPrivateManager();
  const bool seated = isSeated();
  const auto round = rooms->getSeatData();
  // Seat data that is already in play belongs to a running round and is kept; finished or absent
  // data is reset, and only for a seated player.
  if ((!round || round->getStatus() != kSeatPlaying) && seated) rooms->initSeatData();
  NodeHelpers::performWithDelay(*this, [this] {
    if (const auto root = getTableRootLayer()) {
      if (root->getSeatLayer()) root->getSeatLayer()->clear();
      if (root->getUiLayer()) root->getUiLayer()->clear();
    }
    reloadData();
  }, kSettleClearDelay);
  // Status and seat are taken now and carried into the delayed step, which therefore acts on the
  // room as it was when the settlement was shown.
  const auto status = rooms->getRoomStatus();
  NodeHelpers::performWithDelay(*this, [this, status, seated] { afterSettleState(status, seated); }, kSettleStateDelay);
}

void PrivateTableController::afterSettleState(std::optional<PrivateRoomStatus> status, bool seated) {
  // The connection went while the settlement was open, and its dialog closed the settlement: the
  // room is drawn again from its state once the player is back, and until then the network-error
  // dialog stays his one way there, neither closed by the next state nor hidden by its record.
  if (const auto alerts = getAlertRootLayer(); alerts && alerts->isNetworkErrorShown()) return;
  const int wire = status ? static_cast<int>(*status) : kReentering;
  // A seated player's desk stays as it is when the status has not changed. An onlooker's is
  // redrawn regardless, which during play asks for a restore and offers the card again.
  changeState(wire, !seated);
  if (status == PrivateRoomStatus::kRoundOver) {
    if (!seated) return;
    const auto ui = getPrivateUiLayer();
    // Hidden before the check so that it is not on offer while the ready request is out. It
    // returns here if the gold check fails, that check having opened its own dialog, or in
    // handleResponsePrivateReady if the server refuses for gold or debt.
    setShown(ui->getContinueButton(), false);
    if (checkTurnContinueGoldPasses()) {
      getPrivateManager()->requestReady();
    } else {
      setShown(ui->getContinueButton(), true);
    }
    return;
  }
  // In any other status no next round follows by itself, so the record gathered so far is shown
  // and the seat data is reset.
  showCurrentRecord();
  getPrivateManager()->initSeatData();
}

void PrivateTableController::showCurrentRecord() {
  const auto rooms = getPrivateManager();
  pf::Table record = rooms->getGameRecordDetail();
  // The record is emptied when round 1 starts, so until a new one has been fetched there is
  // nothing to show and no dialog opens.
  if (!record.is_object() || record.empty()) return;
  if (const auto rid = rooms->getCurrentRoomId()) record["rid"] = *rid;
  if (const auto alerts = getPrivateAlertRootLayer()) alerts->showCurrentRecordAlertLayer(record);
}

}  // namespace mj
