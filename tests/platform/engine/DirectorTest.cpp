#include "platform/engine/Director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DirectorTest : public ::testing::Test {
 protected:
  void SetUp() override { pf::Director::reset(); }
  void TearDown() override { pf::Director::reset(); }
  pf::Director& director = pf::Director::getInstance();
};

pf::ScenePtr recordingScene(const std::string& name, std::vector<std::string>& log) {
  auto scene = pf::Scene::create();
  scene->setNodeEventCallback([&log, name](pf::NodeEvent e) {
    static const char* names[] = {"enter", "exit", "enterDone", "exitStart", "cleanup"};
    log.push_back(name + "." + names[static_cast<int>(e)]);
  });
  return scene;
}

}  // namespace

TEST_F(DirectorTest, ReplaceWithoutTransitionSwitchesOnTheNextFrame) {
  std::vector<std::string> log;
  auto a = recordingScene("a", log), b = recordingScene("b", log);
  director.replaceScene(a);  // nothing runs yet: runs at once
  EXPECT_EQ(director.getRunningScene(), a);
  log.clear();
  director.replaceScene(b);
  EXPECT_EQ(director.getRunningScene(), a);
  director.mainLoopStep(0.016f);
  EXPECT_EQ(director.getRunningScene(), b);
  EXPECT_EQ(log, (std::vector<std::string>{"a.exitStart", "a.exit", "a.cleanup", "b.enter", "b.enterDone"}));
}

TEST_F(DirectorTest, SizesFollowTheResolutionPolicy) {
  struct Case {
    pf::ResolutionPolicy policy;
    pf::Size frame, win;
    float scale;
  };
  const Case cases[] = {
      {pf::ResolutionPolicy::FixedWidth, {2276, 1280}, {1138, 640}, 2},
      {pf::ResolutionPolicy::FixedWidth, {1138, 800}, {1138, 800}, 1},
      {pf::ResolutionPolicy::FixedHeight, {1600, 640}, {1600, 640}, 1},
      {pf::ResolutionPolicy::ShowAll, {2276, 2000}, {1138, 640}, 2},
  };
  for (const auto& c : cases) {
    director.setFrameSize(c.frame);
    director.setDesignSize({1138, 640}, c.policy);
    EXPECT_EQ(director.getWinSize(), c.win);
    EXPECT_FLOAT_EQ(director.getFrameScale(), c.scale);
  }
  // Frame pixels (y down) into design points (y up), letter-box offset included.
  director.setFrameSize({2276, 2000});
  director.setDesignSize({1138, 640}, pf::ResolutionPolicy::ShowAll);
  const pf::Vec2 p = director.convertToGL({0, 2000 - 360});
  EXPECT_FLOAT_EQ(p.x, 0);
  EXPECT_FLOAT_EQ(p.y, 0);
}
