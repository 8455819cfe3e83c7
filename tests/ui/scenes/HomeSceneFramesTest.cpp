/*
 * This test runs the whole client for 480 frames and draws each into an offscreen window through
 * one FrameDrawer. Whenever the drawer redraws just a part, the same node tree is drawn whole into
 * a second renderer and the two pictures are compared byte for byte.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppMain.h"
#include "app/boot/Boot.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/render/FrameDrawer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"
#include "support/WholeAppReset.h"
#include "ui/scenes/HomeScene.h"
#include "ui/views/SceneRootLayer.h"

namespace {

// The renderers, the director's frame and the compared byte count all use this size.
constexpr int kWidth = 1138, kHeight = 640;

// The client started offline as the window shows it: every frame drawn in part (the hall buttons
// flying in, the marquee, the particles, the buttons fading in) shows exactly what the frame drawn
// whole shows. The first frame that differs is written out beside the whole one.
TEST(HomeSceneFramesTest, FramesDrawnInPartShowWhatTheWholeFrameShowsFromTheStartToTheSettledHome) {
  testsupport::TempDir dir;
  testsupport::resetWholeApp();
  mj::SceneRootLayer::resetFirstMarquee();
  pf::FileUtils::getInstance().setDefaultResourceRootPath(MJ_SOURCE_DIR + "/");
  pf::FileUtils::getInstance().setWritablePath(dir.str() + "w/");
  auto window = pf::SdlRenderer::createOffscreen(kWidth, kHeight);
  auto whole = pf::SdlRenderer::createOffscreen(kWidth, kHeight);
  ASSERT_TRUE(window && whole);
  auto& director = pf::Director::getInstance();
  director.setFrameSize(pf::Size(kWidth, kHeight));
  ASSERT_TRUE(mj::Boot(mj::Boot::Options{}).start([] { mj::AppMain::start(); }));
  // One drawer serves the whole run, as a partial frame builds on what earlier frames left in the
  // window.
  auto drawer = std::make_unique<pf::FrameDrawer>(*window);
  int frame = 0, partial = 0, differing = 0;
  director.setDrawHook([&](pf::Node& root) {
    pf::SceneRenderer::useDirectorViewport(*window);
    const bool inPart = drawer->drawFrame(root) == pf::FrameDrawer::Outcome::Partial;
    partial += inPart;
    ++frame;
    // After the first difference frames are still counted but not compared, so one pair of
    // pictures is written.
    if (!inPart || differing > 0) return;
    pf::SceneRenderer::useDirectorViewport(*whole);
    pf::SceneRenderer::drawFrame(*whole, root);
    const pf::Image shown = window->readShownPixels(), expected = whole->readPixels();
    // Four bytes a pixel make 1138 × 640 × 4 = 2,913,280 bytes.
    if (std::memcmp(shown.data(), expected.data(), static_cast<std::size_t>(kWidth) * kHeight * 4) == 0) return;
    ++differing;
    shown.savePng((testsupport::testOutputDir() / "home-frames-partial.png").string());
    expected.savePng((testsupport::testOutputDir() / "home-frames-whole.png").string());
    ADD_FAILURE() << "frame " << frame << " drawn in part differs from the whole frame";
  });
  for (int i = 0; i < 8 * 60; ++i) director.mainLoopStep(1.0f / 60);
  EXPECT_TRUE(std::dynamic_pointer_cast<mj::HomeScene>(director.getRunningScene()));
  // Without enough partial frames the comparison above would pass having checked little.
  EXPECT_GT(partial, 60);
  // The hook refers to locals of this test, so it goes first, then the drawer, which uses the
  // window.
  director.setDrawHook(nullptr);
  drawer.reset();
  testsupport::resetWholeApp();
}

}  // namespace
