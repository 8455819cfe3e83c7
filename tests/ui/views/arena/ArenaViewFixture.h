#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/models/arena/ArenaManager.h"
#include "support/ScreenFixture.h"
#include "ui/uikit/AlertRootLayer.h"
#include "support/SourceTree.h"

namespace testsupport {

// The store screen running, with the arena's shipped level table; the arena views are added to
// the running scene so that their actions run on the virtual clock.
class ArenaViewFixture : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/");  // the layouts and pictures named from the source root
    enterStore();
  }

  // The level area's record for a player at `level` with `points` (the controller's levelNodeInfo).
  static pf::Table levelInfo(int level, long long points, const pf::Table& winrate = pf::Table::object()) {
    auto arena = mj::gMgr().getArenaManager();
    arena->updateArenaInfo(level, points);
    pf::Table list = pf::Table::array();
    for (const auto& record : arena->getArenaLevelDataList()) list.push_back(record->toTable());
    return {{"arenaLevelData", arena->getArenaLevelData()->toTable()},
            {"nextArenaLevelData", arena->getNextArenaLevelData()->toTable()},
            {"arenaLevelDataList", list},
            {"winrateInfo", winrate}};
  }
  static pf::Table levelTable(int level, long long points) {
    auto record = mj::gMgr().getArenaManager()->getArenaDataByLevel(level);
    pf::Table table = record->toTable();
    table["point"] = points;
    return table;
  }
  void addToScene(const pf::NodePtr& node, int z = 10) { runningScene().addChild(node, z); }
  std::shared_ptr<mj::AlertRootLayer> alerts() { return runningScene().getController()->getAlertRootLayer(); }
  // Virtual seconds in frames of 1/60 s.
  static void run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) step(1.0f / 60);
  }
};

}  // namespace testsupport
