// The dialogs of the tables and the rooms around them: leaving or resuming a game, moving up a
// room and the arena table's leave notice.
#include "app/GameApp.h"
#include "app/ManagerRegistry.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventActionConfig.h"
#include "app/configs/GameModeConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/GameControllerBase.h"
#include "app/controllers/components/AlertLayerProtocal.h"
#include "app/models/room/RoomManager.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatManager.h"
#include "app/utils/LocalDataKeys.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/utils/VKData.h"
#include "app/views/game/table/GameRootLayerBase.h"

namespace mj {
namespace {

using After = AlertLayerProtocal::After;

ControllerBase* controllerNow() {
  GameApp* application = app();
  return application ? application->getController().get() : nullptr;
}

// Automatic play of the own seat ends; the table of an online or arena round opens again. A private
// round is resumed by the private hall itself.
After resumeGame(AlertLayerBase&) {
  auto seats = gMgr().getSeatManager();
  const auto& round = seats->getSeatData();
  if (!round) return After::kHide;
  const pf::Table uid = VKData().value(kUid, pf::Table());
  seats->requestNohost(uid.is_number() ? uid.get<int>() : 0);
  const int mode = round->getModeType();
  if (mode == kGamePrivateMode) return After::kHide;
  if (auto* controller = controllerNow()) controller->enterTable(mode, false);
  return After::kHide;
}

After leaveForHall(AlertLayerBase&) {
  auto* controller = controllerNow();
  if (!controller) return After::kHide;
  controller->clearAllScene();
  controller->doEventAction(gMgr().getSeatManager()->getIsSingle() ? EventActionId::kShowSingleHall
                                                                   : EventActionId::kShowHomeScene);
  return After::kHide;
}

// The player confirmed leaving a round still in play: the table controller leaves the table.
After leaveTable(AlertLayerBase&) {
  if (auto* table = dynamic_cast<GameControllerBase*>(controllerNow())) table->exitScene();
  return After::kHide;
}

// The forced up-room dialog's move: to the room it was opened with, without starting a round.
After upRoomFromAlert(AlertLayerBase& alert) {
  auto* controller = controllerNow();
  auto* dialog = dynamic_cast<NormalAlertLayer*>(&alert);
  auto root = controller ? std::dynamic_pointer_cast<GameRootLayerBase>(controller->getSceneRootLayer()) : nullptr;
  if (!dialog || !root) return After::kHide;
  const pf::Table& fields = dialog->getFields();
  const pf::Table room = fields.is_object() ? fields.value("roomData", pf::Table()) : pf::Table();
  const RoomData* target = nullptr;
  if (room.is_object()) {
    target = gMgr().getRoomManager()->getRoomWithHallIdAndRoomId(room.value("hallId", 0), room.value("roomId", 0));
  }
  root->upRoom(target, false);
  return After::kHide;
}

After arenaHome(AlertLayerBase&) {
  if (auto* controller = controllerNow()) controller->doEventAction(EventActionId::kShowArenaHomeScene);
  return After::kHide;
}

}  // namespace

const AlertLayerProtocal::BranchTable& AlertLayerProtocal::tableBranches() {
  using namespace AlertId;
  static const BranchTable table = {
      {kExistGame, {nullptr, nullptr, resumeGame}},
      {kForceExit, {nullptr, nullptr, leaveTable}},
      {kSingleForceExit, {nullptr, nullptr, leaveTable}},
      {kForceUpRoom, {nullptr, leaveForHall, upRoomFromAlert}},
      {kArenaForceLeaveSeat, {nullptr, arenaHome, nullptr}},
  };
  return table;
}

}  // namespace mj
