#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "services/models/private/CardFriendData.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/views/private/ApplicationAlertLayer.h"
#include "ui/views/private/CardFriendListView.h"
#include "ui/views/private/CardFriendOperationListView.h"
#include "ui/views/private/HistoryRecordAlertLayer.h"
#include "ui/views/private/PrivateAlertRootLayer.h"
#include "ui/views/private/PrivateGiftAlertLayer.h"
#include "ui/views/private/PrivateGoldAlertLayer.h"
#include "ui/views/private/PrivateGuideRootLayer.h"
#include "ui/views/private/PrivateGuideStartLayer.h"
#include "ui/views/private/PrivateHallRootLayer.h"
#include "ui/views/private/PrivateOweGoldAlertLayer.h"
#include "ui/views/private/PrivateSearchAlertLayer.h"
#include "ui/views/private/SearchResultAlertLayer.h"
#include "ui/views/private/table/PrivatePlayerInfoAlertLayer.h"

namespace mj {

// The private hall: the own room, rooms found by number or through card friends, invitations,
// records and standings, hearts and owed gold, and the first-visit guide with its gift. It reads
// what it shows from the private managers and keeps no copy; its one change to a model is on the
// kept own-room record (hearts from a heart answer, the gift mark). A lost connection is not
// re-established here: the network-error dialog's retry goes home and reconnects there.
class PrivateHallController : public ControllerBase,
                              public PrivateHallRootTarget,
                              public PrivatePlayerInfoTarget,
                              public RoomSpriteTarget,
                              public PrivateBottomTarget,
                              public PrivateInviteTarget,
                              public CardFriendListTarget,
                              public CardFriendOperationListTarget,
                              public HistoryRecordAlertTarget,
                              public PrivateSearchTarget,
                              public SearchShareTarget,
                              public SearchResultTarget,
                              public ApplicationTarget,
                              public GoldAlertSettleTarget,
                              public OweGoldAlertSettleTarget,
                              public PrivateGiftTarget,
                              public PrivateGuideStartTarget {
 public:
  static constexpr float kRecordRequestDelay = 1;
  static constexpr float kSearchCoolDown = 3;
  static constexpr float kEnterLoadingDelay = 0.2f;
  static constexpr float kEnterLoadingTime = 1.5f;
  static constexpr float kShareCaptureDelay = 1;
  static constexpr const char* kEnterLoadingText = "正在进入...";
  static constexpr const char* kOweGoldLabel = "牌友房-大厅欠费";

  PrivateHallController() : ControllerBase("PrivateHallController") {}
  void ctor(const pf::Table& params) override;

  std::shared_ptr<PrivateHallRootLayer> getPrivateHallRootLayer() const;
  bool getSearchAllowed() const { return searchAllowed_; }
  bool getGiftAllowed() const { return giftAllowed_; }
  std::shared_ptr<PrivateAlertRootLayer> getPrivateAlertRootLayer() const;
  std::shared_ptr<PrivateGuideRootLayer> getPrivateGuideRootLayer() const;

  void onEnterTransitionFinish() override;
  void backOnClicked() override;
  void reloadView() override {}
  void loginAgain() override;

  // ---- reloads ----
  void reloadCardfriend();
  void reloadRoomInfo();
  void reloadPrivateProfile();
  void showKickOutToast();
  bool checkOwe();
  bool checkGuide();
  PrivateShareWays getShareWayList() override;
  void enterPrivateScene(std::int64_t hostUid);

  // ---- the hall's views ----
  void addPlist(const std::string& path) override { ControllerBase::addPlist(path); }
  void roomDidClicked(RoomSpriteNode& tile) override;
  void searchDidClickedAdd(RoomSpriteNode& tile) override;
  void onShopSpriteClicked(PrivateBottomNode& bar) override;
  void onGameRuleSpriteClicked(PrivateBottomNode& bar) override;
  void onRecordSpriteClicked(PrivateBottomNode& bar) override;
  void onWXSpriteClicked(PrivateInviteNode& panel) override;
  void onQQSpriteClicked(PrivateInviteNode& panel) override;
  void onQRSpriteClicked(PrivateInviteNode& panel) override;
  void onCardFriendListButtonClicked() override;
  void onCardFriendListButtonClicked(CardFriendListView& strip) override;

  // ---- the operation list ----
  void onOperationListButtonClicked(CardFriendOperationListView& list) override;
  void listViewEnterOnClicked(CardFriendOperationListView& list, CardFriendOperationCell& cell) override;
  void listViewInviteOnClicked(CardFriendOperationListView& list, CardFriendOperationCell& cell) override;
  void listViewHeadOnClicked(CardFriendOperationCell& cell, bool buttonPressed) override;
  // The player card of a card friend (its tag is the friend's uid): delete, or invite (tag 3).
  void playerInfoCardFriendOnClicked(AlertLayerBase& card, int buttonTag) override;
  void playerInfoInviteOnClicked(AlertLayerBase& card, int buttonTag) override;
  void heartCallback(NodeBase& node) override;

  // ---- records ----
  // The standings of the row's game, under the room number it was played in (the own one when the
  // record has none).
  void recordCellDidViewClicked(HistoryRecordAlertLayer& dialog, HistoryRecordCell& cell) override;
  // The same standings, and a second later the screen shared to WeChat.
  void recordCellDidShareClicked(HistoryRecordAlertLayer& dialog, HistoryRecordCell& cell) override;

  // ---- search ----
  // The typed digits as text, none when nothing was typed.
  void searchOnClicked(AlertLayerBase& dialog, const std::optional<std::string>& number) override;
  void numberOnClicked(AlertLayerBase& dialog) override;
  void listViewEnterOnClicked(AlertLayerBase& dialog, SearchCell& row) override;
  void onQQSpriteClicked(pf::Node& sender) override;
  void onWXSpriteClicked(pf::Node& sender) override;
  void searchResultAlertConfirm(AlertLayerBase& dialog, bool isFriend) override;
  // From the application dialog: the verification text, none when nothing was typed.
  void applicationAlertLayerConfirm(AlertLayerBase& dialog, const std::optional<std::string>& text) override;

  // ---- owed gold ----
  void goldAlertDidClickedSettle(AlertLayerBase& dialog) override;
  void oweGoldAlertLayerDidClickedSettle(AlertLayerBase& dialog) override;

  // ---- guide and gift ----
  void guideStartOnClicked(AlertLayerBase& dialog) override;
  void showPrivateGiftAlertLayer();
  void getFreeGift() override;

 protected:
  void initSceneRootLayer(const pf::Table& params) override;
  void initGuideRootLayer(const pf::Table& params) override;
  AlertRootLayerPtr createAlertRootLayer(const pf::Table& params) override;
  std::shared_ptr<GuideRootLayer> createGuideRootLayer(const pf::Table& params) override;
  void initEventListener() override;
  void handleOnUserItems(const BusPayload& msg) override;

 private:
  void registerHallEvents();
  void handleSelfRoomInfo(const BusPayload& msg);
  void handlePayback(const BusPayload& msg);
  void handleSearchRoom(const BusPayload& msg);
  void handleHeartInfo(const BusPayload& msg);
  void handleDelCardFriend(const BusPayload& msg);
  void handleUserGold(const BusPayload& msg);
  bool isInOnlineGoldRound() const;
  void inviteByLink(bool weChat);
  void showStandings(const HistoryRecordCell& cell);
  void toast(const std::string& text);

  bool searchAllowed_ = true;
  bool giftAllowed_ = true;
};

}  // namespace mj
