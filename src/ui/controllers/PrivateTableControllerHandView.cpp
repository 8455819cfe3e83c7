#include "ui/controllers/PrivateTableController.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "ui/views/private/PrivateAlertRootLayer.h"
#include "ui/views/private/table/PrivateTableUiLayer.h"

namespace mj {
namespace {

void showNode(const pf::NodePtr& node, bool visible) {
  if (node) node->setVisible(visible);
}

bool holds(const std::vector<int>& uids, int uid) { return std::find(uids.begin(), uids.end(), uid) != uids.end(); }

// The hearts a granted view costs: the configured value, 1 without one.
int handViewCost(const PrivateManager& rooms) {
  const auto& config = rooms.getHeartConfig();
  return config && config->getOnlook() > 0 ? config->getOnlook() : 1;
}

}  // namespace

void PrivateTableController::showApplyCardOffer() {
  if (const auto ui = getPrivateUiLayer()) showNode(ui->getApplyCardNode(), true);
}

// Every seated player can be asked but those who refused the onlooker in this game.
void PrivateTableController::applyCardNodeOnClicked(PrivateTableRootLayer&) {
  const auto rooms = getPrivateManager();
  const std::vector<int> refusers = rooms->getRejectlistDataByUid(selfUid()).value_or(std::vector<int>{});
  std::map<int, PrivatePlayerDataPtr> players;
  for (const auto& [seat, player] : rooms->getDeskPlayers()) {
    if (!player || player->getUid() == 0) continue;
    player->setEnabled(!holds(refusers, player->getUid()));
    players[seat] = player;
  }
  if (const auto alerts = getPrivateAlertRootLayer()) alerts->showApplyHandCardAlertLayer(players, handViewCost(*rooms));
}

// The dialog closes and the tip shows whether or not the request went out; the tip stays until an
// answer, the next game or the end of the series.
void PrivateTableController::applyHandCardLayerHeadNodeOnClicked(ApplyHandCardLayer& dialog, CardFriendHeadNode& head) {
  if (dialog.getDidApply()) return;
  getPrivateManager()->requestApplyHandCard(static_cast<int>(head.getUid()));
  dialog.hide(false);
  if (const auto ui = getPrivateUiLayer()) {
    showNode(ui->getApplyCardNode(), false);
    showNode(ui->getApplyCardTipNode(), true);
  }
  dialog.setDidApply(true);
}

// At the seated player: only an onlooker still in the room is answered.
void PrivateTableController::handlePublishApplyHandCard(const BusPayload& msg) {
  const pf::Table& data = pf::TableReader::field(msg.data, "data");
  const int applicant = pf::TableReader::fieldOr(data, "fromuid", 0);
  const auto rooms = getPrivateManager();
  const auto onlooker = rooms->getWatchPlayerData(applicant);
  if (!onlooker) return;
  std::vector<PrivatePlayerDataPtr> refusers;
  for (int uid : rooms->getRejectlistDataByUid(applicant).value_or(std::vector<int>{})) {
    if (auto player = rooms->getPlayerData(uid)) refusers.push_back(player);
  }
  if (const auto alerts = getPrivateAlertRootLayer()) alerts->showDealApplyHandCardAlertLayer(onlooker, refusers);
}

void PrivateTableController::dealApplyHandCardOnOnConfirm(DealApplyHandCardAlertLayer& dialog) {
  answerHandCard(dialog, true);
}

void PrivateTableController::dealApplyHandCardOnIgnore(DealApplyHandCardAlertLayer& dialog) {
  answerHandCard(dialog, false);
}

// An answer that could not be sent leaves the dialog open for another try.
void PrivateTableController::answerHandCard(DealApplyHandCardAlertLayer& dialog, bool confirm) {
  if (getPrivateManager()->requestDealApplyHandCard(dialog.getApplyUid(), confirm)) dialog.hide(false);
}

// At the onlooker. The round model already holds every seat's tiles: a grant only redraws the
// table, which then shows the granted seat's hand face up.
void PrivateTableController::handlePublishDealApplyHandCard(const BusPayload& msg) {
  const pf::Table& data = pf::TableReader::field(msg.data, "data");
  const auto rooms = getPrivateManager();
  if (const auto ui = getPrivateUiLayer()) showNode(ui->getApplyCardTipNode(), false);
  if (!pf::TableReader::fieldOr(data, "confirm", false)) {
    toast("查看手牌申请被拒绝");
    const auto refusals = rooms->getRejectlistDataByUid(pf::TableReader::fieldOr(data, "touid", 0));
    if (refusals && static_cast<int>(refusals->size()) < kMaxRejects) showApplyCardOffer();
    return;
  }
  if (!pf::TableReader::fieldOr(data, "lackHeart", false)) {
    reloadData();
    return;
  }
  if (!rooms->getHeartConfig()) return;
  if (const auto alerts = getPrivateAlertRootLayer()) alerts->showHeartNoEnoughAlertLayer(handViewCost(*rooms));
  showApplyCardOffer();
}

}  // namespace mj
