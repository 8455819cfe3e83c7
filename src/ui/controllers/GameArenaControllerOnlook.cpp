// The arena table controller's watching of team-mates' tables and the standings panel's rows.
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/models/st/STManager.h"
#include "services/network/NetCode.h"
#include "services/utils/MsgManager.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "table/seat/SeatPlayerData.h"
#include "ui/controllers/GameArenaController.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/game/arena/GameArenaRootLayer.h"
#include "ui/views/game/arena/SituationGroupCell.h"
#include "ui/views/game/arena/SituationGroupMemberNode.h"
#include "ui/views/game/table/SeatPlayerInfoAlertLayer.h"

namespace mj {

namespace {

bool isOk(const BusPayload& msg) { return pf::TableReader::fieldAs<int>(msg.data, "code") == NetCode::OK; }

// A member of a standings row by column (1-4); none when the cell is empty.
ArenaMemberDataPtr memberAt(const pf::Table& row, int column) {
  const pf::Table& players = pf::TableReader::field(row, "playerArr");
  // Columns count from 1: with three players, column 2 reads players[1], and column 4 returns null
  // before the index is used. An empty {} in the array marks an unfilled cell and gives null too.
  if (!players.is_array() || column < 1 || column > static_cast<int>(players.size())) return nullptr;
  const pf::Table& player = players[column - 1];
  return player.is_object() && !player.empty() ? ArenaMemberData::create(player) : nullptr;
}

}  // namespace

// ---- the watch answers and pushes ----

void GameArenaController::handleArenaOnlook(const BusPayload& msg) {
  auto root = getArenaRootLayer();
  if (!isOk(msg)) {
    addToast(kOnlookFailedToast, ToastRootLayer::kDefaultDuration);
    return;
  }
  if (!root) return;
  root->updateOnlookViewData();
  // During a switch the scene already shows a watched table, so the root layer restores the new
  // one in place. Otherwise only the watch view is refreshed here.
  if (getArena().isOnlookSwitching()) root->restoreOnlookSeat();
}

void GameArenaController::handleOnArenaOnlook(const BusPayload& msg) {
  GameArenaManager& arena = getArena();
  // Done for every push, before the checks below, so that other players' watching also shows up in
  // the view.
  if (auto root = getArenaRootLayer()) root->updateOnlookViewData();
  const pf::Table& data = pf::TableReader::field(msg.data, "data");
  const auto fromuid = pf::TableReader::fieldAs<int>(data, "fromuid");
  const auto touid = pf::TableReader::fieldAs<int>(data, "touid");
  // Four cases end here without a rebuild: no sender, a sender already known as watching, a target
  // at the player's own table, and a player who is watching already.
  if (!fromuid || arena.isOnlooking(*fromuid) || (touid && arena.isMySeatPlayerByUid(*touid)) ||
      arena.isSelfAtOnlooking()) {
    return;
  }
  // The player's own watch starts: the scene is rebuilt on the watched table.
  arena.setOnlooking(*fromuid, true);
  sendMsg(EVENT_STOP_AICHAT_MODE);
  sendMsg(EVENT_STOP_GAMEAI);
  // Saved only when nothing is kept yet, so a watched table can never overwrite the player's own.
  // This has to come before the seat data is reset below.
  if (!arena.getSaveAsSelfSeatData()) arena.saveAsSelfSeatData();
  arena.clearPlayer();
  arena.initSeatData();
  arena.cooldownSwitchOnlook();
  rebuildScene();
}

void GameArenaController::handleArenaOnlookList(const BusPayload& msg) {
  if (!isOk(msg)) return;
  if (auto root = getArenaRootLayer()) root->updateOnlookViewData();
}

void GameArenaController::handleOnArenaExitOnlook(const BusPayload&) {
  if (auto root = getArenaRootLayer()) root->updateOnlookViewData();
}

void GameArenaController::handleArenaExitOnlook(const BusPayload& msg) {
  GameArenaManager& arena = getArena();
  SwitchOnlookState& state = *switchState_;
  if (isOk(msg)) {
    // With a wait of 0.5 seconds, an answer after 0.2 finds switchOnlookExiting still true: it
    // leaves the success mark for the timer and clears the flag. An answer after 0.8 finds the
    // flag already reset by the timer and goes on below.
    state.exitOnlookSucc = true;
    // Within the switch's wait its timer sends the new watch.
    if (state.switchOnlookExiting) {
      state.switchOnlookExiting = false;
      return;
    }
    // No timer will read this success any more; left set, it could be taken for the answer to the
    // next switch.
    state.exitOnlookSucc = false;
    if (const auto target = arena.getSwitchOnlookTouid()) {
      // The answer came after the wait: the new watch goes out from here.
      arena.setSwitchOnlookTouid(std::nullopt);
      state.switchOnlookExiting = false;
      arena.requestArenaOnlook(target);
      return;
    }
    // No target is waiting, so this was a plain exit and not half of a switch.
    returnToOwnTable();
    return;
  }
  // When all tables are settled the player goes back even though the leave request failed, since
  // otherwise he would stay at a finished table.
  if (arena.getIsAllSeatSettleDone()) {
    returnToOwnTable();
    return;
  }
  addToast(kExitOnlookFailedToast, ToastRootLayer::kDefaultDuration);
}

void GameArenaController::returnToOwnTable() {
  GameArenaManager& arena = getArena();
  // The watched table's players and seat data go before the rebuild, so the new scene does not
  // start from them.
  arena.clearPlayer();
  arena.initSeatData();
  arena.clearOnlookInfo();
  // The new root layer restores the kept own table and tells the player he has left watching.
  arena.setIsExitOnlook(true);
  rebuildScene();
}

// ---- the standings panel's rows ----

void GameArenaController::clickedSituationSettleLayerGroupOnlookers(SituationGroupCell& cell, VKButton&) {
  GameArenaManager& arena = getArena();
  if (!arena.canSwitchOnlook()) {
    addToast(kSwitchTooOftenToast, ToastRootLayer::kDefaultDuration);
    return;
  }
  const pf::Table& row = cell.getData();
  if (!row.is_object() || row.empty()) {
    addToast(kNoMateTableToast, ToastRootLayer::kDefaultDuration);
    return;
  }
  // The first member of the row stands for the whole group: his uid selects the table to watch.
  const ArenaMemberDataPtr mate = memberAt(row, 1);
  if (!mate) {
    addToast(kNoMateToast, ToastRootLayer::kDefaultDuration);
    return;
  }
  if (arena.isSelfAtOnlooking()) {
    // The flag, the target and the switching mark are set before the leave request goes out,
    // because handleArenaExitOnlook decides by them when the answer comes.
    switchState_->switchOnlookExiting = true;
    arena.setSwitchOnlookTouid(mate->getUid());
    arena.setIsOnlookSwitching(true);
    arena.requestArenaExitOnlook();
    // A global timer with the switch's own state: the scene may be rebuilt before it fires.
    std::shared_ptr<SwitchOnlookState> state = switchState_;
    // The lambda holds only the shared state and fetches the session again when it fires, so it
    // never touches a controller that has been replaced.
    pf::Director::getInstance().getScheduler().scheduleOnce(
        [state] {
          GameArenaManager& session = *gMgr().getGameArenaManager();
          const auto target = session.getSwitchOnlookTouid();
          // Sends the new watch only if the leave was answered within the wait. If not, the target
          // stays set, and the late answer sends the watch from handleArenaExitOnlook.
          if (state->exitOnlookSucc && !state->switchOnlookExiting && target) {
            // Cleared before the request, so the same target cannot be sent a second time; the
            // local copy still holds the uid.
            session.setSwitchOnlookTouid(std::nullopt);
            session.requestArenaOnlook(target);
          }
          // Both flags go back to false whatever happened, ready for the next switch.
          state->exitOnlookSucc = false;
          state->switchOnlookExiting = false;
        },
        kSwitchOnlookWait, state.get());
  } else {
    arena.requestArenaOnlook(mate->getUid());
  }
  // The panel closes at once in both cases, without waiting for the server.
  if (auto root = getArenaRootLayer()) root->closeSituationSettleLayer();
}

void GameArenaController::clickedSituationSettleLayerGroupMemberHeadNode(SituationGroupCell&,
                                                                        SituationGroupMemberNode& member) {
  const ArenaMemberDataPtr player = member.getData();
  if (!player) return;
  GameArenaManager& arena = getArena();
  // A player with settlement data gets the detail dialog. Without it a toast says so and the
  // general info card opens instead.
  if (auto settlement = arena.getSeatSettlePlayerDataByUid(player->getUid())) {
    auto dialog = ArenaPlayerSettleDetailAlertLayer::create(settlement, arena.getGameType().value_or(0), player);
    // Makes this controller the dialog's target, so a click on the head inside it can reach
    // clickedSituationPlayerHeadNode.
    dialog->setAlertTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
    if (auto alerts = getAlertRootLayer()) alerts->pushAlertLayer(dialog);
    return;
  }
  addToast(kNoSettleDataToast, ToastRootLayer::kDefaultDuration);
  showPlayerInfoAlertLayer(player);
}

void GameArenaController::clickedSituationPlayerHeadNode(ArenaPlayerSettleDetailAlertLayer& alert, HeadButtonNode&) {
  if (const auto& player = alert.getPlayerData()) showPlayerInfoAlertLayer(player);
}

void GameArenaController::clickedSituationSettleLayerGroupRedEnvelope(SituationGroupCell& cell, VKButton& button) {
  const pf::Table& row = cell.getData();
  // The button's tag is the column, counted from 1 as memberAt expects; a tag outside the row
  // gives null and no dialog.
  const ArenaMemberDataPtr member = memberAt(row, button.getTag());
  if (auto alerts = getAlertRootLayer(); alerts && member) {
    const pf::Table params = {{"rewardGold", member->getRedEnvelopeGold()}, {"playerName", member->getNickname()}};
    alerts->pushAlertLayer(AlertViewRegistry::createView("RedEnvelopeReceiveInfoAlertLayer", {std::nullopt, params, nullptr}));
  }
  // The statistic depends on the row alone, not on whether the dialog could be opened.
  if (row.is_object() && !row.empty()) {
    gMgr().getSTManager()->stArenaReceiveBonus(getArena().getWinGroupRedEnvelopeInfo(), getArena().getSelfUid());
  }
}

void GameArenaController::showPlayerInfoAlertLayer(const ArenaMemberDataPtr& player) {
  auto alerts = getAlertRootLayer();
  // A null player gives a null record, so the check below covers both a missing player and a
  // failed conversion.
  auto record = player ? SeatPlayerData::create(player->toTable()) : nullptr;
  if (!alerts || !record) return;
  auto card = SeatPlayerInfoAlertLayer::create(record, false, SeatPlayerInfoAlertLayer::Backdrop::kDimmed);
  // At the centre of the screen: no head to stand beside.
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  card->setRootNodePosition(screen.width / 2, screen.height / 2);
  alerts->pushAlertLayer(card);
}

}  // namespace mj
