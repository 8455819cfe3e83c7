#pragma once
#include <optional>

#include "table/TableScreenHost.h"

namespace mj {

// The screens the seat driver and the online table reach, answered by the application object: its
// current controller's loading layer (and the flag its restore loading sets), whether that controller is a table, its switch to the table,
// and the application's time in the background while logged in.
class GameAppTableScreenHost : public TableScreenHost {
 public:
  void showRestoreLoading() override;
  void hideLoading() override;
  bool isRestoreLoading() override;
  bool isTableShown() override;
  bool isArenaTableShown() override;
  void enterTable(int mode, bool needGuide) override;
  std::optional<double> getLoginEnterBgTime() override;
};

}  // namespace mj
