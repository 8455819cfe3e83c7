/*
 * Drives the activity details screen from bus messages, with the root layer as holder of the shown
 * activity record. The screen is built first, with the controller handed in as its view target,
 * and the wait for the activity's information starts only after the enter transition. List, award
 * and count answers change the record only when their id matches the one shown. The handlers look
 * the root layer up again when a message comes and do nothing without it.
 */
#include "ui/controllers/ActivityDetailsController.h"

#include "platform/base/TableReader.h"
#include "services/network/NetCode.h"
#include "services/utils/MsgManager.h"
#include "ui/views/LoadingRootLayer.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/reward/RewardAlertOpeners.h"

namespace mj {

void ActivityDetailsController::ctor(const pf::Table& params) {
  ControllerBase::ctor(params);
  setEnableAutoLogin(true);
}

std::shared_ptr<SceneRootLayer> ActivityDetailsController::createSceneRootLayer(const pf::Table& params) {
  return LayerBase::create<ActivityDetailsRootLayer>(params);
}

void ActivityDetailsController::initSceneRootLayer(const pf::Table& params) {
  ControllerBase::initSceneRootLayer(params);
  if (auto root = getDetailsRootLayer()) root->build(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
}

void ActivityDetailsController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  if (auto root = getDetailsRootLayer()) root->waitingInfo(root->getData());
}

void ActivityDetailsController::backOnClicked() { popScene(); }

void ActivityDetailsController::initEventListener() {
  ControllerBase::initEventListener();
  regMsg(this, [this](const std::string&, const BusPayload& msg) { onActivityList(msg); }, "responseActivityList");
  regMsg(this, [this](const std::string&, const BusPayload& msg) { onAward(msg); }, "responseGetActivityAward");
  regMsg(this, [this](const std::string&, const BusPayload& msg) {
    if (auto root = getDetailsRootLayer()) root->showInfo(pf::TableReader::fieldOr(msg.data, "tplId", 0));
  }, "onActivityUpdateFinished");
  regMsg(this, [this](const std::string&, const BusPayload& msg) { onAddCount(msg); }, "onResponseAddActivityCount");
  regMsg(this, [this](const std::string&, const BusPayload& msg) { onTplFailed(msg); }, "ActivityTplUpdateFialed");
}

// The screen's template could not be had: the loading text goes and the player is told.
void ActivityDetailsController::onTplFailed(const BusPayload& msg) {
  auto root = getDetailsRootLayer();
  const pf::Table& data = pf::TableReader::field(msg.data, "data");
  // Failures of other templates are ignored. The id sits one level down here, under data, while
  // the finished message carries its tplId at the top level.
  if (!root || !root->getData() || pf::TableReader::fieldOr(data, "tplId", 0) != root->getData()->getTplId()) return;
  if (auto loading = getLoadingRootLayer()) loading->hideLoading();
  addToast(kTplFailedToast, ToastRootLayer::kDefaultDuration);
}

void ActivityDetailsController::onActivityList(const BusPayload& msg) {
  auto root = getDetailsRootLayer();
  if (!root || !root->getData() || pf::TableReader::fieldOr(msg.data, "code", 0) != NetCode::OK) return;
  // The answer may list many activities; only a row with the shown id replaces the record, and an
  // answer without a code reads as 0 and is dropped above.
  for (const pf::Table& row : pf::TableReader::asList(pf::TableReader::field(msg.data, "data"))) {
    if (pf::TableReader::fieldOr(row, "id", 0) == root->getData()->getId()) root->reloadView(ActivityData::create(row));
  }
}

void ActivityDetailsController::onAward(const BusPayload& msg) {
  auto root = getDetailsRootLayer();
  if (!root) return;
  // The dialog opens for a successful award of any activity, but the count drops only when aid is
  // the shown id: a count of 3 becomes 2, while an award of another activity leaves it at 3.
  if (pf::TableReader::fieldOr(msg.data, "code", 0) == NetCode::OK) {
    const pf::Table& award = pf::TableReader::field(msg.data, "data");
    if (auto alerts = getAlertRootLayer()) RewardAlertOpeners(*alerts).showGainAwardAlert(award);
    const auto& shown = root->getData();
    if (shown && pf::TableReader::fieldOr(award, "aid", 0) == shown->getId()) shown->setCount(shown->getCount() - 1);
    root->pushAwardInfo(award);
  }
  root->reloadView();
}

void ActivityDetailsController::onAddCount(const BusPayload& msg) {
  auto root = getDetailsRootLayer();
  if (!root) return;
  const pf::Table& data = pf::TableReader::field(msg.data, "data");
  const auto& shown = root->getData();
  // Unlike an award, which takes one off, this adds the payload's own count: 2 shown and 3 added
  // give 5. A missing count adds 0, and a success without a data object changes nothing.
  if (pf::TableReader::fieldOr(msg.data, "code", 0) == NetCode::OK && data.is_object() && shown &&
      pf::TableReader::fieldOr(data, "aid", 0) == shown->getId()) {
    shown->setCount(shown->getCount() + pf::TableReader::fieldOr(data, "count", 0LL));
  }
  // Runs after a failed answer or a foreign id as well, so the view is brought back in line with
  // the record.
  root->reloadView();
}

}  // namespace mj
