#pragma once
#include <optional>

#include "platform/base/HostSlot.h"

namespace mj {

// What the seat driver and the online table ask of the screens: the current controller's loading
// layer and whether its restore loading is up, whether that controller is a table, switching it to the table, and when the application
// last went to the background while logged in. The composition root binds it; unbound, as while no
// application object exists, no screen is shown and nothing happens.
class TableScreenHost : public pf::HostSlot<TableScreenHost> {
 public:
  virtual ~TableScreenHost() = default;

  // The loading layer's restore loading, and hiding it at once.
  virtual void showRestoreLoading() {}
  virtual void hideLoading() {}
  // While the restore loading is up a second restore waits.
  virtual bool isRestoreLoading() { return false; }
  virtual bool isTableShown() { return false; }
  // The current controller is the arena table's.
  virtual bool isArenaTableShown() { return false; }
  // The current controller enters the table of the mode.
  virtual void enterTable(int /*mode*/, bool /*needGuide*/) {}
  // Seconds of the server clock; none without an application object.
  virtual std::optional<double> getLoginEnterBgTime() { return std::nullopt; }
};

}  // namespace mj
