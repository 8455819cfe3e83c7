#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "ui/controllers/components/ControllerComponent.h"
#include "services/models/goods/GoodsData.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/base/Table.h"
#include "platform/engine/Node.h"

namespace mj {

// Answers the buttons of the dialogs by their number. A press logs the button's statistics, runs
// the branch of the dialog's number and then hides the dialog, unless the branch keeps it (it stays
// open, or the branch has hidden or replaced it already). A number without a branch, or a dialog
// without a number, only hides. The component keeps no state: it reaches everything through the
// application's current controller.
//
// The branches are kept in three tables, one per family of dialogs: the lobby, network,
// information, migration and red-envelope dialogs; the payment and gift-package offers; the table,
// private-room and arena dialogs.
class AlertLayerProtocal : public ControllerComponent {
 public:
  enum class Press { kClose, kLeft, kRight };
  // What a branch leaves to the dispatcher.
  enum class After { kHide, kKeep };
  using Branch = std::function<After(AlertLayerBase&)>;
  struct Branches {
    Branch close, left, right;
  };
  using BranchTable = std::unordered_map<int, Branches>;

  AlertLayerProtocal() : ControllerComponent("AlertLayerProtocal") {}

  virtual void alertDidClickedLeft(AlertLayerBase& alert, VKButton&) { press(alert, Press::kLeft); }
  virtual void alertDidClickedRight(AlertLayerBase& alert, VKButton&) { press(alert, Press::kRight); }
  virtual void alertDidClickedClose(AlertLayerBase& alert, pf::Node*) { press(alert, Press::kClose); }

  // The statistics of each button; only the exit, force-exit, unfinished-game and package close
  // warning dialogs log.
  void stClose__(AlertLayerBase& alert) { logPress(alert, Press::kClose); }
  void stLeft__(AlertLayerBase& alert) { logPress(alert, Press::kLeft); }
  void stRight__(AlertLayerBase& alert) { logPress(alert, Press::kRight); }

  static const BranchTable& lobbyBranches();
  static const BranchTable& payBranches();
  static const BranchTable& tableBranches();
  // The branch of that number and button, none without one.
  static const Branch* findBranch(int id, Press press);

  // What the opener attached to a dialog: the goods on offer, a named value (null when absent) and
  // the purchase reason (empty without one). Text dialogs and feature dialogs keep them differently.
  static std::shared_ptr<const GoodsData> goodsOf(const AlertLayerBase& alert);
  static pf::Table fieldOf(const AlertLayerBase& alert, const std::string& name);
  static std::string reasonOf(const AlertLayerBase& alert);
  // The start-up chain goes on when the current controller has one; the dialog is hidden first.
  static After resumeStartChain(AlertLayerBase& alert);

 private:
  void press(AlertLayerBase& alert, Press press);
  void logPress(AlertLayerBase& alert, Press press);
};

}  // namespace mj
