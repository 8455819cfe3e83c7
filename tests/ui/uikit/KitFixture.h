#pragma once
#include <gtest/gtest.h>

#include "services/configs/fromExcel/ButtonConfig.h"
#include "ui/controllers/ScreenAtlases.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/UiKit.h"
#include "platform/ui/UiFixture.h"
#include "support/ResourcePaths.h"

namespace testsupport {

// A running scene with fixed-advance text (every character as wide as its font size), the source
// tree's resources, so the button table is found, and the atlases every controller loads for its
// screen, which the kit's views stand on.
class KitFixture : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    useSourceResources();
    mj::BottonConfig().reload();
    for (const char* atlas : mj::kScreenAtlases) mj::KitAtlas::addPlist(atlas);
  }
  void TearDown() override {
    mj::UiKit::reset();
    UiFixture::TearDown();
  }
  static void touch(pf::TouchPhase phase, const pf::Vec2& at) { touches().dispatchTouch(phase, 0, at); }
  static double now() { return pf::Director::getInstance().getScheduler().getTime(); }
};

}  // namespace testsupport
