/*
 * Starts the online game once the scene transition is over and then waits for whichever comes
 * first: a start or restore message, a connection failure or the timeout. The messages reload the
 * view or end the search, and failures go home through goHomeWith.
 */
#include "ui/controllers/SearchController.h"

#include "ui/uikit/AppContext.h"
#include "services/ManagerRegistry.h"
#include "services/configs/EventActionConfig.h"
#include "services/configs/EventConfig.h"
#include "services/utils/NodeHelpers.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "table/seat/SeatManager.h"
#include "services/utils/MsgManager.h"

namespace mj {

std::shared_ptr<SceneRootLayer> SearchController::createSceneRootLayer(const pf::Table& params) {
  return LayerBase::create<SearchRootLayer>(params);
}

std::shared_ptr<SearchRootLayer> SearchController::getSearchRootLayer() const {
  return std::dynamic_pointer_cast<SearchRootLayer>(getSceneRootLayer());
}

void SearchController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  // Without a room set up there is nothing to start; the give-up below still sends the player home.
  auto online = gMgr().getGameOnlineManager();
  if (online->getRoomData()) online->startGame();
  NodeHelpers::performWithDelay(*this, [this] {
    // The timeout leaves its mark in the seat manager, since the home action carries no failure
    // code as goHomeWith does.
    gMgr().getSeatManager()->setSearchFailed(true);
    clearAllScene();
    doEventAction(EventActionId::kShowHomeScene);
  }, kSearchTimeout);
}

void SearchController::initEventListener() {
  ControllerBase::initEventListener();
  regMsg(this, [this](const std::string&, const BusPayload&) { reloadView(); }, EVENT_PUBLISH_START);
  regMsg(this, [this](const std::string&, const BusPayload& msg) {
    // Only an answer that gives a table back moves the search on; any other ends it.
    const pf::Table& answer = msg.data;
    // The order matters: contains and the index are reached only for an object that holds the key.
    // A missing or null \"data\" counts as empty, while an empty record {} under \"data\" counts
    // as an answer.
    const bool empty = !answer.is_object() || !answer.contains("data") || answer["data"].is_null();
    if (empty) {
      if (AppContext* application = app()) application->enterScene("HomeScene");
      return;
    }
    reloadView();
  }, EVENT_RESPONSE_RESTORE);
}

void SearchController::goHomeWith(int failedCode) {
  if (AppContext* application = app()) application->enterScene("HomeScene", AppContext::Args{pf::Table{{"failedCode", failedCode}}});
}

// These overrides do not call the base, so its own handling of a failure does not run during a
// search.
void SearchController::socketClosed(const BusPayload&) { goHomeWith(kFailedSocketClosed); }
void SearchController::socketConnectFailed(const BusPayload&) { goHomeWith(kFailedSocketConnect); }
void SearchController::httpRequestFailed(const BusPayload&) { goHomeWith(kFailedHttp); }
// The new status is not looked at: any reported change ends the search, even one to a better
// network.
void SearchController::networkStatusChanged(int) { goHomeWith(kFailedNetworkChange); }

}  // namespace mj
