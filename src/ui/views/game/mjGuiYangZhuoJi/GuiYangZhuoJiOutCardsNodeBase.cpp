/*
 * Tells the discard areas whether a refresh must keep the end marks; a missing seat manager or
 * round counts as not ended.
 */
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiOutCardsNodeBase.h"

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"

namespace mj {

bool isGuiYangZhuoJiRoundEnded() {
  const auto seatManager = gMgr().getSeatManager();
  const auto round = seatManager ? seatManager->getSeatData() : nullptr;
  return round && round->getStatus() == kSeatEnd;
}

}  // namespace mj
