#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/render/RenderFixture.h"
#include "platform/ui/FixedAdvanceFont.h"
#include "platform/ui/FontMetrics.h"
#include "support/Tap.h"

namespace testsupport {

// A running scene of 1138 × 640, fixed-advance text metrics, and fingers on the virtual clock.
class UiFixture : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    pf::FontMetrics::use(std::make_shared<pf::FixedAdvanceFont>());
    scene_ = pf::Scene::create();
    pf::Director::getInstance().runWithScene(scene_);
    step(0);
  }
  void TearDown() override {
    pf::FontMetrics::use(nullptr);
    scene_.reset();
    RenderFixture::TearDown();
  }

  static pf::EventDispatcher& touches() { return pf::Director::getInstance().getEventDispatcher(); }
  // Runs frames of 1/60 s until `seconds` have passed (one frame for 0).
  static void step(float seconds) {
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * 60)));
    for (int i = 0; i < frames; ++i) pf::Director::getInstance().mainLoopStep(seconds > 0 ? 1.0f / 60 : 0);
  }
  static void tap(const pf::Vec2& at, int finger = 0) { tapAt(at, finger); }
  // A drag in even moves of at most 5 points.
  static void drag(const pf::Vec2& from, const pf::Vec2& to, int finger = 0) {
    touches().dispatchTouch(pf::TouchPhase::Began, finger, from);
    const int moves = std::max(1, static_cast<int>(std::ceil((to - from).length() / 5)));
    for (int i = 1; i <= moves; ++i)
      touches().dispatchTouch(pf::TouchPhase::Moved, finger, from + (to - from) * (static_cast<float>(i) / moves));
    touches().dispatchTouch(pf::TouchPhase::Ended, finger, to);
  }

  pf::ScenePtr scene_;
};

}  // namespace testsupport
