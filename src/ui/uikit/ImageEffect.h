#pragma once
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/uikit/NodeBase.h"
#include "platform/render/Sprite.h"

namespace mj {

// A picture drawn in glittering dots: every tick a random filled pixel of a weighted region of a
// pixel map gets a small sprite that swells, glows and fades there. Finished sprites wait, hidden,
// in a free list and are reused with their kept action, so sprites are made only until the list
// can serve.
//
// Parameters: fileName (the pixel map, required), rectList (the region table; without it no
// particle appears), startParticleCount (0; the opening burst, at most 5 a tick), updateCount (1;
// particles a tick after it), particleFileName ("particle/search_blue.png"), maxSize (10; the side
// of the square a particle image is fitted into).
//
// A pixel map is JSON: width and height (together the node's content size) and lineList, rows of
// {line, pixelList: [[first, last], ...]} with both columns included. A region table is
// {weightCount (100), rectList: [{weight, rectList: [{x, y, width, height}, ...]}, ...]}, a
// rectangle covering columns x to x + width and rows y to y + height, ends included.
class ImageEffect : public NodeBase {
 public:
  static constexpr int kOpeningPerTick = 5;
  static constexpr float kTickInterval = 1.0f / 60;

  // One row of filled runs, [first, last] column pairs.
  struct Line {
    int line = 0;
    std::vector<std::pair<int, int>> runs;
  };
  struct PixelMap {
    std::optional<pf::Size> size;
    std::vector<Line> lines;
  };
  // A region group's clipped rows and their pixel count, built when the group is first chosen.
  struct WeightList {
    std::vector<Line> lines;
    long long pixelCount = 0;
  };

  explicit ImageEffect(const pf::Table& params);

  // The parsed maps of every file read so far, kept for the life of the program.
  static std::map<std::string, std::shared_ptr<const PixelMap>>& pixelList();
  // A region table from a JSON data file; null when it is missing or does not parse.
  static pf::Table readRegionTable(const std::string& fileName);

  void updateNode();
  void onExitTransitionStart() override;

  std::size_t getFreeCount() const { return freeList_.size(); }
  int getRemainingOpeningCount() const { return startParticleCount_; }
  const std::shared_ptr<const PixelMap>& getPixelMap() const { return pixelMap_; }

 private:
  void initParticleFile(const std::string& fileName);
  static std::shared_ptr<const PixelMap> readPixelListOfFile(const std::string& fileName);
  void addOneParticle();
  const WeightList* getWeightList();
  WeightList getFillOneLineWeightList(const pf::Table& group) const;
  static pf::Vec2 getFillPosOfWeightList(const WeightList& list);
  void newParticleNode(const pf::Vec2& at);
  void addFreeOneParticle(const pf::SpritePtr& particle);
  pf::SpritePtr getFreeOneParticle();

  pf::Table rectList_;
  int startParticleCount_ = 0;
  int updateCount_ = 1;
  std::string particleFileName_;
  float maxSize_ = 10;
  std::shared_ptr<const PixelMap> pixelMap_;
  std::map<std::size_t, WeightList> weightLists_;
  std::deque<pf::SpritePtr> freeList_;
};

}  // namespace mj
