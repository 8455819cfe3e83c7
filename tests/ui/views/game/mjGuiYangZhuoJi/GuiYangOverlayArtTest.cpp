// The Guiyang overlay's layouts and pictures: each layout loads through the real reader with the
// child the overlay drives, runs its stated length and names only frames of the three atlases the
// overlay loads; drawn off-screen on the table cloth, they show at their place and size.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ui/views/game/seat/SeatViewFixture.h"
#include "platform/base/Json.h"
#include "platform/files/FileUtils.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/ui/ActionTimeline.h"
#include "platform/ui/LayoutReader.h"
#include "support/Screenshot.h"

namespace mj {
namespace {

constexpr const char* kAtlases[] = {"res/anims/anims_mendou.plist", "res/anims/anims_chicken_cf.plist",
                                    "res/texture/table_guiyang.plist"};
constexpr pf::Image::Pixel kCloth{30, 100, 60, 255};
constexpr float kHeight = 640;  // the screenshot's rows count from the top

struct LayoutCase {
  const char* name;
  const char* child;  // the child the overlay reads or changes, or the main picture
  int frames;         // timeline length at 60 frames a second
  bool holdsAtEnd;    // the child stays fully shown at its own scale once the timeline has run
};

const std::vector<LayoutCase> kLayouts = {
    {"node_table_mendou", "douSP", 50, true},  {"node_chicken_cf01", "ji", 90, false},
    {"node_chicken_cf02", "ji", 60, false},    {"node_chicken_cx", "bird", 60, false},
    {"node_table_jb_cfj", "Image_1", 20, true},
};

std::string csbOf(const std::string& name) { return "res/ccs/app/anims/" + name + ".csb"; }
std::string csbOf(const LayoutCase& c) { return csbOf(std::string(c.name)); }

// Every atlas frame a layout file names: "#name" images of its nodes and the values of frame tracks.
std::vector<std::string> framesNamedIn(const pf::Table& layout) {
  std::vector<std::string> names;
  std::function<void(const pf::Table&)> walk = [&](const pf::Table& node) {
    if (node.contains("image") && node["image"].get<std::string>().starts_with("#"))
      names.push_back(node["image"].get<std::string>().substr(1));
    if (node.contains("children"))
      for (const auto& child : node["children"]) walk(child);
  };
  walk(layout["root"]);
  for (const auto& track : layout["timeline"].value("tracks", pf::Table::array()))
    if (track["property"] == "frame")
      for (const auto& key : track["frames"]) names.push_back(key["value"].get<std::string>());
  return names;
}

class GuiYangOverlayArtTest : public testsupport::SeatViewFixture {
 protected:
  void SetUp() override {
    SeatViewFixture::SetUp();
    for (const char* atlas : kAtlases) pf::SpriteFrameCache::getInstance().addSpriteFramesWithFile(atlas);
    scene_->addChild(pf::LayerColor::create(pf::Color4B{kCloth.r, kCloth.g, kCloth.b, 255}), -1);
  }
  static pf::Table fileOf(const LayoutCase& c) {
    auto bytes = pf::FileUtils::getInstance().readFile(pf::LayoutReader::jsonPathFor(csbOf(c)));
    return bytes ? pf::readJson(*bytes).value() : pf::Table();
  }
  // The layout at `frame` of its timeline, its root at `at`.
  pf::NodePtr placeAt(const LayoutCase& c, int frame, pf::Vec2 at, float scale = 1) {
    pf::LayoutFile file = pf::LayoutReader::load(csbOf(c)).valueOr({});
    if (!file) return nullptr;
    file.root->setPosition(at);
    file.root->setScale(scale);
    scene_->addChild(file.root);
    file.root->runAction(file.timeline);
    file.timeline->gotoFrameAndPause(frame);
    return file.root;
  }
  // Pixels of the box (bottom-left corner in scene points) that differ from the cloth.
  static int paintedPixels(const pf::Image& shot, float x0, float y0, int w, int h) {
    int painted = 0;
    const int top = static_cast<int>(kHeight - y0) - h;
    for (int y = std::max(0, top); y < std::min(shot.height(), top + h); ++y)
      for (int x = std::max(0, static_cast<int>(x0)); x < std::min(shot.width(), static_cast<int>(x0) + w); ++x) {
        const auto p = shot.pixel(x, y);
        if (std::abs(p.r - kCloth.r) + std::abs(p.g - kCloth.g) + std::abs(p.b - kCloth.b) > 40) ++painted;
      }
    return painted;
  }
  // The mean colour of the box's pixels that differ from the cloth.
  static pf::Image::Pixel meanPaint(const pf::Image& shot, float x0, float y0, int w, int h) {
    long r = 0, g = 0, b = 0, n = 0;
    const int top = static_cast<int>(kHeight - y0) - h;
    for (int y = top; y < top + h; ++y)
      for (int x = static_cast<int>(x0); x < static_cast<int>(x0) + w; ++x) {
        const auto p = shot.pixel(x, y);
        if (std::abs(p.r - kCloth.r) + std::abs(p.g - kCloth.g) + std::abs(p.b - kCloth.b) <= 40) continue;
        r += p.r, g += p.g, b += p.b, ++n;
      }
    if (n == 0) return kCloth;
    return {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n), static_cast<std::uint8_t>(b / n), 255};
  }
};

TEST_F(GuiYangOverlayArtTest, EachLayoutLoadsWithItsChildLengthAndAtlasFrames) {
  auto& frames = pf::SpriteFrameCache::getInstance();
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(c.name);
    const auto read = pf::LayoutReader::load(csbOf(c));
    pf::LayoutFile file = read.valueOr({});
    ASSERT_TRUE(file) << read.error();
    ASSERT_TRUE(file.timeline);
    EXPECT_EQ(file.timeline->getDuration(), c.frames);
    EXPECT_FLOAT_EQ(file.timeline->getFrameRate(), 60);
    const auto child = std::dynamic_pointer_cast<pf::Sprite>(pf::LayoutReader::findChild(*file.root, c.child));
    ASSERT_TRUE(child) << "no sprite " << c.child;
    EXPECT_GT(child->getContentSize().width, 0);

    const auto named = framesNamedIn(fileOf(c));
    EXPECT_FALSE(named.empty());
    for (const auto& name : named) EXPECT_NE(frames.getSpriteFrameByName(name), nullptr) << name;

    file.root->runAction(file.timeline);
    file.timeline->gotoFrameAndPause(c.frames);
    if (c.holdsAtEnd) {
      EXPECT_EQ(child->getOpacity(), 255);
      EXPECT_FLOAT_EQ(child->getScaleX(), 1);
      EXPECT_FLOAT_EQ(child->getScaleY(), 1);
    }
  }
}

// The overlay anchors the flag's holder at a seat corner with Image_1's size, and draws the bean
// rows from the centre bean's frame at a fifth of its size.
TEST_F(GuiYangOverlayArtTest, TheFlagFillsItsCornerAndTheBeanIsDrawnLarge) {
  pf::LayoutFile flag = pf::LayoutReader::load(csbOf("node_table_jb_cfj")).valueOr({});
  ASSERT_TRUE(flag);
  const auto image = pf::LayoutReader::findChild(*flag.root, "Image_1");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->getAnchorPoint(), pf::Vec2(0, 0));
  EXPECT_EQ(image->getPosition(), pf::Vec2(0, 0));
  EXPECT_NEAR(image->getContentSize().width, 70, 6);
  EXPECT_NEAR(image->getContentSize().height, 34, 4);

  pf::LayoutFile bean = pf::LayoutReader::load(csbOf("node_table_mendou")).valueOr({});
  ASSERT_TRUE(bean);
  const auto dou = pf::LayoutReader::findChild(*bean.root, "douSP");
  ASSERT_TRUE(dou);
  EXPECT_EQ(dou->getPosition(), pf::Vec2(0, 0));
  EXPECT_EQ(dou->getContentSize(), pf::Size(120, 120));
}

// Each layout near its start, at a quarter, the middle, three quarters and the end, in reading order
// on the cloth (the big ones in two rows, the small flag in one).
TEST_F(GuiYangOverlayArtTest, EachLayoutDrawsOnTheClothThroughItsTimeline) {
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(c.name);
    scene_->removeAllChildren();
    scene_->addChild(pf::LayerColor::create(pf::Color4B{kCloth.r, kCloth.g, kCloth.b, 255}), -1);
    const std::vector<int> shown = {4, c.frames / 4, c.frames / 2, c.frames * 3 / 4, c.frames};
    const bool small = std::string(c.name) == "node_table_jb_cfj";
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const float column = static_cast<float>(i % 3), row = static_cast<float>(i / 3);
      const pf::Vec2 at = small ? pf::Vec2(80 + 200.0f * i, 300) : pf::Vec2(190 + 379 * column, 480 - 320 * row);
      ASSERT_TRUE(placeAt(c, shown[i], at));
    }
    step(0);
    const pf::Image shot = testsupport::screenshot(std::string("guiyang_overlay_") + c.name);
    // The middle of the timeline shows the picture in full.
    const int painted = small ? paintedPixels(shot, 480, 300, 80, 40) : paintedPixels(shot, 569 - 110, 480 - 110, 220, 220);
    EXPECT_GT(painted, small ? 1500 : 4000);
  }
}

// The bean rows show the beans at 0.19 on a dark strip: the three kinds differ clearly by colour
// there, and the end words stand beside the won word.
TEST_F(GuiYangOverlayArtTest, BeanKindsAndEndWordsReadAtTheirShownSize) {
  const char* beans[] = {"anims_mendou_dou.png", "anims_mendou_dou2.png", "anims_mendou_dou3.png"};
  auto strip = pf::LayerColor::create(pf::Color4B{0, 0, 0, 102}, 40, 86);
  strip->setPosition(100, 400);
  scene_->addChild(strip);
  for (int k = 0; k < 3; ++k) {
    auto small = pf::Sprite::createWithSpriteFrameName(beans[k]);
    small->setScale(0.19f);
    small->setAnchorPoint(pf::Vec2(0, 0));
    small->setPosition(104, 400 + 71 - 11 - 28 * k);
    scene_->addChild(small);
    auto large = pf::Sprite::createWithSpriteFrameName(beans[k]);
    large->setPosition(300 + 150 * k, 460);
    scene_->addChild(large);
  }
  pf::SpriteFrameCache::getInstance().addSpriteFramesWithFile("res/texture/table_sichuan.plist");  // the won word
  const char* words[] = {"table_word_hupai.png", "table_word_jiaoz.png", "table_word_weijiaoz.png"};
  for (int i = 0; i < 3; ++i) {
    auto word = pf::Sprite::createWithSpriteFrameName(words[i]);
    ASSERT_TRUE(word) << words[i];
    word->setPosition(300 + 200 * i, 200);
    scene_->addChild(word);
  }
  step(0);
  const pf::Image shot = testsupport::screenshot("guiyang_overlay_beans_and_end_words");
  std::vector<pf::Image::Pixel> means;
  for (int k = 0; k < 3; ++k) means.push_back(meanPaint(shot, 300 + 150 * k - 60, 400, 120, 120));
  for (int a = 0; a < 3; ++a)
    for (int b = a + 1; b < 3; ++b) {
      const int distance = std::abs(means[a].r - means[b].r) + std::abs(means[a].g - means[b].g) + std::abs(means[a].b - means[b].b);
      EXPECT_GT(distance, 120) << beans[a] << " against " << beans[b];
    }
  for (int i = 0; i < 3; ++i) EXPECT_GT(paintedPixels(shot, 300 + 200 * i - 60, 185, 120, 30), 400) << words[i];
}

}  // namespace
}  // namespace mj
