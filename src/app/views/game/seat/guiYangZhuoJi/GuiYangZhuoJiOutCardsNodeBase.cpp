#include "app/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiOutCardsNodeBase.h"

#include "app/ManagerRegistry.h"
#include "app/configs/IdConfig.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatManager.h"

namespace mj {

bool isGuiYangZhuoJiRoundEnded() {
  const auto seatManager = gMgr().getSeatManager();
  const auto round = seatManager ? seatManager->getSeatData() : nullptr;
  return round && round->getStatus() == kSeatEnd;
}

}  // namespace mj
