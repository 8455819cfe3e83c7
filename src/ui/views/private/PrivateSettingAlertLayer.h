#pragma once
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/views/private/PrivateFrameNode.h"
#include "ui/views/private/PrivateSettingPageTarget.h"
#include "ui/views/private/PrivateSettingTabMenuNode.h"

namespace mj {

class PrivateSettingAlertLayer;
using PrivateSettingAlertLayerPtr = std::shared_ptr<PrivateSettingAlertLayer>;

// What the target of the room settings dialog may offer: closing with changes asks it to offer the
// save (the dialog stays open), and the host's page asks it to end the running series.
struct PrivateSettingAlertTarget : public virtual ViewTarget {
  virtual void settingAlertLayerSaveData() = 0;
  virtual void gameProcessFinishTurnOnClicked(AlertLayerBase& dialog) = 0;
};

// The private room's settings: a tab menu at the left and one page per tab at its right, the
// game information for everyone, ending the series and the strangers' rule for the host alone.
// Made with {isHost, settingData, playCost}; pages are made when first shown and kept, so edits
// survive switching tabs. The dialog holds the edited values and, closed with changes while its
// save is on, asks its target to offer the save instead of closing.
class PrivateSettingAlertLayer : public AlertLayerBase,
                                 public FrameCloseTarget,
                                 public PrivateSettingTabMenuTarget,
                                 public PrivateSettingPageTarget {
 public:
  static constexpr const char* kViewName = "PrivateSettingAlertLayer";
  static constexpr const char* kInitialTitle = "牌局操作";
  static constexpr int kDefaultTabId = 1;
  // Pages are this much smaller than the dialog.
  static constexpr float kPageWidthLess = 200;
  static constexpr float kPageHeightLess = 160;

  static PrivateSettingAlertLayerPtr create(const pf::Table& params);
  static void registerView();
  explicit PrivateSettingAlertLayer(const pf::Table& params);

  // The tabs this player has, in menu order.
  std::vector<PrivateSettingTab> tabList() const;
  // Selects the tab in the menu (or the first one for an id not there) and shows its page.
  void reloadView();
  // Shows the tab's page, making it the first time.
  void showTab(const PrivateSettingTab& tab);
  void tabMenuDidSelectedTab(PrivateSettingTabMenuNode& menu, const PrivateSettingTab& tab) override;

  void setEnterRoomAuth(int enterRoomAuth) override { enterRoomAuth_ = enterRoomAuth; }
  void setAutoPay(bool autoPay) override { autoPay_ = autoPay; }
  void setApplyFriendAuth(int applyFriendAuth) override { applyFriendAuth_ = applyFriendAuth; }
  void gameProcessFinishTurnOnClicked(LayerBase& page) override;

  // Whether an edit differs from the opening settings; stores the new record when one does.
  bool isInfoChanged();
  // Whether the host changed a room permission: only then does the save speak for the room.
  bool isPermissionChanged() const;
  // With changes and the save on, the target offers the save; otherwise the dialog hides.
  void close(pf::Node* sender = nullptr) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void onEnterTransitionDidFinish() override;

  int getDefaultTabId() const { return kDefaultTabId; }
  int getSelectedTabId() const { return selectedTabId_; }
  void setSelectedTabId(int tabId) { selectedTabId_ = tabId; }
  bool getIsHost() const { return isHost_; }
  void setIsHost(bool isHost) { isHost_ = isHost; }
  const PrivateSettingTabMenuNodePtr& getTabMenuNode() const { return tabMenuNode_; }
  const std::map<int, std::shared_ptr<LayerBase>>& getTabContentLayerDict() const { return tabContentLayerDict_; }
  const std::shared_ptr<LayerBase>& getCurrentContentLayer() const { return currentContentLayer_; }
  const std::optional<PrivateSettingTab>& getCurrentTabData() const { return currentTabData_; }
  const PrivateFrameNodePtr& getFrameNode() const { return frameNode_; }
  int getEnterRoomAuth() const { return enterRoomAuth_; }
  bool getAutoPay() const { return autoPay_; }
  int getApplyFriendAuth() const { return applyFriendAuth_; }
  bool getEnabledSave() const { return enabledSave_; }
  void setEnabledSave(bool enabled) { enabledSave_ = enabled; }
  // {enterRoomAuth, autopay, applyFriendAuth} as last found changed; empty until then.
  const pf::Table& getNewData() const { return newData_; }
  void setNewData(pf::Table data) { newData_ = std::move(data); }
  const pf::Table& getSettingData() const { return settingData_; }

 private:
  void initLayout();
  std::shared_ptr<LayerBase> createPage(int tabId, const pf::Size& size) const;
  bool hostNow() const;

  pf::Table params_;
  pf::Table settingData_;
  bool isHost_ = false;
  int selectedTabId_ = 0;
  bool entered_ = false;
  PrivateFrameNodePtr frameNode_;
  PrivateSettingTabMenuNodePtr tabMenuNode_;
  std::map<int, std::shared_ptr<LayerBase>> tabContentLayerDict_;
  std::shared_ptr<LayerBase> currentContentLayer_;
  std::optional<PrivateSettingTab> currentTabData_;
  int enterRoomAuth_ = 0;
  bool autoPay_ = true;
  int applyFriendAuth_ = 0;
  bool enabledSave_ = true;
  pf::Table newData_ = pf::Table::object();
};

}  // namespace mj
