/*
 * Builds the layers from a small table, one effect per row, and hangs them on the node the caller
 * passes in. The region table names are turned into file paths by one helper, and each row's table
 * is read while its effect is being built. The window size comes from the running director at the
 * time of the call, so a later resize does not move the layers.
 */
#pragma once
// The search screen's map of China in four glittering layers, all centred on the screen and
// scaled 2; shared by the picture test and the frame benchmark. Needs the source tree itself on
// the search paths.
#include <memory>
#include <string>
#include <vector>

#include "ui/uikit/ImageEffect.h"
#include "platform/engine/Director.h"

namespace testsupport {

// Three names serve four layers, since both frame layers share the side table; a name changed here
// must change in the rows below too.
inline constexpr const char* kSearchChinaRegionTables[] = {"search_china_bg1_side_rect", "search_china_bg1_fill_rect",
                                                           "search_china_bg1_fill_rect2"};

// "search_china_bg1_side_rect" gives "res/particle/search_china_bg1_side_rect.json".
inline std::string regionTableFile(const std::string& name) { return "res/particle/" + name + ".json"; }

inline std::vector<std::shared_ptr<mj::ImageEffect>> addSearchChinaLayers(pf::Node& parent) {
  struct Layer {
    const char* map;
    const char* particle;
    float maxSize;
    int updateCount;
    const char* regions;
  };
  // Row order is stacking order: the rows get z 0 to 3, and the returned vector keeps the same
  // order.
  const Layer layers[] = {
      {"res/particle/search_china_frame.pxdata", "particle/search_blue.png", 10, 2, "search_china_bg1_side_rect"},
      {"res/particle/search_china_frame.pxdata", "particle/search_skyBlue.png", 10, 2, "search_china_bg1_side_rect"},
      {"res/particle/search_china_bg1.pxdata", "particle/search_blue.png", 15, 1, "search_china_bg1_fill_rect"},
      {"res/particle/search_china_bg1.pxdata", "particle/search_skyBlue.png", 20, 2, "search_china_bg1_fill_rect2"},
  };
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  std::vector<std::shared_ptr<mj::ImageEffect>> effects;
  int z = 0;
  for (const Layer& layer : layers) {
    auto effect = std::make_shared<mj::ImageEffect>(pf::Table{{"fileName", layer.map},
                                                              {"rectList", mj::ImageEffect::readRegionTable(regionTableFile(layer.regions))},
                                                              {"startParticleCount", 100},
                                                              {"updateCount", layer.updateCount},
                                                              {"particleFileName", layer.particle},
                                                              {"maxSize", layer.maxSize}});
    effect->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    // This is in the parent's space, so the layers are centred on the screen only under an
    // unscaled parent whose origin is the screen's; a 1000 by 600 window gives (500, 300).
    effect->setPosition(screen.width / 2, screen.height / 2);
    effect->setScale(2);
    parent.addChild(effect, z++);
    effects.push_back(effect);
  }
  return effects;
}

}  // namespace testsupport
