#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/SubAlertFrameNode.h"
#include "ui/views/title/TitleAchievementListView.h"
#include "ui/views/title/TitleTabMenuNode.h"

namespace mj {

// The title window (称号): every title as a tab on the left, the achievements of the selected one
// on the right with its title button. It asks for the achievement info when it opens, claims
// awards, wears and takes off titles, and refreshes on the three answers while it is on screen.
class TitleAlertLayer : public AlertLayerBase,
                        public FrameCloseTarget,
                        public TitleTabMenuTarget,
                        public TitleAchievementListTarget {
 public:
  static constexpr const char* kViewName = "TitleAlertLayer";
  static constexpr const char* kStatName = "称号";
  static constexpr float kWidth = 958;
  static constexpr float kHeight = 567;
  static constexpr const char* kWornToast = "您已装备称号：";

  explicit TitleAlertLayer(const pf::Table& params);
  static std::shared_ptr<TitleAlertLayer> create(const AlertViewArgs& args);
  static void registerView();

  int getSelectedTabId() const { return selectedTabId_; }
  const std::shared_ptr<TitleTabMenuNode>& getTabMenu() const { return menu_; }
  const std::shared_ptr<TitleAchievementListView>& getListView() const { return list_; }
  void reloadView(bool keepOffset);

  void frameNodeDidClickedClose(NodeBase& frame) override;
  void tabMenuDidSelectedTab(TitleTabMenuNode& menu, const TitleDataPtr& title) override;
  void titleAchievementListDidClickedWear(TitleAchievementListView& list, VKButton& button) override;
  void titleAchievementListDidClickedTakeOff(TitleAchievementListView& list, VKButton& button) override;
  void titleAchievementListCellDidClickedAction(TitleAchievementListView& list, TitleAchievementCell& cell) override;
  void titleAchievementListCellDidClickedAward(TitleAchievementListView& list, TitleAchievementCell& cell) override;

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void onExit() override;

 private:
  void build();
  int stateOf(int titleId) const;
  void showTitle(int titleId, bool keepOffset);
  void recount();
  void onAchievementInfo();
  void onAchievementAward(const pf::Table& award);
  void onSetUserInfo();

  pf::Size size_;
  std::optional<int> tabId_;
  int selectedTabId_ = 0;
  std::shared_ptr<SubAlertFrameNode> frame_;
  std::shared_ptr<TitleTabMenuNode> menu_;
  std::shared_ptr<TitleAchievementListView> list_;
};

}  // namespace mj
