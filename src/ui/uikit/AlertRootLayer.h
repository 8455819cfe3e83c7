#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/LayerBase.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/uikit/AlertViewArgs.h"

namespace mj {

class AlertRootLayer;
using AlertRootLayerPtr = std::shared_ptr<AlertRootLayer>;

// A screen's dialog stack (depth 100 of its controller). It adds each dialog to the screen at once,
// makes the controller the dialog's target and itself the one told of its closing, and keeps the
// open dialogs in the order of opening: the last one is the top, which gets the back key.
//
// Dialogs whose number is a top number (the two migration notices) are drawn above all others of
// the layer, even above dialogs opened after them; the stack's top still follows the order of
// opening. Bus: "didPushAlert" after every push (the dialog as the payload's object, an
// AlertLayerBasePtr), "didCloseAllAlert" when a closing dialog leaves the stack empty; both are
// sent synchronously. The stack holds a dialog from its push until it reports its closing; dialogs
// still open when the screen goes leave with it, without closing notices.
//
// The named dialogs are opened by their features' openers (PayAlertOpeners, PackageAlertOpeners,
// SystemAlertOpeners, ... beside each feature's views), which gather what a dialog shows and push it
// here. Feature dialogs are made by view name through AlertViewRegistry; a name without a dialog
// opens nothing. The stack knows no feature of its own.
class AlertRootLayer : public LayerBase, public AlertCloseListener {
 public:
  static constexpr int kTopZOrder = 100;
  static constexpr int kAlertZOrder = 0;
  using AlertArr = std::vector<AlertLayerBasePtr>;

  // The controller is usually set right after creation, by the controller itself.
  explicit AlertRootLayer(const pf::Table& params = pf::Table::object(), const ViewTargetPtr& controller = nullptr);

  const AlertArr& getAlertArr() const { return alertArr_; }
  void setAlertArr(AlertArr alerts) { alertArr_ = std::move(alerts); }
  ViewTargetPtr getController() const { return controller_.get(); }
  void setController(const ViewTargetPtr& controller) { controller_ = TargetRef(controller); }
  const std::set<int>& getTopIdMap() const { return topIdMap_; }
  void setTopIdMap(std::set<int> ids) { topIdMap_ = std::move(ids); }

  bool isExistsAlert() const { return !alertArr_.empty(); }
  void addTopId(int id) { topIdMap_.insert(id); }
  bool isTopId(int id) const { return topIdMap_.count(id) != 0; }
  // The controller has a web view open, which covers every dialog.
  bool isWebViewShown() const;
  // One of the network-error dialogs (kNetworkError, kNetworkErrorNoSingle, kNetworkErrorNoHome)
  // is open.
  bool isNetworkErrorShown() const;

  // Opens a dialog the caller has made. Ignores none and nodes that are not dialogs; adds nothing
  // while the controller has a web view open. While a network-error dialog is open, a dialog that is
  // neither a top number nor another network-error dialog goes under it, in the stack and on the
  // screen. A number already open is opened again above it.
  void pushAlertLayer(const pf::NodePtr& layer);
  // Closes, from the top down, every dialog that is not a top number (all with includeTop), and
  // with onlyBackClosable only those the back key may close. Dialogs without a number close too.
  void popAllAlertLayer(bool includeTop = false, bool onlyBackClosable = false);
  // Told by each dialog at the start of its hide; a second report of one dialog finds nothing.
  void didCloseAlertLayer(AlertLayerBase& alert) override;
  // The newest open dialog of that number, or nullptr.
  AlertLayerBasePtr getAlertLayerWithId(std::optional<int> id) const;
  // Closes the newest open dialog of that number.
  void removeAlertLayerWithId(std::optional<int> id);
  // Passes the key to the top dialog and takes it (true) whatever the dialog did; false when no
  // dialog is open.
  bool backKeyOnClicked();

  // The text dialog of the row (an AlertConfig row or a table of its columns), pushed; nullptr when
  // the row is refused.
  NormalAlertLayerPtr addAlertLayer(const pf::Table& row);
  // The text dialog of that AlertConfig number, its placeholders filled from the parameters, pushed;
  // nullptr for no number or a number without a row.
  NormalAlertLayerPtr addAlertLayerWithConfig(std::optional<int> id, const pf::Table& params = nullptr);
  // The feature dialog of that view name, made but not pushed.
  static AlertLayerBasePtr createView(const std::string& name, const AlertViewArgs& args);
  // Creates the feature dialog, pushes it and, with a show flag, pops it in.
  AlertLayerBasePtr openView(const std::string& name, const AlertViewArgs& args,
                             std::optional<bool> show = std::nullopt);
  // The feature dialog of that name on the filled row of that number (given as `info`; the dialog
  // takes the row's number); none without the row.
  AlertLayerBasePtr openRowView(const std::string& name, int rowId, pf::Table params,
                                const pf::Table& placeholders = nullptr, const pf::Table& rowChanges = nullptr);

 private:
  bool isTopAlert(const AlertLayerBase& alert) const;
  // Where a pushed dialog joins the stack: the top, or under the lowest network-error dialog.
  std::size_t pushPosition(const AlertLayerBase& alert) const;
  void drawInStackOrder(std::size_t position);
  static bool isNetworkError(const AlertLayerBase& alert);

  AlertArr alertArr_;
  std::set<int> topIdMap_;
  TargetRef controller_;
};

}  // namespace mj
