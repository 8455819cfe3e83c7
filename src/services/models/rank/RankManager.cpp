#include "services/models/rank/RankManager.h"

#include "services/ManagerRegistry.h"
#include "services/configs/UmengConfig.h"
#include "services/models/rankarena/RankarenaManager.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "services/utils/OnlineParamManager.h"

namespace mj {

bool RankManager::isNeedShowOnlineSeatRankmatchButton() {
  auto params = gMgr().getOnlineParamManager();
  const bool open = params->getBoolValue(kConfigYhfOpen) && !params->getBoolValueWithVersionCode(kConfigShenHeOpen);
  return open && !gMgr().getRankmatchManager()->getSeatUIData().is_null();
}

bool RankManager::isNeedShowArenaHomeRankButton() {
  return gMgr().getOnlineParamManager()->getBoolValue(kConfigYhfOpen) && gMgr().getRankarenaManager()->getRankTabData().has_value();
}

}  // namespace mj
