#include "platform/render/FrameDrawer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/render/ClippingRectangleNode.h"
#include "platform/render/Label.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"

namespace pf {
namespace {

constexpr int kWidth = 320, kHeight = 200;

// A picture whose every pixel differs from its neighbours, so a misplaced redraw shows.
TexturePtr gradient(int w, int h, std::uint8_t alpha) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.setPixel(x, y, {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5),
                          static_cast<std::uint8_t>((x + y) * 3), alpha});
  return Texture::create(std::move(img));
}

bool samePixels(const Image& a, const Image& b) {
  return a.width() == b.width() && a.height() == b.height() && !a.empty() &&
         std::memcmp(a.data(), b.data(), static_cast<std::size_t>(a.width()) * a.height() * 4) == 0;
}

// A scene under an unchanged parent: a background over the whole output, a half transparent
// sprite, a label, a hidden sprite and a clipped sprite, all small beside the output.
class FrameDrawerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::reset();
    renderer_ = SdlRenderer::createOffscreen(kWidth, kHeight);
    ASSERT_TRUE(renderer_);
    drawer_ = std::make_unique<FrameDrawer>(*renderer_);
    scene_ = Scene::create();
    auto back = Sprite::createWithTexture(gradient(kWidth, kHeight, 255));
    back->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    scene_->addChild(back);
    parent_ = Node::create();
    parent_->setPosition(20, 20);
    scene_->addChild(parent_);
    sheet_ = gradient(40, 20, 160);
    sprite_ = Sprite::createWithTexture(sheet_, Rect(0, 0, 20, 20));
    sprite_->setPosition(30, 30);
    parent_->addChild(sprite_);
    label_ = Label::createWithSystemFont("one", "", 16);
    label_->setPosition(120, 40);
    parent_->addChild(label_);
    hidden_ = Sprite::createWithTexture(gradient(16, 16, 255));
    hidden_->setPosition(200, 60);
    hidden_->setVisible(false);
    parent_->addChild(hidden_);
    auto clip = ClippingRectangleNode::create(Rect(0, 0, 30, 30));
    clip->setPosition(240, 100);
    clipped_ = Sprite::createWithTexture(gradient(24, 24, 255));
    clipped_->setPosition(10, 10);
    clip->addChild(clipped_);
    parent_->addChild(clip);
    ASSERT_EQ(drawer_->drawFrame(*scene_), FrameDrawer::Outcome::Full);
  }
  void TearDown() override {
    drawer_.reset();
    Director::reset();
  }

  // The scene drawn whole on a renderer of its own.
  Image wholeFrame() {
    auto fresh = SdlRenderer::createOffscreen(kWidth, kHeight);
    SceneRenderer::drawFrame(*fresh, *scene_);
    return fresh->readPixels();
  }

  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<FrameDrawer> drawer_;
  ScenePtr scene_;
  NodePtr parent_;
  TexturePtr sheet_;
  SpritePtr sprite_;
  LabelPtr label_;
  SpritePtr hidden_;
  SpritePtr clipped_;
};

TEST_F(FrameDrawerTest, AFrameWithoutChangesIsNeitherDrawnNorPresented) {
  EXPECT_TRUE(samePixels(renderer_->readShownPixels(), wholeFrame()));
  EXPECT_EQ(drawer_->drawFrame(*scene_), FrameDrawer::Outcome::Skipped);
  // Setting what is already there is no change either.
  sprite_->setPosition(30, 30);
  label_->setString("one");
  hidden_->setVisible(false);
  EXPECT_EQ(drawer_->drawFrame(*scene_), FrameDrawer::Outcome::Skipped);
  // Drawing a capture elsewhere leaves the marks alone: the change still reaches the window.
  sprite_->setOpacity(90);
  wholeFrame();
  EXPECT_EQ(drawer_->drawFrame(*scene_), FrameDrawer::Outcome::Partial);
  EXPECT_TRUE(samePixels(renderer_->readShownPixels(), wholeFrame()));
}

// Each change, made below the unchanged parent, is redrawn alone and the shown picture is the
// same as the scene drawn whole.
TEST_F(FrameDrawerTest, AChangeBelowAnUnchangedParentIsRedrawnAloneAsTheWholeFrameWouldBe) {
  struct Case {
    std::string name;
    std::function<void()> change;
    FrameDrawer::Outcome outcome = FrameDrawer::Outcome::Partial;
  };
  const std::vector<Case> cases = {
      {"moved", [&] { sprite_->setPosition(60, 50); }},
      {"other picture of the sheet", [&] { sprite_->setSpriteFrame(SpriteFrame::create(sheet_, Rect(20, 0, 20, 20))); }},
      {"label text", [&] { label_->setString("two words"); }},
      {"label colour", [&] { label_->setTextColor(Color4B(255, 0, 0, 255)); }},
      {"hidden shown", [&] { hidden_->setVisible(true); }},
      {"shown hidden", [&] { hidden_->setVisible(false); }},
      {"faded", [&] { sprite_->setOpacity(40); }},
      {"tinted", [&] { sprite_->setColor(Color3B(0, 255, 0)); }},
      {"turned", [&] { sprite_->setRotation(30); }},
      {"in the clip", [&] { clipped_->setPosition(25, 20); }},
      {"brought forward", [&] { label_->setLocalZOrder(-1); }},
      {"child removed", [&] { sprite_->removeFromParent(); }},
      {"child added", [&] { parent_->addChild(sprite_); }},
      {"texture drawn into", [&] { sheet_->update(gradient(40, 20, 255)->image()); }, FrameDrawer::Outcome::Full},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_EQ(drawer_->drawFrame(*scene_), c.outcome);
    EXPECT_TRUE(samePixels(renderer_->readShownPixels(), wholeFrame()));
    EXPECT_EQ(drawer_->drawFrame(*scene_), FrameDrawer::Outcome::Skipped);
  }
}

TEST_F(FrameDrawerTest, ANewRootOrALargeChangeIsDrawnWhole) {
  parent_->setPosition(200, 150);  // everything below it moves
  sprite_->setScale(12);
  EXPECT_EQ(drawer_->drawFrame(*scene_), FrameDrawer::Outcome::Full);
  EXPECT_TRUE(samePixels(renderer_->readShownPixels(), wholeFrame()));
  auto other = Scene::create();
  other->addChild(Sprite::createWithTexture(gradient(10, 10, 255)));
  EXPECT_EQ(drawer_->drawFrame(*other), FrameDrawer::Outcome::Full);
  drawer_->redrawAll();
  EXPECT_EQ(drawer_->drawFrame(*other), FrameDrawer::Outcome::Full);
}

// Partial frames clip their drawing to the area they redraw. Pictures beneath a small change that
// reach far beyond it (grown, shrunk, faded, added, turned, mirrored, across the output's edge) still
// show inside it exactly as a whole frame draws them.
TEST_F(FrameDrawerTest, LargePicturesBeneathASmallChangeShowAsTheWholeFrameWould) {
  struct Picture {
    const char* name;
    Vec2 at;
    float scaleX, scaleY, turn;
    BlendMode blend;
    std::uint8_t alpha, opacity;
  } pictures[] = {
      {"grown, half clear", {90, 70}, 3.3f, 2.7f, 0, BlendMode::Alpha, 140, 255},
      {"shrunk, faded", {140, 90}, 0.8f, 0.6f, 0, BlendMode::Alpha, 200, 120},
      {"grown, opaque", {60, 120}, 2.2f, 1.9f, 0, BlendMode::Alpha, 255, 255},
      {"added", {110, 60}, 2.5f, 2.5f, 0, BlendMode::Additive, 180, 200},
      {"turned", {100, 100}, 1.5f, 1.5f, 25, BlendMode::Alpha, 220, 255},
      {"mirrored", {80, 80}, -2.0f, 2.0f, 0, BlendMode::Alpha, 160, 255},
      {"across the edge", {10, 60}, 2.6f, 2.6f, 0, BlendMode::Alpha, 150, 255},
      {"unscaled", {120, 110}, 1, 1, 0, BlendMode::Alpha, 120, 255},
  };
  for (const Picture& p : pictures) {
    auto sprite = Sprite::createWithTexture(gradient(50, 40, p.alpha));
    sprite->setPosition(p.at);
    sprite->setScaleX(p.scaleX);
    sprite->setScaleY(p.scaleY);
    sprite->setRotation(p.turn);
    sprite->setBlendMode(p.blend);
    sprite->setOpacity(p.opacity);
    scene_->addChild(sprite);  // over the background
  }
  parent_->setLocalZOrder(1);  // the small sprite over them
  drawer_->drawFrame(*scene_);
  EXPECT_TRUE(samePixels(renderer_->readShownPixels(), wholeFrame()));
  // The small sprite visits every picture, one place a frame.
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.name);
    sprite_->setPosition(p.at - Vec2(20, 20));
    EXPECT_EQ(drawer_->drawFrame(*scene_), FrameDrawer::Outcome::Partial);
    EXPECT_LT(drawer_->lastArea().area(), kWidth * kHeight / 4);
    EXPECT_TRUE(samePixels(renderer_->readShownPixels(), wholeFrame()));
  }
}

}  // namespace
}  // namespace pf
