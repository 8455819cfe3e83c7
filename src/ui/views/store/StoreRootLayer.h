#pragma once
#include <memory>

#include "ui/uikit/VKButton.h"
#include "ui/views/SceneRootLayer.h"
#include "ui/views/store/GoodsListView.h"
#include "ui/views/store/StoreSubTabMenuNode.h"
#include "ui/views/store/StoreTabMenuNode.h"
#include "ui/views/store/StoreViewTargets.h"
#include "ui/views/store/StoreVipInfoNode.h"

namespace mj {

// The store screen: the tab column at the left, the goods of the chosen tab at the right (the item
// tab with its sub-tab bar over a second list), the VIP bar along the bottom over the lists, the
// currency bar along the top, the return button and the service line. A tapped goods goes to its
// purchase path: the quick-recharge confirmation or the payment for yuan goods, the diamond
// purchase dialog for the others. The tab last shown is remembered for the run, for a store
// reached again by the return path.
class StoreRootLayer : public SceneRootLayer,
                       public StoreTabMenuTarget,
                       public StoreSubTabMenuTarget,
                       public GoodsListViewTarget {
 public:
  static constexpr float kTabMenuTop = 155;
  static constexpr float kListTop = 55;
  static constexpr float kSmallListTop = 122;
  static constexpr float kBottomOffset = 100;
  static constexpr const char* kLogoImage = "#shop_logo.png";

  // {tabId, subTabId, isPopScene}; the controller comes with setStoreController.
  explicit StoreRootLayer(const pf::Table& params = pf::Table::object());
  // Builds the screen with the controller as the target of its menu and bars, and shows the tab.
  void setStoreController(const ViewTargetPtr& controller);

  void reloadView() override;
  void updateVipInfo();
  void tabMenuDidSelectedTab(StoreTabMenuNode& menu, const StoreTabData& tab) override;
  void tabMenuDidSelectedSubTab(StoreSubTabMenuNode& menu, const StoreTabData& tab) override;
  void goodsListCellDidClicked(GoodsListView& list, GoodsCell& cell) override;
  VKButtonPtr newContactButton();
  void contactOnClicked();

  int getSelectedTabId() const { return selectedTabId_; }
  void setSelectedTabId(int tabId);
  int getSelectedSubTabId() const { return selectedSubTabId_; }
  void setSelectedSubTabId(int subTabId) { selectedSubTabId_ = subTabId; }
  const StoreTabMenuNodePtr& getTabMenu() const { return tabMenu_; }
  const StoreSubTabMenuNodePtr& getSubTabMenu() const { return subTabMenu_; }
  const GoodsListViewPtr& getListView() const { return listView_; }
  const GoodsListViewPtr& getSmallListView() const { return smallListView_; }
  const std::shared_ptr<StoreVipInfoNode>& getVipInfoNode() const { return vipInfo_; }
  const VKButtonPtr& getContactButton() const { return contactButton_; }

  // The tab the next store reached by the return path shows; 1 at the start of a run.
  static int getRememberedTabId();
  static void resetRememberedTab();

 private:
  void showTab(int tabId);
  void buildLists(const pf::Size& screen, float rightLeft);

  pf::Table params_;
  int selectedTabId_ = 0;
  int selectedSubTabId_ = 0;
  StoreTabMenuNodePtr tabMenu_;
  StoreSubTabMenuNodePtr subTabMenu_;
  GoodsListViewPtr listView_;
  GoodsListViewPtr smallListView_;
  std::shared_ptr<StoreVipInfoNode> vipInfo_;
  VKButtonPtr contactButton_;
};

}  // namespace mj
