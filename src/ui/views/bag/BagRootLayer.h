#pragma once
#include <memory>

#include "ui/uikit/VKButton.h"
#include "ui/views/SceneRootLayer.h"
#include "ui/views/bag/BagEquipNode.h"
#include "ui/views/bag/BagItemListView.h"
#include "ui/views/bag/BagTabMenuNode.h"
#include "ui/views/bag/BagViewTargets.h"

namespace mj {

// The bag screen's content: the background, the menu with the back button and the title, the
// profile bar, the equipment panel at the left, the item grid right of the centre, the tab column
// at the right edge with the store button under it, and the marquee. The arrangement keeps 1138
// points of width, centred on wider screens. Built when the controller is handed in.
class BagRootLayer : public SceneRootLayer, public BagTabMenuTarget {
 public:
  static constexpr int kDefaultTabId = 4;
  static constexpr float kDesignWidth = 1138;
  static constexpr const char* kTitleImage = "#bag_font_beibao.png";
  static constexpr const char* kStoreImage = "res/image/btn/btn_d_green.png";
  static constexpr const char* kStoreIcon = "#home_icon_shop.png";

  // {tabId}: the tab shown first, 4 ("全  部") when absent.
  explicit BagRootLayer(const pf::Table& params = pf::Table::object());

  void setBagController(const ViewTargetPtr& controller);
  void reloadView() override;
  void tabMenuDidSelectedTab(BagTabMenuNode& menu, const BagTabData& tab) override;
  void storeOnClicked();

  int getSelectedTabId() const { return selectedTabId_; }
  const BagEquipNodePtr& getEquipNode() const { return equipNode_; }
  const BagItemListViewPtr& getItemListView() const { return itemListView_; }
  const BagTabMenuNodePtr& getTabMenuNode() const { return tabMenuNode_; }
  const VKButtonPtr& getStoreButton() const { return storeButton_; }

 private:
  void addStoreButton();
  void showTab(const BagTabData& tab);

  int selectedTabId_ = kDefaultTabId;
  BagEquipNodePtr equipNode_;
  BagItemListViewPtr itemListView_;
  BagTabMenuNodePtr tabMenuNode_;
  VKButtonPtr storeButton_;
};

}  // namespace mj
