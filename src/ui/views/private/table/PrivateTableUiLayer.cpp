#include "ui/views/private/table/PrivateTableUiLayer.h"

#include "ui/views/private/table/PrivateTableMoreMenu.h"

namespace mj {

PrivateTableUiLayer::~PrivateTableUiLayer() = default;

void PrivateTableUiLayer::initLayout() { GameUiLayerBase::initLayout(); }

std::shared_ptr<PrivatePlayerManagerLayer> PrivateTableUiLayer::getPrivatePlayerLayer() const { return nullptr; }

std::shared_ptr<PrivateTableMoreMenu> PrivateTableUiLayer::getPrivateMoreMenu() const {
  return std::dynamic_pointer_cast<PrivateTableMoreMenu>(getMoreMenu());
}

void PrivateTableUiLayer::showRoomPlayerInfoListView() {}

std::string PrivateTableUiLayer::getRoundString() const { return kNotStartedText; }

void PrivateTableUiLayer::updateHeartButton(const pf::Table& data) { (void)data; }

bool PrivateTableUiLayer::addPrivateWatchNode(const PrivatePlayerDataPtr& player, int countInRoom) {
  (void)player;
  (void)countInRoom;
  return false;
}

bool PrivateTableUiLayer::removePrivateWatchNode(int uid, int countInRoom) {
  (void)uid;
  (void)countInRoom;
  return false;
}

void PrivateTableUiLayer::updateSpeechNode(const pf::Table& data) { (void)data; }

void PrivateTableUiLayer::updateSpeechTipNode(int direction, bool show, int seconds) {
  (void)direction;
  (void)show;
  (void)seconds;
}

void PrivateTableUiLayer::updateHeartCostAnimNode(int direction, int amount) {
  (void)direction;
  (void)amount;
}

void PrivateTableUiLayer::resetSeatData(const std::shared_ptr<SeatData>& seatData) {
  GameUiLayerBase::resetSeatData(seatData);
}

void PrivateTableUiLayer::goldDidClickedAdd(GoldButtonNode& button) {
  if (auto target = privateTarget()) target->profileDidClickedAddHeart(button);
}

std::shared_ptr<GameMoreMenu> PrivateTableUiLayer::newMoreMenu() { return GameMoreMenu::create<PrivateTableMoreMenu>(); }

std::shared_ptr<GameManagerPlayerLayer> PrivateTableUiLayer::newManagerPlayerLayer(
    const GameManagerPlayerLayer::Params& params) {
  return GameUiLayerBase::newManagerPlayerLayer(params);
}

std::shared_ptr<PrivateTableUiLayerCallback> PrivateTableUiLayer::privateTarget() const {
  return std::dynamic_pointer_cast<PrivateTableUiLayerCallback>(getTarget());
}

}  // namespace mj
