#include "ui/views/rankmatch/RankmatchAlertOpeners.h"

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/rankmatch/RankmatchManager.h"

namespace mj {

NormalAlertLayerPtr RankmatchAlertOpeners::showRankmatchChangeSignup(int matchId, int modelId, int roundId,
                                                                     int signedModelId) {
  auto rankmatch = gMgr().getRankmatchManager();
  const pf::Table signedModel = rankmatch->getModelDataWithModelId(signedModelId);
  const pf::Table chosenModel = rankmatch->getModelDataWithModelId(modelId);
  if (signedModel.is_null() || chosenModel.is_null()) return nullptr;
  NormalAlertLayerPtr alert = alerts_.addAlertLayerWithConfig(
      AlertId::kRankmatchDidSignup, {{"didSignupTitle", pf::TableReader::fieldOr(signedModel, "title", "")},
                                     {"title", pf::TableReader::fieldOr(chosenModel, "title", "")}});
  if (!alert) return nullptr;
  alert->setField("rankmatchId_", matchId);
  alert->setField("modelId_", modelId);
  alert->setField("roundId_", roundId);
  return alert;
}

AlertLayerBasePtr RankmatchAlertOpeners::showRankAlert(int tabId) {
  return alerts_.openView("RankAlertLayer", {AlertId::kRank, {{"tabId", tabId}}, nullptr}, true);
}

AlertLayerBasePtr RankmatchAlertOpeners::showRankmatchAlert(std::optional<int> hallId) {
  auto rankmatch = gMgr().getRankmatchManager();
  rankmatch->clearRankUIData();
  const int tabId = hallId ? pf::TableReader::fieldOr(rankmatch->getModelDataWithHallId(*hallId), "tId", -1)
                           : pf::TableReader::fieldOr(rankmatch->getProfileData(), "modelId", -1);
  return alerts_.openView("RankmatchAlertLayer", {AlertId::kRankmatch, {{"tabId", tabId}}, nullptr}, true);
}

}  // namespace mj
