#pragma once
#include <optional>

#include "ui/controllers/components/ControllerComponent.h"
#include "platform/base/Table.h"

namespace mj {

// Runs the event actions that server data and views name by number (EventActionId): a scene
// change, a dialog or a quick start. Known ids whose action is empty do nothing; an unknown id is
// only logged.
class ActionProtocal : public ControllerComponent {
 public:
  static constexpr const char* kUnknownHallToast = "不能进入未知大厅";

  ActionProtocal() : ControllerComponent("ActionProtocal") {}

  // No id does nothing; parameters that are not a record count as an empty one.
  virtual void doEventAction(std::optional<int> actionId, const pf::Table& params);
  virtual bool isExistActionById(int actionId) const;

 private:
  void quickStart(const pf::Table& params);
  void showSingleHall(const pf::Table& params);
  void showMatchrank(const pf::Table& params);
  // The dialog entries; false for an id that names none.
  bool openDialog(int actionId, const pf::Table& params);
};

}  // namespace mj
