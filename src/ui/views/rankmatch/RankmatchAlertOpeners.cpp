/*
 * Opens the dialogs through one alert root. The rank list and the ranked match are opened by
 * registered view name with a tab id, while the sign-up change is built from its alert config and
 * then given the ids it needs as fields.
 */
#include "ui/views/rankmatch/RankmatchAlertOpeners.h"

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/rankmatch/RankmatchManager.h"

namespace mj {

NormalAlertLayerPtr RankmatchAlertOpeners::showRankmatchChangeSignup(int matchId, int modelId, int roundId,
                                                                     int signedModelId) {
  auto rankmatch = gMgr().getRankmatchManager();
  const RankmatchModelDataPtr signedModel = rankmatch->getModelDataWithModelId(signedModelId);
  const RankmatchModelDataPtr chosenModel = rankmatch->getModelDataWithModelId(modelId);
  // Both titles go into the dialog's text, so both models must be found first.
  if (!signedModel || !chosenModel) return nullptr;
  NormalAlertLayerPtr alert = alerts_.addAlertLayerWithConfig(
      AlertId::kRankmatchDidSignup, {{"didSignupTitle", signedModel->getTitle()}, {"title", chosenModel->getTitle()}});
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
  const RankmatchModelDataPtr model = hallId ? rankmatch->getModelDataWithHallId(*hallId) : nullptr;
  // A hall whose model has tab id 2 gives 2. A hall without a model gives -1, and a window that
  // lists no such tab opens on its first one.
  const int tabId = hallId ? (model ? model->getTId() : -1) : rankmatch->getProfileData()->getModelId();
  return alerts_.openView("RankmatchAlertLayer", {AlertId::kRankmatch, {{"tabId", tabId}}, nullptr}, true);
}

}  // namespace mj
