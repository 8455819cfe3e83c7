/*
 * Decides whether the ranked-match button shows, from two online parameters and the ranked match's
 * seat data.
 */
#include "app/models/rank/RankManager.h"

#include "app/ManagerRegistry.h"
#include "app/configs/UmengConfig.h"
#include "app/models/rankmatch/RankmatchManager.h"
#include "app/utils/OnlineParamManager.h"

namespace mj {

bool RankManager::isNeedShowOnlineSeatRankmatchButton() {
  auto params = gMgr().getOnlineParamManager();
  // With both parameters on, kConfigShenHeOpen wins and the button stays hidden.
  const bool open = params->getBoolValue(kConfigYhfOpen) && !params->getBoolValueWithVersionCode(kConfigShenHeOpen);
  return open && !gMgr().getRankmatchManager()->getSeatUIData().is_null();
}

}  // namespace mj
