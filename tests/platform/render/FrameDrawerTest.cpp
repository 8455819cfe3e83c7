#include "platform/render/FrameDrawer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/ClippingRectangleNode.h"
#include "platform/render/LayerColor.h"
#include "platform/render/RedrawBoxes.h"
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
    EXPECT_LT(drawer_->lastArea(), kWidth * kHeight / 4);
    EXPECT_TRUE(samePixels(renderer_->readShownPixels(), wholeFrame()));
  }
}

// Several things change at once, far apart, frame after frame: a sprite moves, a sprite in the
// clip moves, a label changes, a node is removed, a card flies in from beyond the output's edge
// (its pictures covered nothing when last drawn), a dialog opens growing and fading in over a
// picture that reaches beyond it. Each frame shows exactly what the scene drawn whole shows.
TEST_F(FrameDrawerTest, AnimatedFramesWithChangesFarApartShowAsTheWholeFrameWould) {
  auto under = Sprite::createWithTexture(gradient(60, 50, 170));
  under->setPosition(250, 150);
  under->setScale(1.7f);
  scene_->addChild(under);
  auto dialog = Sprite::createWithTexture(gradient(70, 40, 230));
  dialog->setPosition(260, 160);
  auto title = Label::createWithSystemFont("dialog", "", 12);
  title->setPosition(35, 20);
  dialog->addChild(title);
  auto removed = Sprite::createWithTexture(gradient(12, 12, 255));
  removed->setPosition(150, 20);
  scene_->addChild(removed);
  auto card = Node::create();
  card->setPosition(kWidth + 40, 110);
  auto face = Sprite::createWithTexture(gradient(50, 24, 255));
  face->addChild(Label::createWithSystemFont("card", "", 10));
  card->addChild(face);
  scene_->addChild(card, 4);
  drawer_->drawFrame(*scene_);  // new pictures: drawn whole
  ASSERT_TRUE(samePixels(renderer_->readShownPixels(), wholeFrame()));
  std::size_t mostBoxes = 0;
  int partial = 0;
  for (int frame = 1; frame <= 8; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    sprite_->setPosition(30.0f + 3.5f * frame, 30.0f + 1.25f * frame);
    clipped_->setPosition(10.0f + 1.5f * frame, 10.0f + frame);
    label_->setString(std::to_string(frame * 37));
    if (frame == 3) removed->removeFromParent();
    card->setPositionX(static_cast<float>(kWidth + 40 - 25 * frame));
    if (frame == 2) scene_->addChild(dialog, 5);
    if (frame >= 2) {
      dialog->setScale(0.3f + 0.1f * frame);
      dialog->setOpacity(static_cast<std::uint8_t>(std::min(255, 60 + 30 * frame)));
    }
    // The dialog's first frames make its pictures, which draws a frame whole.
    partial += drawer_->drawFrame(*scene_) == FrameDrawer::Outcome::Partial;
    mostBoxes = std::max(mostBoxes, drawer_->lastBoxes().size());
    EXPECT_TRUE(samePixels(renderer_->readShownPixels(), wholeFrame()));
  }
  // The changes were redrawn in boxes of their own, not in one box around them all.
  EXPECT_GE(partial, 5);
  EXPECT_GT(mostBoxes, 1u);
}

// A stencil that is one filled rectangle on whole pixels clips its children to exactly its pixels
// (without the mask's layers): nothing outside them changes, and a partial frame shows what the
// whole frame shows.
TEST_F(FrameDrawerTest, ARectangleStencilOnWholePixelsClipsToExactlyItsPixels) {
  const Image before = wholeFrame();
  auto window = LayerColor::create(Color4B(255, 255, 255, 255), 45, 28);
  window->setPosition(3, 2);
  auto clip = ClippingNode::create(window);
  auto inside = Sprite::createWithTexture(gradient(60, 40, 200));
  inside->setPosition(20, 12);
  clip->addChild(inside);
  clip->setPosition(10, 20);
  parent_->addChild(clip);  // the window's pixels: x 33 to 78, y 42 to 70 from the bottom
  const Image after = wholeFrame();
  int changedInside = 0, changedOutside = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const bool in = x >= 33 && x < 78 && y >= kHeight - 70 && y < kHeight - 42;
      const Image::Pixel a = before.pixel(x, y), b = after.pixel(x, y);
      const bool same = a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
      (in ? changedInside : changedOutside) += !same;
    }
  EXPECT_EQ(changedOutside, 0);
  EXPECT_EQ(changedInside, 45 * 28);
  drawer_->drawFrame(*scene_);
  inside->setPosition(25, 16);
  EXPECT_EQ(drawer_->drawFrame(*scene_), FrameDrawer::Outcome::Partial);
  EXPECT_TRUE(samePixels(renderer_->readShownPixels(), wholeFrame()));
}

// The boxes a partial frame redraws never share a pixel (a translucent picture would be drawn
// twice there), cover every change and are no more than asked for.
TEST(RedrawBoxesTest, JoinedBoxesAreApartCoverEveryChangeAndAreFewEnough) {
  struct Case {
    const char* name;
    std::vector<PixelBox> boxes;
    std::size_t most, expected;
  };
  const std::vector<Case> cases = {
      {"apart", {{0, 0, 10, 10}, {50, 50, 60, 60}}, 4, 2},
      {"overlapping", {{0, 0, 10, 10}, {5, 5, 20, 20}}, 4, 1},
      {"a chain that joins through its growth", {{0, 0, 10, 10}, {9, 0, 20, 10}, {0, 12, 5, 30}, {19, 9, 30, 13}}, 4, 1},
      {"empty ones dropped", {{0, 0, 0, 10}, {3, 3, 3, 3}, {40, 40, 45, 41}}, 4, 1},
      {"too many, the nearest joined", {{0, 0, 5, 5}, {6, 0, 11, 5}, {100, 100, 105, 105}, {200, 0, 205, 5}}, 3, 3},
      {"down to one", {{0, 0, 5, 5}, {60, 0, 65, 5}, {100, 100, 105, 105}}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<PixelBox> joined = c.boxes;
    RedrawBoxes::join(joined, c.most);
    EXPECT_EQ(joined.size(), c.expected);
    for (std::size_t i = 0; i < joined.size(); ++i)
      for (std::size_t j = i + 1; j < joined.size(); ++j) EXPECT_FALSE(joined[i].intersects(joined[j]));
    for (const PixelBox& change : c.boxes) {
      if (change.empty()) continue;
      bool within = false;
      for (const PixelBox& box : joined) within = within || change.intersection(box) == change;
      EXPECT_TRUE(within);
    }
  }
}

}  // namespace
}  // namespace pf
