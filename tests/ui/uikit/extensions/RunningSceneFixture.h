#pragma once
#include <gtest/gtest.h>

#include "services/utils/NodeExtras.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"

namespace testsupport {

// A clean director running an empty scene (so touch listeners take part), and no node fields left
// over from another test.
class RunningSceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    pf::Director::reset();
    mj::NodeExtras::reset();
    scene_ = pf::Scene::create();
    pf::Director::getInstance().runWithScene(scene_);
  }
  void TearDown() override {
    pf::Director::reset();
    mj::NodeExtras::reset();
  }
  pf::ScenePtr scene_;
};

}  // namespace testsupport
