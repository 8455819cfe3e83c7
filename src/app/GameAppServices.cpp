/*
 * Each override passes straight to the seat manager, the robot scheduler or the display helpers.
 * GameApp relies on them around the background: robots stop on leaving, and the seat status
 * decides on return whether the table is restored.
 */
#include "app/GameAppServices.h"

#include "services/ManagerRegistry.h"
#include "table/ai/AiManager.h"
#include "table/seat/SeatManager.h"
#include "ui/uikit/extensions/DisplayHelpers.h"

namespace mj {

bool GameAppServices::getIsSingle() { return gMgr().getSeatManager()->getIsSingle(); }

std::optional<int> GameAppServices::getSeatStatus() {
  const auto& round = gMgr().getSeatManager()->getSeatData();
  // No round gives nullopt, which GameApp reads as not playing.
  return round ? std::optional<int>(round->getStatus()) : std::nullopt;
}

void GameAppServices::restoreSeatData() { gMgr().getSeatManager()->restoreSeatData(); }

void GameAppServices::stopGameAi() { AiManager::getInstance().stopGameAi(); }

void GameAppServices::startGameAi() { AiManager::getInstance().startGameAi(); }

void GameAppServices::removePVRSpriteFrames(const std::string& plist) { DisplayHelpers::removePVRSpriteFrames(plist); }

}  // namespace mj
