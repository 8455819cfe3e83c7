#pragma once
#include "app/models/base/GameManagerBase.h"

namespace mj {

// The online mode manager, as far as the table's restore needs it: a settle request the server has
// not accepted is sent again, else the server is asked for the table. Entering rooms, ready,
// changing tables and bringing a stored weak game back come with the online-play screens.
class GameOnlineManager : public GameManagerBase {
 public:
  void restoreSeatData() override;
};

}  // namespace mj
