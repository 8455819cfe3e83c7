#pragma once
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "services/utils/AudioManager.h"
#include "ui/views/SceneRootLayer.h"
#include "ui/views/search/SearchHead.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Timer.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"

namespace mj {


// The wait for opponents: a searching title with a running glow over the glittering map of China
// and a map grid that shows where two slanted bands sweep across the screen, the player's own head
// and, once the round model names them, the other heads flying in one at a time, then the VS stamp
// and the online table. Nothing on it can be touched.
class SearchRootLayer : public SceneRootLayer {
 public:
  static constexpr int kBlockZ = 888;
  static constexpr int kHeadZ = 80;
  static constexpr float kTickInterval = 0.01f;
  static constexpr float kGlowPeriod = 1;
  static constexpr float kGlowGap = 35;
  static constexpr float kFlyTime = 0.3f;
  static constexpr float kFlyPause = 0.1f;
  static constexpr float kTableDelay = 1;
  static constexpr std::array<std::uint8_t, 4> kGlowOpacities = {225, 175, 125, 75};
  static constexpr const char* kGridBackground = "image/search/search_wg_bg.jpg";
  static constexpr const char* kGridImage = "image/search/search_wg.png";
  static constexpr std::uint8_t kGridOpacity = 130;
  // Each band is this thick and takes this long one way; it sweeps there and back for ever.
  static constexpr float kBandThickness = 160;
  static constexpr float kSweepTime = 5;
  // The bands are seen at a slant (degrees): a flat stand-in for looking at them in perspective
  // from a camera turned 25° about the screen's normal and tipped 10° back.
  static constexpr float kSweepSkewX = 25;
  static constexpr float kSweepSkewY = -10;

  explicit SearchRootLayer(const pf::Table& params = pf::Table::object());

  // The head of a seat direction (0 own, 1 right, 2 top, 3 left), none for others.
  SearchHeadPtr getHead(int direction) const;
  pf::Vec2 getTargetPosition(int direction) const;
  const std::deque<int>& getQueue() const { return queue_; }
  const std::vector<pf::SpritePtr>& getGlows() const { return glows_; }
  const pf::SpritePtr& getTitle() const { return title_; }
  bool isSearching() const { return sweepTimer_.isActive(); }
  bool isSoundPlaying() const { return sound_.has_value(); }
  bool isOver() const { return over_; }
  const pf::SpritePtr& getVsStamp() const { return vsStamp_; }
  const pf::SpritePtr& getVsGlow() const { return vsGlow_; }
  // The grid over the map and the two bands of its stencil, horizontal and vertical.
  const pf::ClippingNodePtr& getMapGrid() const { return mapGrid_; }
  const pf::LayerColorPtr& getHorizontalBand() const { return horizontalBand_; }
  const pf::LayerColorPtr& getVerticalBand() const { return verticalBand_; }

  // The glows' offsets from the title's left edge after t seconds of search, for a title W wide:
  // the lead runs across and back once a second, the others trail 35 points behind and bounce at
  // both ends.
  static std::array<float, 4> glowOffsets(float t, float width);

  void reloadView() override;
  void onExitTransitionStart() override;

 private:
  // On screens wider than the design, a frame picture closes each side.
  void addSideFrames();
  void addHeads();
  void addNames();
  void addMapEffects();
  void addMapGrid();
  void searchBegin();
  void tickAnim(float dt);
  void showPlayer();
  void searchOver();
  void stopSearch();

  std::map<int, SearchHeadPtr> heads_;
  std::deque<int> queue_;
  std::optional<AudioManager::EffectHandle> sound_;
  pf::Timer sweepTimer_;
  float elapsed_ = 0;
  bool over_ = false;
  pf::SpritePtr title_;
  std::vector<pf::SpritePtr> glows_;
  std::vector<pf::NodePtr> names_;
  pf::SpritePtr vsStamp_;
  pf::SpritePtr vsGlow_;
  pf::ClippingNodePtr mapGrid_;
  pf::LayerColorPtr horizontalBand_;
  pf::LayerColorPtr verticalBand_;
};

}  // namespace mj
