/*
 * Declares the settings window, which owns its pages and is itself the target of its frame, its
 * tab menu and its About page. Their events come in through the overridden methods, and page
 * changes go through showView. One static tab id is shared by the windows of a run, while the
 * other state belongs to a single window.
 */
#pragma once
#include <memory>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/SubAlertFrameNode.h"
#include "ui/views/setting/AboutLayer.h"
#include "ui/views/setting/ProblemsLayer.h"
#include "ui/views/setting/SettingLayer.h"
#include "ui/views/setting/SettingTabMenuNode.h"

namespace mj {

// The settings window: a tab menu on the left and one page per tab. It opens on the tab shown last
// in this run (not kept across runs).
class SettingAlertLayer : public AlertLayerBase,
                          public FrameCloseTarget,
                          public SettingTabMenuTarget,
                          public AboutLayerTarget {
 public:
  static constexpr float kWidth = 958;
  static constexpr float kHeight = 567;
  static constexpr const char* kTitleImage = "res/image/subpage/subpage_fonts_shezhi.png";
  static constexpr const char* kTitle = "设置";

  // Params: size ({width, height}), markTabId.
  explicit SettingAlertLayer(const pf::Table& params = pf::Table::object());
  static std::shared_ptr<SettingAlertLayer> create(const pf::Table& params = pf::Table::object());
  static void registerView();

  static int getMarkTabId() { return markTabId_; }
  // Affects where a later window starts; an open one keeps its page, and its next page change
  // overwrites this value.
  static void setMarkTabId(int tabId) { markTabId_ = tabId; }

  void tabMenuDidSelectedTab(SettingTabMenuNode& menu, const SettingTabDataPtr& tab) override;
  // Switches the page without touching the menu. To move the lit tab as well, the menu's own
  // selected id has to change, as reloadView does.
  void showView(int tabId);
  void reloadView();
  void onAboutCheckUpdateClicked() override;
  void onAboutServiceProtocolClicked() override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void onExit() override;

  int getSelectedTabId() const { return selectedTabId_; }
  const std::shared_ptr<SettingTabMenuNode>& getTabMenu() const { return menu_; }
  const std::shared_ptr<SettingLayer>& getSettingLayer() const { return settingLayer_; }
  const std::shared_ptr<ProblemsLayer>& getProblemsLayer() const { return problemsLayer_; }
  const std::shared_ptr<AboutLayer>& getAboutLayer() const { return aboutLayer_; }
  SettingPanelLayer* getShownPanel() const { return shownPanel_; }

 private:
  void initLayout();
  SettingPanelLayer* panelOf(int tabId) const;

  static int markTabId_;

  pf::Table params_;
  pf::Size size_;
  // Zero until initLayout picks the starting tab.
  int selectedTabId_ = 0;
  SubAlertFrameNodePtr frame_;
  std::shared_ptr<SettingTabMenuNode> menu_;
  std::shared_ptr<SettingLayer> settingLayer_;
  std::shared_ptr<ProblemsLayer> problemsLayer_;
  std::shared_ptr<AboutLayer> aboutLayer_;
  // Not an owner: points at one of the pages held above, or is null while no page is shown.
  SettingPanelLayer* shownPanel_ = nullptr;
};

}  // namespace mj
