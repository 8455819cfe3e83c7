#pragma once
#include <memory>
#include <string>

#include "platform/base/Table.h"
#include "services/models/arena/ArenaMemberData.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// Plays the arena's effects with sample players and no team or server behind them: the level
// change both ways, the matched-teams envelope, the battle report, the standings with the envelope
// opening, and the team win and loss.
class TestArenaAnimsLayer : public TestLayerBase {
 public:
  static constexpr int kEffectZ = 100;

  static std::shared_ptr<TestArenaAnimsLayer> create();

  // The sample players: the three-player team, and the four of sample table 1, 2 or 3.
  static ArenaMemberDataArr team();
  static ArenaMemberDataArr table(int index);
  // The standings record of the three sample tables.
  static pf::Table standings();
  static pf::Table levelChange(bool up);

  // Plays the effect of a button's label; returns the node or dialog it made.
  pf::NodePtr play(const std::string& label);

 protected:
  void buildContent() override;
};

}  // namespace mj
