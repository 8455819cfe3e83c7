#include "ui/uikit/ImageEffect.h"

#include <gtest/gtest.h>

#include "ui/uikit/EffectFixture.h"
#include "platform/ui/ParticleSystem.h"
#include "support/Screenshot.h"
#include "support/SearchChinaLayers.h"
#include "support/SourceTree.h"

namespace {

// Ten columns, rows 0 and 2: row 0 filled at 0-3 and 6-9, row 2 at 2-7.
constexpr const char* kMap =
    R"({"width": 10, "height": 4, "lineList": [{"line": 0, "pixelList": [[0, 3], [6, 9]]},
                                              {"line": 2, "pixelList": [[2, 7]]}]})";

// Group 0 holds row 0's first run (4 pixels); group 1 the columns 5-10 of rows 0-3 (4 + 3 pixels).
pf::Table regions(int weight0, int weight1) {
  return {{"weightCount", 100},
          {"rectList",
           {{{"weight", weight0}, {"rectList", {{{"x", 0}, {"y", 0}, {"width", 4}, {"height", 0}}}}},
            {{"weight", weight1}, {"rectList", {{{"x", 5}, {"y", 0}, {"width", 5}, {"height", 3}}}}}}}};
}

class ImageEffectTest : public testsupport::EffectFixture {
 protected:
  std::shared_ptr<mj::ImageEffect> addEffect(pf::Table params) {
    if (!params.contains("fileName")) params["fileName"] = "res/particle/map.pxdata";
    auto effect = std::make_shared<mj::ImageEffect>(params);
    scene_->addChild(effect);
    return effect;
  }
  void writeMap(const std::string& text = kMap) { writeFile("res/particle/map.pxdata", text); }
};

TEST_F(ImageEffectTest, TheOpeningBurstTakesFiveAParticleATickThenUpdateCountATick) {
  writeMap();
  script();  // every draw the lowest: group 0, its first pixel
  auto effect = addEffect({{"rectList", regions(100, 0)}, {"startParticleCount", 100}, {"updateCount", 2}});
  for (int tick = 1; tick <= 20; ++tick) {
    effect->updateNode();
    ASSERT_EQ(effect->getChildrenCount(), 5u * tick) << "tick " << tick;
  }
  EXPECT_EQ(effect->getRemainingOpeningCount(), 0);
  effect->updateNode();
  EXPECT_EQ(effect->getChildrenCount(), 102u);

  // An opening that is no multiple of 5 ends on a short tick.
  auto odd = addEffect({{"rectList", regions(100, 0)}, {"startParticleCount", 7}});
  odd->updateNode();
  odd->updateNode();
  EXPECT_EQ(odd->getChildrenCount(), 7u);
  odd->updateNode();
  EXPECT_EQ(odd->getChildrenCount(), 8u);
}

TEST_F(ImageEffectTest, TheTimerTicksEveryFrameWhileOnTheScreenAndStopsWhenItLeaves) {
  writeMap();
  script();
  auto effect = addEffect({{"rectList", regions(100, 0)}});
  step(1.0f / 60);
  EXPECT_EQ(effect->getChildrenCount(), 1u);
  effect->removeFromParent();
  step(0.5f);
  EXPECT_EQ(effect->getChildrenCount(), 1u);
  // Leaving released the particle's kept action.
  EXPECT_FALSE(effect->getChildren().front()->getUserData().has_value());
}

TEST_F(ImageEffectTest, AWeightDrawChoosesTheGroupItFallsInAndAboveTheSumNone) {
  writeMap();
  struct Case {
    int weight0, weight1, draw;
    std::optional<int> group;  // none when no group is chosen
  };
  const Case cases[] = {
      {30, 70, 0, 0},  // the draw includes 0: the first group has one chance more than its weight
      {30, 70, 30, 0},
      {30, 70, 31, 1},
      {30, 70, 100, 1},  // weights summing to weightCount: every draw chooses
      {30, 50, 80, 1},
      {30, 50, 81, std::nullopt},  // above the sum: no particle
      {30, 50, 100, std::nullopt},
  };
  for (const Case& c : cases) {
    // Group 0's first pixel is (0, 0); group 1's fifth is row 2's first in it, column 5.
    auto source = script({c.draw, c.group == 0 ? 1 : 5});
    auto effect = addEffect({{"rectList", regions(c.weight0, c.weight1)}});
    effect->updateNode();
    EXPECT_EQ(source->ranges.front(), std::make_pair(0, 100));
    if (!c.group) {
      EXPECT_EQ(effect->getChildrenCount(), 0u) << c.draw;
      continue;
    }
    ASSERT_EQ(effect->getChildrenCount(), 1u) << c.draw;
    EXPECT_EQ(effect->getChildren().front()->getPosition(), *c.group == 0 ? pf::Vec2(0, 0) : pf::Vec2(5, 2)) << c.draw;
  }
}

TEST_F(ImageEffectTest, APositionWalksTheGroupsRunsAndOverlappingRectanglesCountTwice) {
  writeMap();
  // Group 1 holds 7 pixels: row 0 columns 6-9, row 2 columns 5-7; n counts through them in order.
  const std::pair<int, pf::Vec2> walks[] = {{1, pf::Vec2(6, 0)}, {4, pf::Vec2(9, 0)}, {5, pf::Vec2(5, 2)}, {7, pf::Vec2(7, 2)}};
  for (const auto& [n, at] : walks) {
    auto source = script({100, n});
    auto effect = addEffect({{"rectList", regions(0, 100)}});
    effect->updateNode();
    EXPECT_EQ(source->ranges.at(1), std::make_pair(1, 7));
    ASSERT_EQ(effect->getChildrenCount(), 1u);
    EXPECT_EQ(effect->getChildren().front()->getPosition(), at) << n;
  }
  // Two rectangles over row 2's columns 2-4 and 3-7: the shared columns count once for each.
  const pf::Table twice = {{"rectList",
                            {{{"weight", 100},
                              {"rectList", {{{"x", 2}, {"y", 2}, {"width", 2}, {"height", 0}},
                                            {{"x", 3}, {"y", 1}, {"width", 4}, {"height", 1}}}}}}}};
  auto source = script({0, 4});
  auto effect = addEffect({{"rectList", twice}});
  effect->updateNode();
  EXPECT_EQ(source->ranges.at(1), std::make_pair(1, 3 + 5));
  EXPECT_EQ(effect->getChildren().front()->getPosition(), pf::Vec2(3, 2));  // the second rectangle's first
}

TEST_F(ImageEffectTest, MissingOrBrokenMapsAddNothingAndAreReadAgainByTheNextEffect) {
  script();
  auto missing = addEffect({{"rectList", regions(100, 0)}});
  missing->setContentSize(pf::Size(7, 7));
  missing->updateNode();
  EXPECT_EQ(missing->getChildrenCount(), 0u);
  EXPECT_EQ(missing->getContentSize(), pf::Size(7, 7));

  writeMap("{\"lineList\": [");
  EXPECT_EQ(addEffect({{"rectList", regions(100, 0)}})->getPixelMap(), nullptr);

  writeMap();
  auto read = addEffect({{"rectList", regions(100, 0)}});
  ASSERT_NE(read->getPixelMap(), nullptr);
  EXPECT_EQ(read->getContentSize(), pf::Size(10, 4));
  read->updateNode();
  EXPECT_EQ(read->getChildrenCount(), 1u);

  // Parsed once for the program: a later effect shares the map although the file changed.
  writeMap(R"({"width": 3, "height": 3, "lineList": []})");
  EXPECT_EQ(addEffect({{"rectList", regions(100, 0)}})->getPixelMap(), read->getPixelMap());

  // Without width or height the node keeps its size; without a region table nothing appears.
  writeFile("res/particle/nosize.pxdata", R"({"width": 5, "lineList": [{"line": 0, "pixelList": [[0, 4]]}]})");
  auto unsized = addEffect({{"fileName", "res/particle/nosize.pxdata"}});
  EXPECT_EQ(unsized->getContentSize(), pf::Size(0, 0));
  unsized->updateNode();
  EXPECT_EQ(unsized->getChildrenCount(), 0u);
}

TEST_F(ImageEffectTest, FinishedParticlesAreReusedSoSpritesStopBeingMadeAfterOneLife) {
  writeMap();
  script();  // life 1.5 s for every particle
  auto effect = addEffect({{"rectList", regions(100, 0)}, {"maxSize", 10}});
  step(1.4f);
  const std::size_t made = effect->getChildrenCount();
  EXPECT_GE(made, 80u);
  auto first = effect->getChildren().front();
  EXPECT_TRUE(first->isVisible());
  step(0.3f);
  const std::size_t afterOneLife = effect->getChildrenCount();
  EXPECT_LE(afterOneLife, made + 20);
  step(3);
  EXPECT_EQ(effect->getChildrenCount(), afterOneLife);
  // The placeholder image is fitted into maxSize, and the reused particle began from a quarter of it.
  const float fit = std::min(10 / first->getContentSize().width, 10 / first->getContentSize().height);
  EXPECT_LE(first->getScaleX(), fit * 2 / 3 + 1e-4f);
}

TEST_F(ImageEffectTest, TheSearchScreensFourLayersAfterTwoSeconds) {
  useSourceRoot();
  pf::setRandom(std::make_shared<pf::Random>(7));
  auto layers = testsupport::addSearchChinaLayers(*scene_);
  ASSERT_EQ(layers.size(), 4u);
  for (const auto& layer : layers) {
    ASSERT_NE(layer->getPixelMap(), nullptr);
    EXPECT_EQ(layer->getContentSize(), pf::Size(260, 184));
  }
  step(2);
  for (const auto& layer : layers) EXPECT_GE(layer->getChildrenCount(), 100u);
  const pf::Image picture = testsupport::screenshot("image_effect_search_china");
  EXPECT_EQ(picture.width(), 1138);
}

TEST(ImageEffectData, TheRegionTablesWeighUpToTheirWeightCount) {
  pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/");
  for (const char* name : testsupport::kSearchChinaRegionTables) {
    const pf::Table table = mj::ImageEffect::readRegionTable(testsupport::regionTableFile(name));
    ASSERT_TRUE(table.is_object()) << name;
    int sum = 0;
    for (const auto& group : table["rectList"]) sum += group["weight"].get<int>();
    EXPECT_EQ(sum, table.value("weightCount", 100)) << name;
  }
  pf::FileUtils::reset();
}

// Every lit pixel of a map lies in one rectangle of its region table, and each entry's weight is
// its share of the lit pixels (to the rounding), so the glitter spreads evenly over the map.
TEST(ImageEffectData, TheRegionTablesCoverEveryLitPixelOnceAndWeighByTheirPixels) {
  pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/");
  const std::pair<const char*, const char*> tables[] = {
      {"search_china_bg1_side_rect", "res/particle/search_china_frame.pxdata"},
      {"search_china_bg1_fill_rect", "res/particle/search_china_bg1.pxdata"},
      {"search_china_bg1_fill_rect2", "res/particle/search_china_bg1.pxdata"}};
  for (const auto& [name, mapFile] : tables) {
    const pf::Table table = mj::ImageEffect::readRegionTable(testsupport::regionTableFile(name));
    ASSERT_TRUE(table.is_object()) << name;
    mj::ImageEffect effect(pf::Table{{"fileName", mapFile}});
    ASSERT_NE(effect.getPixelMap(), nullptr) << mapFile;
    std::vector<long long> held(table["rectList"].size(), 0);
    long long lit = 0;
    for (const auto& line : effect.getPixelMap()->lines) {
      for (const auto& [first, last] : line.runs) {
        for (int x = first; x <= last; ++x) {
          ++lit;
          int owners = 0;
          for (std::size_t i = 0; i < held.size(); ++i) {
            for (const auto& r : table["rectList"][i]["rectList"]) {
              const int rx = r["x"], ry = r["y"], rw = r["width"], rh = r["height"];
              if (x >= rx && x <= rx + rw && line.line >= ry && line.line <= ry + rh) {
                ++held[i];
                ++owners;
              }
            }
          }
          ASSERT_EQ(owners, 1) << name << " pixel " << x << "," << line.line;
        }
      }
    }
    const int weightCount = table.value("weightCount", 100);
    for (std::size_t i = 0; i < held.size(); ++i) {
      const double share = static_cast<double>(held[i]) * weightCount / static_cast<double>(lit);
      EXPECT_NEAR(table["rectList"][i]["weight"].get<int>(), share, 1.0) << name << " entry " << i;
    }
  }
  pf::FileUtils::reset();
}

}  // namespace

namespace {

class ButtonEffectData : public testsupport::KitFixture {};

TEST_F(ButtonEffectData, TheButtonEffectIsAShortBurstThatDiesOut) {
  auto burst = pf::ParticleSystem::create("particle/buttonEffect.plist");
  ASSERT_NE(burst, nullptr);
  EXPECT_GT(burst->getConfig().duration, 0);
  EXPECT_LE(burst->getConfig().duration, 0.3f);
  burst->setPosition(500, 300);
  scene_->addChild(burst);
  step(0.1f);
  EXPECT_GT(burst->getParticleCount(), 0u);
  step(1);
  EXPECT_EQ(burst->getParticleCount(), 0u);
}

}  // namespace
