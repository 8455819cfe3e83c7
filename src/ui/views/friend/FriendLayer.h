#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "services/models/friend/FriendData.h"
#include "services/utils/BusPayload.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/views/friend/FriendAddPanel.h"
#include "ui/views/friend/FriendApplyListView.h"
#include "ui/views/friend/FriendInvitePanel.h"
#include "ui/views/friend/FriendListView.h"
#include "ui/views/friend/FriendSharePanel.h"
#include "ui/views/friend/FriendTabCell.h"
#include "ui/views/friend/PlayerInfoAlertLayer.h"
#include "platform/render/Label.h"

namespace mj {

class FriendLayer;

// What the friends window tells the one who opened it, when that one offers it.
class FriendLayerCloseTarget : public virtual ViewTarget {
 public:
  virtual void firendLayerDidClickedClose(FriendLayer& layer) = 0;
};

// The friends window: a 490-point panel that slides in from the left edge in 0.5 s with its tabs
// (friend list, invite — only while sharing is switched on —, add friend, requests) and, right of
// the panel, room for one chat panel and one player card. It owns no data: everything comes from
// the friend manager and every request goes through it. A tap on the dimmed area does nothing; the
// back key and the close button slide it out, also during the slide-in.
class FriendLayer : public AlertLayerBase,
                    public FriendListTarget,
                    public FriendApplyListTarget,
                    public FriendAddPanelTarget,
                    public PlayerInfoAlertTarget,
                    public PlayerInfoAlertCloseTarget,
                    public FriendInvitePanelTarget,
                    public FriendSharePanelTarget {
 public:
  static constexpr float kPanelWidth = 490;
  static constexpr float kColumnWidth = 80;
  static constexpr float kContentWidth = 406;
  static constexpr float kSlideTime = 0.5f;
  static constexpr float kSearchCoolDown = 2;
  static constexpr const char* kFriendListTab = "FriendListTab";
  static constexpr const char* kFriendInvieTab = "FriendInvieTab";
  static constexpr const char* kFriendAddTab = "FriendAddTab";
  static constexpr const char* kApplyListTab = "ApplyListTab";
  static constexpr const char* kEmptyFriendTip = "您还未添加好友，快前往\n  牌桌认识更多好友吧！";
  static constexpr const char* kEmptyApplyTip = "当前还没人向您申请好友";
  static constexpr const char* kGoPlay = "前往打牌";
  static constexpr const char* kSearchTooOften = "搜索太频繁";

  static std::shared_ptr<FriendLayer> create();
  FriendLayer();
  static void registerView();

  // Tabs.
  void friendListTabOnClicked();
  void friendInvieTabOnClicked();
  void friendAddTabOnClicked();
  void applyListTabOnClicked();
  void reloadFriendUnread();
  void closeOnClicked();
  bool backKeyOnClicked() override;
  // The slide-in replaces the pop-in, and input is never held: the back key closes at once.
  void show(bool holdInput = false, float delay = 0) override;
  void blockLayerDidClicked(BlockLayer&) override {}

  // Friend list.
  void updateFriendList();
  void friendListDidClickedCell(FriendListView& list, FriendCell& cell) override;
  void friendListCellDidClickedChat(FriendListView& list, FriendCell& cell) override;
  void removeFriendCellByUid(std::int64_t uid);

  // Add friend and requests.
  void friendSearchOnClicked() override;
  void friendAddOnClicked() override;
  void friendAddCellOnClicked() override;
  void updateApplyFriendList();
  void applyListDidClickedCell(FriendApplyListView& list, FriendApplyCell& cell) override;
  void friendApplyCellDidClickedAgree(FriendApplyListView& list, FriendApplyCell& cell) override;
  void friendApplyCellDidClickedRefuse(FriendApplyListView& list, FriendApplyCell& cell) override;

  // Invite by share.
  void shareOnClicked() override;
  void getShareRewardOnClicked() override;
  void sharePanelWxShareOnClicked() override;
  void sharePanelPyqShareOnClicked() override;
  void sharePanelQqShareOnClicked() override;
  void shareSucc();
  void getShareRewardSucc();
  void friendSharePanelVisible(bool visible);
  // "<kShareUrl>?channel=<the installation's channel>".
  static std::string shareLink();

  // The player card and the chat panel hosted right of the panel.
  void showPlayerInfoAlertLayer(const FriendDataPtr& record, const pf::Table& options = pf::Table::object());
  void removePlayerInfoAlertLayer();
  void removeChatPanel();
  void playerInfoAlertClickedClose(PlayerInfoAlertLayer& card) override;
  void playerInfoAlertClickedAddFriend(PlayerInfoAlertLayer& card) override;
  void playerInfoAlertClickedDelFriend(PlayerInfoAlertLayer& card) override;

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  const pf::NodePtr& getPanel() const { return panel_; }
  const VKButtonPtr& getCloseButton() const { return closeButton_; }
  const FriendTabCellPtr& getFriendListTab() const { return friendListTab_; }
  const FriendTabCellPtr& getFriendInvieTab() const { return friendInvieTab_; }
  const FriendTabCellPtr& getFriendAddTab() const { return friendAddTab_; }
  const FriendTabCellPtr& getApplyListTab() const { return applyListTab_; }
  const FriendTabCellPtr& getSelectedTab() const { return selectedTab_; }
  const std::shared_ptr<FriendListView>& getFriendTableView() const { return friendTableView_; }
  const pf::NodePtr& getAddFriendTipPanel() const { return addFriendTipPanel_; }
  const std::shared_ptr<FriendAddPanel>& getAddFriendPanel() const { return addFriendPanel_; }
  const std::shared_ptr<FriendInvitePanel>& getFriendInviePanel() const { return friendInviePanel_; }
  const std::shared_ptr<FriendSharePanel>& getFriendSharePanel() const { return friendSharePanel_; }
  const std::shared_ptr<FriendApplyListView>& getApplyTableView() const { return applyTableView_; }
  const pf::NodePtr& getApplyFriendTipPanel() const { return applyFriendTipPanel_; }
  const AlertLayerBasePtr& getPlayerInfoAlertLayer() const { return playerInfoAlertLayer_; }
  const pf::NodePtr& getChatPanel() const { return chatPanel_; }
  std::optional<std::int64_t> getChatUid() const { return chatUid_; }
  bool isSearchCding() const { return isSearchCding_; }

 private:
  void initLayout();
  FriendTabCellPtr addTab(const char* label, const char* name, int place, void (FriendLayer::*onClick)());
  void selectCell(const FriendTabCellPtr& tab);
  void beginTab(const FriendTabCellPtr& tab);
  void playShowAction();
  void playHideAnim();
  pf::NodePtr makeTip(const char* text, bool withPlayButton);
  pf::Vec2 contentOrigin() const;
  pf::Vec2 besidePanelCentre() const;
  void toast(const std::string& text) const;
  void listen();
  void onFriendSearch(const BusPayload& msg);
  void onFriendApplyAdd(const BusPayload& msg);
  void onPublishDealApplyAdd(const BusPayload& msg);
  void onFriendDealApplyAdd(const BusPayload& msg);
  void onFriendDelete(const BusPayload& msg, bool pushed);
  void share(const char* label, int scene);  // scene 0 chat, 1 moments, -1 QQ
  void onShareResult(const BusPayload& msg);
  void onShareReward(const BusPayload& msg);

  pf::NodePtr panel_;
  VKButtonPtr closeButton_;
  FriendTabCellPtr friendListTab_, friendInvieTab_, friendAddTab_, applyListTab_, selectedTab_;
  std::shared_ptr<FriendListView> friendTableView_;
  pf::NodePtr addFriendTipPanel_;
  std::shared_ptr<FriendAddPanel> addFriendPanel_;
  std::shared_ptr<FriendApplyListView> applyTableView_;
  pf::NodePtr applyFriendTipPanel_;
  std::vector<FriendDataPtr> applyList_;  // the manager's request list as last shown
  std::shared_ptr<FriendInvitePanel> friendInviePanel_;
  std::shared_ptr<FriendSharePanel> friendSharePanel_;
  AlertLayerBasePtr playerInfoAlertLayer_;
  FriendDataPtr cardRecord_;
  pf::NodePtr chatPanel_;
  std::optional<std::int64_t> chatUid_;
  bool isSearchCding_ = false;
  bool isClickChat_ = false;
  bool closing_ = false;
};

}  // namespace mj
