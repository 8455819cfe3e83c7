#pragma once
#include <memory>
#include <string>

#include "ui/uikit/AlertLayerBase.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// Opens the arena's real dialogs; they keep the controller as their target, so their buttons act as
// in play (leaving a team asks the server, the recharge buys).
class TestArenaAlertNode : public TestLayerBase {
 public:
  static std::shared_ptr<TestArenaAlertNode> create();

  // The dialog of a button's label; none for an unknown label or when nothing opens.
  AlertLayerBasePtr open(const std::string& label);

 protected:
  void buildContent() override;
};

}  // namespace mj
