/*
 * Drives the static CompatDisplay calls on a real render fixture and checks the nodes, caches and
 * files they leave behind. Atlas files are written to the fixture's folder first, then loaded into
 * the shared sprite frame and texture caches, and sprites are built from what those caches hold.
 * Removal is checked last, because the same frame is needed by the earlier steps. The other tests
 * cover scene changes through the shared director, list insertion and reading a file.
 */
#include "ui/uikit/extensions/CompatDisplay.h"

#include <gtest/gtest.h>

#include "platform/render/AtlasFixture.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

namespace mj {
namespace {

class CompatDisplayTest : public testsupport::RenderFixture {
 protected:
  // Puts one 6×4 frame, btn.png, in an 8×8 image, so a sprite's size tells whether it came from
  // the frame or from the whole file.
  void writeAtlas() {
    writeFile("ui.png", testsupport::pngBytes(pf::Image(8, 8, {1, 2, 3, 255}), (dir_.path() / "s.png").string()));
    writeFile("ui.plist", testsupport::atlasPlist(
                              "<key>btn.png</key><dict><key>frame</key><string>{{0,0},{6,4}}</string></dict>", 2,
                              "ui.png"));
  }
};

TEST_F(CompatDisplayTest, SpritesFromFramesFilesAndCapInsets) {
  writeAtlas();
  CompatDisplay::addSpriteFrames("ui.plist", "ui.png");
  // The leading # asks for a frame by name, giving 6×4; the plain name further down opens the
  // image itself, giving 8×8.
  auto frame = std::dynamic_pointer_cast<pf::Sprite>(CompatDisplay::newSprite("#btn.png", pf::Vec2(5, 6)));
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->getContentSize(), pf::Size(6, 4));
  EXPECT_EQ(frame->getPosition(), pf::Vec2(5, 6));
  EXPECT_FALSE(frame->getSpriteFrame()->isPlaceholder());

  auto file = std::dynamic_pointer_cast<pf::Sprite>(CompatDisplay::newSprite("ui.png"));
  ASSERT_TRUE(file);
  EXPECT_EQ(file->getContentSize(), pf::Size(8, 8));

  // Setting capInsets turns the result into a Scale9Sprite, and size then becomes its preferred
  // size.
  CompatDisplay::SpriteParams nine;
  nine.capInsets = pf::Rect(2, 2, 2, 2);
  nine.size = pf::Size(100, 30);
  auto panel = std::dynamic_pointer_cast<pf::Scale9Sprite>(CompatDisplay::newSprite("#btn.png", {}, nine));
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->getPreferredSize(), pf::Size(100, 30));
  EXPECT_EQ(panel->getCapInsets(), pf::Rect(2, 2, 2, 2));
  EXPECT_EQ(CompatDisplay::newScale9Sprite("#btn.png", pf::Vec2(1, 1), pf::Size(40, 20))->getPreferredSize(),
            pf::Size(40, 20));

  CompatDisplay::removeSpriteFramesWithFile("ui.plist", "ui.png");
  EXPECT_FALSE(pf::SpriteFrameCache::getInstance().getSpriteFrameByName("btn.png"));
  EXPECT_FALSE(pf::TextureCache::getInstance().getTextureForKey("ui.png"));
  EXPECT_TRUE(file->getTexture());  // a sprite keeps drawing the texture it holds
}

TEST_F(CompatDisplayTest, OtherDisplayCalls) {
  auto layer = CompatDisplay::newColorLayer(pf::Color4B(1, 2, 3, 4));
  EXPECT_EQ(layer->getColor(), pf::Color3B(1, 2, 3));
  EXPECT_EQ(layer->getOpacity(), 4);
  EXPECT_EQ(CompatDisplay::newClippingRegionNode(pf::Rect(1, 2, 3, 4))->getClippingRegion(), pf::Rect(1, 2, 3, 4));
  EXPECT_EQ(CompatDisplay::newClippingRectangleNode(pf::Rect(1, 2, 3, 4))->getClippingRegion(), pf::Rect(1, 2, 3, 4));
  EXPECT_EQ(CompatDisplay::newBMFontLabel("1", "none.fnt", pf::Vec2(7, 8))->getPosition(), pf::Vec2(7, 8));

  auto first = pf::Scene::create(), second = pf::Scene::create();
  CompatDisplay::replaceScene(first);  // nothing runs yet: runs at once
  EXPECT_EQ(CompatDisplay::getRunningScene(), first);
  CompatDisplay::replaceScene(second, "fade", 0.5f);
  // One short step lets the change begin; 0.01 of the 0.5 seconds has passed, so the fade is still
  // running when checked.
  pf::Director::getInstance().mainLoopStep(0.01f);
  EXPECT_TRUE(pf::Director::getInstance().isInTransition());
  CompatDisplay::pause();
  EXPECT_TRUE(pf::Director::getInstance().isPaused());
  CompatDisplay::resume();
  EXPECT_FALSE(pf::Director::getInstance().isPaused());
}

TEST_F(CompatDisplayTest, InsertToWritesFromAPositionOrAppends) {
  struct Case {
    std::vector<int> dest, src;
    int begin;
    std::vector<int> result;
  } cases[] = {
      {{1, 2}, {3, 4}, 0, {1, 2, 3, 4}},   // default: append
      {{1, 2}, {3, 4}, -5, {1, 2, 3, 4}},  // 0 or less: append
      {{1, 2, 9}, {3, 4}, 2, {1, 3, 4}},   // replaces from position 2 on
      {{1}, {3}, 3, {1, 0, 3}},            // a gap fills with the default value
      {{1, 2}, {}, 1, {1, 2}},             // empty source: nothing
  };
  for (auto& c : cases) {
    // Positions count from 1. With begin 2, the 1 at position 1 stays and 3, 4 follow it; with
    // begin 3 on a single element, position 2 becomes 0.
    CompatDisplay::insertTo(c.dest, c.src, c.begin);
    EXPECT_EQ(c.dest, c.result) << c.begin;
  }
}

TEST_F(CompatDisplayTest, ReadFileGivesTheWholeTextOrNothing) {
  // The length is given because a zero byte follows vk_sign, where a plain C string would end
  // after 7 characters. The 16 are 15 written characters and the literal's closing zero.
  const auto path = writeFile("state.txt", std::string("vk_sign\0{\"a\":1}", 16));
  EXPECT_EQ(CompatDisplay::readFile(path), std::optional<std::string>(std::string("vk_sign\0{\"a\":1}", 16)));
  EXPECT_FALSE(CompatDisplay::readFile((dir_.path() / "none.txt").string()));
}

}  // namespace
}  // namespace mj
