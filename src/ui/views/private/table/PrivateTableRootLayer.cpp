#include "ui/views/private/table/PrivateTableRootLayer.h"

#include "table/games/gamePrivate/PrivateManager.h"

namespace mj {

PrivateTableRootLayer::PrivateTableRootLayer(std::shared_ptr<GameManagerBase> gameManager)
    : GameRootLayerBase(std::move(gameManager)) {}

std::shared_ptr<PrivateTableUiLayer> PrivateTableRootLayer::getPrivateUiLayer() const {
  return std::dynamic_pointer_cast<PrivateTableUiLayer>(getUiLayer());
}

std::shared_ptr<PrivateManager> PrivateTableRootLayer::getPrivateManager() const {
  return std::dynamic_pointer_cast<PrivateManager>(getGameManager());
}

std::shared_ptr<GameUiLayerBase> PrivateTableRootLayer::newUiLayer() {
  return GameUiLayerBase::createFor<PrivateTableUiLayer>(*this, getGameManager());
}

void PrivateTableRootLayer::updateDeskTipLabel(const std::string& text) { (void)text; }

void PrivateTableRootLayer::updateSpeechNode(const pf::Table& data) {
  if (auto overlay = getPrivateUiLayer()) overlay->updateSpeechNode(data);
}

void PrivateTableRootLayer::updateSpeechTipNode(int direction, bool show, int seconds) {
  if (auto overlay = getPrivateUiLayer()) overlay->updateSpeechTipNode(direction, show, seconds);
}

void PrivateTableRootLayer::updateHeartCostAnimNode(int direction, int amount) {
  if (auto overlay = getPrivateUiLayer()) overlay->updateHeartCostAnimNode(direction, amount);
}

std::string PrivateTableRootLayer::getNormalText(const std::string& text) {
  return "<div shadow=1,-1,2,#000000>" + text + "</div>";
}

void PrivateTableRootLayer::seatLayerDidShowedSettle(GameSeatLayerBase& seatLayer) {
  if (auto target = rootTarget()) target->seatLayerDidShowedSettle(seatLayer);
}

void PrivateTableRootLayer::biaoqingOnClicked(VKButton& button) { GameRootLayerBase::biaoqingOnClicked(button); }

void PrivateTableRootLayer::headNodeDidClicked(GameHeadNode& head) { (void)head; }

pf::Table PrivateTableRootLayer::headInfoValues(const PrivatePlayerData& player) const {
  (void)player;
  return pf::Table::object();
}

std::shared_ptr<PrivateHeadInfoAlertLayer> PrivateTableRootLayer::newPrivateHeadInfoAlertLayer(const pf::Table& values) {
  (void)values;
  return nullptr;
}

void PrivateTableRootLayer::roomPlayerInfoOnClicked(pf::Node& sender) {
  if (auto target = rootTarget()) target->roomPlayerInfoOnClicked(sender);
}

void PrivateTableRootLayer::roomPlayerInfoOnClickedClose(PrivateRoomPlayerInfoListView& list) {
  if (auto target = rootTarget()) target->roomPlayerInfoOnClickedClose(list);
}

void PrivateTableRootLayer::listViewHeadNodeOnClicked(PrivateCardFriendCell& cell) {
  if (auto target = rootTarget()) target->listViewHeadNodeOnClicked(cell);
}

void PrivateTableRootLayer::curRecordOnClicked(pf::Node& sender) {
  if (auto target = rootTarget()) target->onCurRecordOnClicked(sender);
}

void PrivateTableRootLayer::gameSettingOnClicked(PrivateTableMoreMenu& menu) {
  if (auto target = rootTarget()) target->gameSettingOnClicked(menu);
}

void PrivateTableRootLayer::tableMoreMenuDidClickedAudio(PrivateTableMoreMenu& menu) {
  if (auto target = rootTarget()) target->tableMoreMenuDidClickedAudio(menu);
}

void PrivateTableRootLayer::onInviteDidClicked() {
  if (auto target = rootTarget()) target->onInviteDidClicked(*this);
}

void PrivateTableRootLayer::onTurnStartOnClicked() {
  if (auto target = rootTarget()) target->onTurnStartOnClicked(*this);
}

void PrivateTableRootLayer::onOffDeskOnClicked() {
  if (auto target = rootTarget()) target->onOffDeskOnClicked(*this);
}

void PrivateTableRootLayer::turnContinueOnClicked(VKButton& button) {
  if (auto target = rootTarget()) target->turnContinueOnClicked(button);
}

void PrivateTableRootLayer::pauseLayerContinueOnClicked() {
  if (auto target = rootTarget()) target->pauseLayerContinueOnClicked(*this);
}

void PrivateTableRootLayer::pauseLayerFinishOnClicked() {
  if (auto target = rootTarget()) target->pauseLayerFinishOnClicked(*this);
}

void PrivateTableRootLayer::applyCardNodeOnClicked() {
  if (auto target = rootTarget()) target->applyCardNodeOnClicked(*this);
}

void PrivateTableRootLayer::onSpeechOnClicked(pf::Node& button, const std::string& phase) {
  if (auto target = rootTarget()) target->onSpeechOnClicked(button, phase);
}

void PrivateTableRootLayer::profileDidClickedAddHeart(pf::Node& sender) {
  if (auto target = rootTarget()) target->profileDidClickedAddHeart(sender);
}

void PrivateTableRootLayer::heartCallback() {
  if (auto target = rootTarget()) target->heartCallback(*this);
}

std::shared_ptr<PrivateTableRootTarget> PrivateTableRootLayer::rootTarget() const {
  return std::dynamic_pointer_cast<PrivateTableRootTarget>(getController());
}

}  // namespace mj
