#pragma once
#include <memory>
#include <string>

#include "ui/views/private/table/PrivateTableRootTarget.h"
#include "ui/views/game/table/GameRootLayerBase.h"
#include "ui/views/private/table/PrivateTableUiLayer.h"

namespace mj {

class PrivateHeadInfoAlertLayer;
class PrivateManager;

// The scene root of the friend-room table: the common table root with the private overlay, the
// private settle cells, the private player card and the invite list from the seat heads, and the
// onlookers' chat dialog. It keeps no room state: every user action of the overlay goes to its
// target, the private table's controller (a PrivateTableRootTarget), which redraws the desk.
class PrivateTableRootLayer : public GameRootLayerBase, public PrivateTableUiLayerCallback {
 public:
  static constexpr const char* kNormalTextFormat = "<div shadow=1,-1,2,#000000>%s</div>";
  static constexpr const char* kChatStatLabel = "表情";

  // Registers the private settle cell on first use and loads the overlay's atlases.
  explicit PrivateTableRootLayer(std::shared_ptr<GameManagerBase> gameManager);

  std::shared_ptr<PrivateTableUiLayer> getPrivateUiLayer() const;
  std::shared_ptr<PrivateManager> getPrivateManager() const;

  // ---- for the controller ----
  // The desk tip as plain text (no markup added).
  void updateDeskTipLabel(const std::string& text);
  void updateSpeechNode(const pf::Table& data);
  void updateSpeechTipNode(int direction, bool show, int seconds);
  void updateHeartCostAnimNode(int direction, int amount);
  // The text in the black drop shadow's markup; the text is used as it stands.
  static std::string getNormalText(const std::string& text);

  // ---- the common root's hooks ----
  // Ends the settling, then reports to the controller, which resets the table and redraws the desk.
  void seatLayerDidShowedSettle(GameSeatLayerBase& seatLayer) override;
  // The onlookers' chat for an onlooker, the table chat for everybody else.
  void biaoqingOnClicked(VKButton& button) override;
  // An empty seat: the invite list for that direction; a player: the private player card.
  void headNodeDidClicked(GameHeadNode& head) override;

  // ---- the overlay's taps, passed to the controller ----
  void roomPlayerInfoOnClicked(pf::Node& sender) override;
  void roomPlayerInfoOnClickedClose(PrivateRoomPlayerInfoListView& list) override;
  void listViewHeadNodeOnClicked(PrivateCardFriendCell& cell) override;
  void curRecordOnClicked(pf::Node& sender) override;
  void gameSettingOnClicked(PrivateTableMoreMenu& menu) override;
  void tableMoreMenuDidClickedAudio(PrivateTableMoreMenu& menu) override;
  void onInviteDidClicked() override;
  void onTurnStartOnClicked() override;
  void onOffDeskOnClicked() override;
  void turnContinueOnClicked(VKButton& button) override;
  void pauseLayerContinueOnClicked() override;
  void pauseLayerFinishOnClicked() override;
  void applyCardNodeOnClicked() override;
  void onSpeechOnClicked(pf::Node& button, const std::string& phase) override;
  void profileDidClickedAddHeart(pf::Node& sender) override;
  void heartCallback() override;

  // The card's flags for a head's player (see PrivatePlayerInfoAlertLayer).
  pf::Table headInfoValues(const PrivatePlayerData& player) const;

 protected:
  std::shared_ptr<GameUiLayerBase> newUiLayer() override;
  std::string getSettleCellName() const override { return "PrivateSettleCell"; }
  virtual std::shared_ptr<PrivateHeadInfoAlertLayer> newPrivateHeadInfoAlertLayer(const pf::Table& values);

 private:
  std::shared_ptr<PrivateTableRootTarget> rootTarget() const;
};

}  // namespace mj
