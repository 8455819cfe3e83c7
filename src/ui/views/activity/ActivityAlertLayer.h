/*
 * Declares a tabbed dialog that is the callback target of its own children: the frame, the tab
 * menu and the template host report clicks through the three target interfaces it inherits. A pick
 * arrives in tabMenuDidSelectedTab with the tab's record; the dialog's state is the selected id,
 * the current record, the current page and the pages by id. Bus messages reach private handlers
 * such as onTplFinished as BusPayload values. pageViewName is public and static because
 * ActivityDetailsRootLayer also uses it to turn a page class name into a registry name.
 */
#pragma once
#include <map>
#include <memory>
#include <optional>

#include "services/models/activity/ActivityData.h"
#include "services/utils/BusPayload.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/SubAlertFrameNode.h"
#include "ui/views/activity/ActivityTabMenuNode.h"
#include "ui/views/activity/SpecialActivityRootLayer.h"

namespace mj {

class ActivityAlertLayer;
using ActivityAlertLayerPtr = std::shared_ptr<ActivityAlertLayer>;

// The activity centre: the tab column on the left, the selected tab's page on the right. Built-in
// tabs get their page from the view registry by class name; server activities get their template
// page, held by the template host with its loading indicator and retry panel. Pages are made on the
// first showing and kept while the dialog lives. A player's pick stays selected through list answers.
class ActivityAlertLayer : public AlertLayerBase,
                           public FrameCloseTarget,
                           public ActivityTabMenuTarget,
                           public SpecialActivityHostTarget {
 public:
  static constexpr float kPageWidth = 690;
  static constexpr float kPageHeight = 460;
  static constexpr float kRedPointDelay = 0.3f;
  static constexpr const char* kSelectedTabEvent = "event_selected_activity_tab";
  static constexpr const char* kOtherFailureLog = "更新活动失败, 但不是当前显示界面";

  // {tabId}.
  static ActivityAlertLayerPtr create(const pf::Table& params);
  static void registerView();
  // The registry name of a built-in page class.
  static std::string pageViewName(const std::string& className);
  explicit ActivityAlertLayer(const pf::Table& params);

  // An empty optional means that no tab is set, so no int value, 0 included, has to be reserved
  // for "none".
  std::optional<int> getDefaultTabId() const { return defaultTabId_; }
  void setDefaultTabId(std::optional<int> id) { defaultTabId_ = id; }
  std::optional<int> getSelectedTabId() const { return selectedTabId_; }
  void setSelectedTabId(std::optional<int> id) { selectedTabId_ = id; }
  // Returns a reference to the member, which shows another record once the dialog changes it; copy
  // the pointer to hold on to one record.
  const ActivityDataPtr& getCurrentTabData() const { return currentTabData_; }
  const pf::NodePtr& getCurrentContentLayer() const { return currentContentLayer_; }
  const std::map<int, pf::NodePtr>& getTabContentLayerDict() const { return tabContentLayerDict_; }
  const std::shared_ptr<ActivityTabMenuNode>& getTabMenuNode() const { return tabMenuNode_; }
  const std::shared_ptr<SpecialActivityRootLayer>& getTemplateHost() const { return host_; }
  const SubAlertFrameNodePtr& getFrameNode() const { return frameNode_; }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void reloadView();
  void showActivityContentLayer(const ActivityDataPtr& record);
  void tabMenuDidSelectedTab(ActivityTabMenuNode& menu, const ActivityDataPtr& record) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  // The default argument is chosen by the static type at the call, so it applies to calls made
  // through this class and not to those made through a base pointer.
  void close(pf::Node* sender = nullptr) override;
  void updatePayState();
  void activityUpdateFialLayerOnClickedReload(SpecialActivityRootLayer& host, const pf::Table& record) override;
  void hideTabNodeRedPoint(int id);
  void hideTabNodeBubble(int id);
  void delayHideTabNodeRedPoint(int id, float delay);

 private:
  void initLayout();
  void listen();
  // The function is held by value until the delay has passed, so a raw pointer or reference it
  // captures must still be valid then.
  void later(float delay, std::function<void()> call);
  void refreshHomeMarkLater();
  void showPage(const pf::NodePtr& page);
  void hidePage(const pf::NodePtr& page);
  void applyShowing(int id, bool first);
  void applyJoinStatus(const pf::NodePtr& page);
  pf::NodePtr createBuiltInPage(const ActivityData& record);
  SpecialActivityRootLayer& host();
  void waitingInfo(const ActivityDataPtr& record);
  void showInfo(int tplId, const ActivityDataPtr& record);
  // The template id and the activity id are both plain ints side by side, so swapped arguments
  // would compile without a warning.
  void showFailure(int tplId, int aid, const pf::Table& record);
  void onTplFinished(const BusPayload& msg);
  void onTplFailed(const BusPayload& msg);
  void onAddCount(const BusPayload& msg);
  void onDeductCount(const BusPayload& msg);
  void onOrderResult(const BusPayload& msg);
  void onXingYunTimes(long long times);
  ActivityDataPtr listedTab(int id) const;
  void addCountTo(int id, long long change);

  std::optional<int> defaultTabId_;
  std::optional<int> selectedTabId_;
  ActivityDataPtr currentTabData_;
  pf::NodePtr currentContentLayer_;
  // The map shares ownership of its pages, so a page that is not on show stays alive as long as
  // its entry does.
  std::map<int, pf::NodePtr> tabContentLayerDict_;
  std::vector<ActivityDataPtr> list_;
  std::shared_ptr<ActivityTabMenuNode> tabMenuNode_;
  std::shared_ptr<SpecialActivityRootLayer> host_;
  SubAlertFrameNodePtr frameNode_;
  pf::NodePtr contentNode_;
};

}  // namespace mj
