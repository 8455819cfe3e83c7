/*
 * Moves a whole screen node along a short smooth curve of scaled offsets. The parameter table is
 * completed with a preset path where it has no list, its points are scaled and checked, and only a
 * complete, non-empty list reaches the node as an action.
 */
#include "ui/views/game/ScreenShake.h"

#include "services/utils/Log.h"
#include "platform/base/Random.h"
#include "platform/base/TableReader.h"
#include "platform/engine/ActionInterval.h"
#include "ui/uikit/AppContext.h"

namespace mj {
namespace {

// The preset shake paths, one chosen at random with equal chance.
const std::vector<std::vector<pf::Vec2>>& shakePresets() {
  static const std::vector<std::vector<pf::Vec2>> presets = {
      {{0, 0}, {-1, 1}, {0, 1}, {0, 0}},
      {{0, 0}, {1, 1}, {-1, 0}, {0, 0}},
      {{0, 0}, {1, -1}, {-1, 1}, {0, 0}},
  };
  return presets;
}

pf::Table presetList() {
  const auto& presets = shakePresets();
  const auto& chosen = presets[pf::random().next(0, static_cast<int>(presets.size()) - 1)];
  pf::Table list = pf::Table::array();
  // Copied into a new table because the caller scales the points in place; the shared presets keep
  // their values.
  for (const pf::Vec2& point : chosen) list.push_back({{"x", point.x}, {"y", point.y}});
  return list;
}

}  // namespace

void ScreenShake::shakeAction() {
  pf::Table params = pf::Table::object();
  shakeAction(params);
}

void ScreenShake::shakeRunningScreen(pf::Table& params) {
  AppContext* application = app();
  // Every screen's controller is the node that holds the whole screen.
  auto screen = std::dynamic_pointer_cast<pf::Node>(application ? application->getScreen() : nullptr);
  // The temporary object may go after the call, as the action runs on the node itself.
  if (screen) ScreenShake(*screen).shakeAction(params);
}

void ScreenShake::shakeAction(pf::Table& params) {
  if (!params.is_object()) params = pf::Table::object();
  const float time = params.value("time", kShakeTime);
  const float strength = params.value("strength", kShakeStrength);
  if (!params.contains("offPosList") || !params["offPosList"].is_array()) params["offPosList"] = presetList();
  pf::Table& list = params["offPosList"];
  std::vector<pf::Vec2> points;
  for (pf::Table& point : list) {
    if (!pf::TableReader::field(point, "x").is_number() || !pf::TableReader::field(point, "y").is_number()) {
      printInfo("......error: offPos.x or offPos.y is nill!......");
      return;
    }
    const float x = point["x"].get<float>(), y = point["y"].get<float>();
    // With the default strength 10, 1 becomes 1 + 1 * 10 = 11 and 0 stays 0. The result stays in
    // the caller's table.
    point["x"] = x + x * strength;
    point["y"] = y + y * strength;
    points.emplace_back(point["x"].get<float>(), point["y"].get<float>());
  }
  if (points.empty()) return;
  moveAlong(std::move(points), time);
}

void ScreenShake::moveAlong(std::vector<pf::Vec2> points, float time) {
  screen_.stopAllActions();
  // The points are absolute positions, not steps from where the screen is. The presets end at (0,
  // 0) and so bring it back there; another list leaves it at its own last point.
  screen_.runAction(pf::CatmullRomTo::create(time, std::move(points)));
}

}  // namespace mj
