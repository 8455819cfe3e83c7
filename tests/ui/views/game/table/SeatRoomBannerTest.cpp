// The room banners and the title badge beside a head: which words they show, when they end, and
// how they go on without their art.
#include <gtest/gtest.h>

#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/table/SeatDownRoomAnimteNode.h"
#include "ui/views/game/table/SeatEndAnimateNode.h"
#include "ui/views/game/table/SeatPairGroupNode.h"
#include "ui/views/game/table/SeatTitleAnimateNode.h"
#include "ui/views/game/table/SeatUpRoomAnimateNode.h"
#include "platform/base/LogCapture.h"
#include "services/configs/ImageResConfig.h"
#include "ui/uikit/ViewRegistry.h"
#include "platform/engine/AnimationCache.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj {
namespace {

using testsupport::SeatViewFixture;

// Levels 2 to 5 have words of their own. Level 1 shares the fallback with the out-of-range 0, 6
// and 7, and that fallback differs by banner: queshen going up, chuji going down.
TEST(SeatRoomBannerWords, EachLevelHasItsWordAndOthersTheFallback) {
  struct Case {
    int level;
    const char* up;
    const char* down;
  };
  const Case cases[] = {
      {0, "table_up_fonts_queshen.png", "table_down_fonts_chuji.png"},
      {1, "table_up_fonts_queshen.png", "table_down_fonts_chuji.png"},
      {2, "table_up_fonts_zhongji.png", "table_down_fonts_zhongji.png"},
      {3, "table_up_fonts_gaoji.png", "table_down_fonts_gaoji.png"},
      {4, "table_up_fonts_jingying.png", "table_down_fonts_jingying.png"},
      {5, "table_up_fonts_dashi.png", "table_down_fonts_dashi.png"},
      {6, "table_up_fonts_queshen.png", "table_down_fonts_chuji.png"},
      {7, "table_up_fonts_queshen.png", "table_down_fonts_chuji.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SeatUpRoomAnimateNode::levelWord(c.level), c.up) << c.level;
    EXPECT_EQ(SeatDownRoomAnimteNode::levelWord(c.level), c.down) << c.level;
  }
}

class SeatRoomBannerTest : public SeatViewFixture {};

// The end is pinned between two steps: 0.5 + 1.1 = 1.6 s is still too early, and another 0.1 s
// must have ended it. The local pointer keeps the banner alive after it leaves the scene, so the
// callback can still ask for its parent.
TEST_F(SeatRoomBannerTest, TheUpBannerCallsBackOnceItHasLeftTheScreen) {
  auto banner = SeatUpRoomAnimateNode::create(7);
  ASSERT_NE(banner, nullptr);
  ASSERT_NE(banner->getBottomTextImg(), nullptr);
  EXPECT_EQ(banner->getBottomTextImg()->getSpriteFrame(),
            pf::SpriteFrameCache::getInstance().getSpriteFrameByName("table_up_fonts_queshen.png"));
  EXPECT_EQ(banner->getBottomTextImg()->getOpacity(), 0) << "the word fades in when the banner plays";
  scene_->addChild(banner, 999);
  int ended = 0;
  // Set only inside the callback, so it records whether the banner was detached before the call,
  // not merely by the end of the step.
  bool goneWhenEnded = false;
  banner->play([&] {
    ++ended;
    goneWhenEnded = banner->getParent() == nullptr;
  });
  step(0.5f);
  EXPECT_EQ(banner->getBottomTextImg()->getOpacity(), 255);
  EXPECT_FLOAT_EQ(banner->getBottomTextImg()->getScale(), 1);
  step(1.1f);
  EXPECT_EQ(ended, 0) << "1.6 s";
  step(0.1f);
  EXPECT_EQ(ended, 1) << "1.7 s";
  EXPECT_TRUE(goneWhenEnded);
}

TEST_F(SeatRoomBannerTest, TheDownBannerShowsItsLevelAndRemovesItself) {
  auto banner = SeatDownRoomAnimteNode::create(0);
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->getBottomTextImg()->getSpriteFrame(),
            pf::SpriteFrameCache::getInstance().getSpriteFrameByName("table_down_fonts_chuji.png"));
  EXPECT_EQ(banner->getEffectSprite()->getBlendMode(), pf::BlendMode::Additive);
  scene_->addChild(banner, 999);
  // Played without a callback: removal must not depend on one being given.
  banner->play();
  step(1.7f);
  EXPECT_EQ(banner->getParent(), nullptr);
}

TEST_F(SeatRoomBannerTest, WithoutItsAtlasesNoBannerIsMade) {
  // With no search paths the atlas files cannot be found. Level 2 has its own word in both
  // banners, so the null results come from the missing art and not from the level.
  pf::FileUtils::getInstance().setSearchPaths({});
  EXPECT_EQ(SeatUpRoomAnimateNode::create(2), nullptr);
  EXPECT_EQ(SeatDownRoomAnimteNode::create(2), nullptr);
}

// Both plays run on their own clocks, the second 0.2 s behind. The glows end at 1.5 and 1.7 s, so
// at 1.75 s only the badges remain. These go at 2.5 + 0.4 = 2.9 s and at 3.1 s, which the checks
// at 2.95 and 3.15 s tell apart.
TEST_F(SeatRoomBannerTest, ATitlePlayedAgainPlaysBothAndEachBadgeLeavesAfterItsFade) {
  auto title = NodeBase::create<SeatTitleAnimateNode>();
  scene_->addChild(title);
  EXPECT_EQ(title->getContentSize(), pf::Size(345, 164));
  EXPECT_EQ(title->getChildrenCount(), 0u) << "nothing shows before a play";
  // Empties the cache entry so that the first play has to register the glow animation itself; a
  // lookup that missed would show up in the captured log.
  pf::AnimationCache::getInstance().removeAnimation(SeatTitleAnimateNode::kGlowName);
  {
    testsupport::LogCapture log;
    title->playAnim(101);
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("no animation named"), std::string::npos) << line;
  }
  step(0.2f);
  title->playAnim(102);
  EXPECT_EQ(title->getChildrenCount(), 4u) << "two glows and two badges";
  step(1.55f);
  EXPECT_EQ(title->getChildrenCount(), 2u) << "the glows end after 0.5 + 1 s; the badges play for 2.5 s";
  step(1.2f);
  EXPECT_EQ(title->getChildrenCount(), 1u) << "the first badge is gone 0.4 s after its play ended";
  step(0.2f);
  EXPECT_EQ(title->getChildrenCount(), 0u);
}

// No play call is needed: the banner runs once it is in the scene. The callback is due at 56 / 24
// = 2.333 s, between the checks at 2.30 and 2.36 s. Unlike the up banner, this one calls back
// while still attached and removes itself afterwards.
TEST_F(SeatRoomBannerTest, TheRoundEndBannerCallsBackAt56TwentyFourthsAfterItsStreaksEnded) {
  auto banner = SeatEndAnimateNode::create();
  scene_->addChild(banner);
  SeatEndAnimateNode* ended = nullptr;
  bool attachedWhenCalled = false;
  banner->setCallBack([&](SeatEndAnimateNode& node) {
    ended = &node;
    attachedWhenCalled = node.getParent() != nullptr;
  });
  EXPECT_EQ(banner->getChildrenCount(), 7u) << "the words and six streaks";
  // Just past 44 / 24 = 1.833 s, so the streaks are gone and only the words are left.
  step(1.85f);
  EXPECT_EQ(banner->getChildrenCount(), 1u) << "the streaks ended at 44/24 s";
  EXPECT_EQ(banner->getTextImage()->getOpacity(), 255);
  step(0.45f);
  EXPECT_EQ(ended, nullptr) << "2.30 s";
  step(0.06f);
  EXPECT_EQ(ended, banner.get()) << "2.36 s";
  EXPECT_TRUE(attachedWhenCalled) << "called back before it removes itself";
  EXPECT_EQ(banner->getParent(), nullptr);
}

// The developer tools build the round-end banner and the meld choice panel by their view names.
TEST_F(SeatRoomBannerTest, TheToolsBuildTheRoundEndBannerAndTheMeldPanelByName) {
  // Gives null for a view of another type or one without a text image, which is why each result is
  // checked against null before the textures are compared.
  const auto textOf = [](const pf::NodePtr& node) {
    auto banner = std::dynamic_pointer_cast<SeatEndAnimateNode>(node);
    return banner && banner->getTextImage() ? banner->getTextImage()->getTexture() : nullptr;
  };
  const auto drawn = ViewRegistry::createView("game.seat.SeatEndAnimateNode",
                                              {pf::Table{{"image", ImageResConfig::TABLE_FONTS_LIUJU_PNG}}});
  ASSERT_NE(textOf(drawn), nullptr);
  // A fresh sprite from the same path must yield the same texture object, so equality shows which
  // image the view loaded.
  EXPECT_EQ(textOf(drawn), pf::Sprite::create(ImageResConfig::TABLE_FONTS_LIUJU_PNG)->getTexture());
  // An empty table still counts as an argument; only the "image" key is absent, which selects the
  // default words.
  const auto plain = ViewRegistry::createView("game.seat.SeatEndAnimateNode", {pf::Table::object()});
  ASSERT_NE(textOf(plain), nullptr);
  EXPECT_EQ(textOf(plain), pf::Sprite::create(ImageResConfig::TABLE_FONTS_PAIJUJIESHU_PNG)->getTexture())
      << "without an image the round-over words";
  // The panel is built with no arguments at all, and the cast proves that the name leads to the
  // right type.
  EXPECT_NE(std::dynamic_pointer_cast<SeatPairGroupNode>(ViewRegistry::createView("game.seat.SeatPairGroupNode")), nullptr);
}

}  // namespace
}  // namespace mj
