/*
 * Checks the battle report banner: the headline chosen from the report, the defaults for missing
 * fields and the timed play up to its own removal. Each banner is built and added to the scene by
 * banner(), and the play tests move the virtual clock with run() to moments just before and after
 * each event. The callback given to playAnim() is what lets one banner start the next, so its
 * place after the removal is checked for a single banner and relied on by the queue.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "platform/render/SpriteFrameCache.h"
#include "services/configs/ImageResConfig.h"
#include "ui/views/arena/ArenaViewFixture.h"
#include "ui/views/game/arena/BattlefieldReportNode.h"

namespace mj {
namespace {

class BattlefieldReportNodeTest : public testsupport::ArenaViewFixture {
 protected:
  // The y of 640 is the resting height that the play test expects the banner to slide back to.
  BattlefieldReportNodePtr banner(const pf::Table& report) {
    auto node = BattlefieldReportNode::create(report);
    node->setPosition(569, 640);
    addToScene(node, 2000);
    return node;
  }
  // A frame that is not in the cache gives false, so it cannot match a sprite that has no frame
  // either.
  static bool showsFrame(const pf::NodePtr& node, const std::string& name) {
    auto sprite = std::dynamic_pointer_cast<pf::Sprite>(node);
    auto frame = pf::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    return sprite && frame && sprite->getSpriteFrame() == frame;
  }
};

// The headline: a cleared loser wins over a team-mate's win.
TEST_F(BattlefieldReportNodeTest, TheHeadlineFollowsTheReport) {
  struct Case {
    bool clear, mateWon;
    const char* frame;
  };
  const Case cases[] = {{true, true, "zhanbao_font_qkl.png"},
                        {true, false, "zhanbao_font_qkl.png"},
                        {false, true, "zhanbao_font_dyhs.png"},
                        {false, false, "zhanbao_font_dysb.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    const pf::Table report{{"isClear", c.clear}, {"isGroupPlayerWin", c.mateWon}, {"winGold", 1200}};
    // The choice is checked on its own first, then on the built banner, so a failure shows whether
    // the rule or the drawing went wrong.
    EXPECT_EQ(BattlefieldReportNode::headlineFrame(report), c.frame);
    auto node = banner(report);
    EXPECT_TRUE(showsFrame(node->getHeadline(), c.frame));
    EXPECT_EQ(node->getGoldLabel()->getString(), "赢得金币1200");
  }
}

// A report without fields: a male team-mate beat a female opponent, and nothing was won.
TEST_F(BattlefieldReportNodeTest, MissingFieldsTakeTheDefaults) {
  auto node = banner(pf::Table::object());
  EXPECT_EQ(node->getGoldLabel()->getString(), "赢得金币0");
  EXPECT_EQ(node->getWinnerHead()->getNameLabel()->getString(), "队友");
  EXPECT_EQ(node->getLoserHead()->getNameLabel()->getString(), "对手");
  EXPECT_EQ(node->getWinnerHead()->getNetImage()->getDefaultSpriteName(), std::string(ImageResConfig::HEAD_MAN_JPG));
  EXPECT_EQ(node->getLoserHead()->getNetImage()->getDefaultSpriteName(), std::string(ImageResConfig::HEAD_GIRL_JPG));
  EXPECT_EQ(node->getWinnerHead()->getNameLabel()->getTextColor(), pf::Color4B(255, 238, 0, 255));
  EXPECT_EQ(node->getLoserHead()->getNameLabel()->getTextColor(), pf::Color4B(255, 255, 255, 255));
  EXPECT_EQ(node->getWinnerHead()->getFrameName(), "#zhanbao_win.png");
  EXPECT_EQ(node->getLoserHead()->getFrameName(), "#zhanbao_lose.png");
  EXPECT_LT(node->getWinnerHead()->getPositionX(), node->getLoserHead()->getPositionX());
  // Stamp and glow stay hidden until playAnim() brings them in.
  EXPECT_FALSE(node->getStamp()->isVisible());
  EXPECT_FALSE(node->getGlow()->isVisible());
  EXPECT_FALSE(node->getWinnerHead()->getEnabled()) << "a banner's heads let touches through";
}

// The banner's timeline on the virtual clock: it slides into place, glows, stamps the loser, fades,
// and at 1.8 s removes itself and only then calls back, once.
TEST_F(BattlefieldReportNodeTest, ThePlayRunsForOnePointEightSecondsThenRemovesItself) {
  auto node = banner({{"winerText", "对手"}, {"loserText", "队友"}, {"winGold", 300}});
  int calls = 0;
  bool removedBeforeCall = false;
  node->playAnim([&] {
    ++calls;
    // Noted inside the callback, because a look at the parent after the run could not tell which
    // of the two came first. The test holds the node, so it can still be read once the scene has
    // let it go.
    removedBeforeCall = node->getParent() == nullptr;
  });
  // No clock has run yet: playAnim() itself moves the banner up by its own height and hides its
  // parts.
  EXPECT_FLOAT_EQ(node->getPositionY(), 640 + node->getContentSize().height) << "starts out of view";
  EXPECT_EQ(node->getParts()->getOpacity(), 0);
  run(0.25f);
  EXPECT_NEAR(node->getPositionY(), 640, 0.5f);
  EXPECT_FALSE(node->getGlow()->isVisible());
  run(0.07f);  // 0.32 s
  EXPECT_TRUE(node->getGlow()->isVisible());
  EXPECT_EQ(node->getParts()->getOpacity(), 255);
  EXPECT_FALSE(node->getStamp()->isVisible());
  run(0.25f);  // 0.57 s: the glow has faded
  EXPECT_EQ(node->getGlow()->getOpacity(), 0);
  EXPECT_FALSE(node->getStamp()->isVisible());
  run(0.05f);  // 0.62 s
  EXPECT_TRUE(node->getStamp()->isVisible());
  run(1.0f);  // 1.62 s: fading out
  EXPECT_LT(node->getParts()->getOpacity(), 255);
  run(0.15f);  // 1.77 s
  EXPECT_EQ(node->getParts()->getOpacity(), 0);
  // Fully faded is not yet finished: at 1.77 s the banner is still in the scene and the callback
  // has to wait.
  EXPECT_NE(node->getParent(), nullptr);
  EXPECT_EQ(calls, 0);
  run(0.05f);  // 1.82 s
  EXPECT_EQ(node->getParent(), nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(removedBeforeCall);
  // One more second shows that the callback does not come again.
  run(1);
  EXPECT_EQ(calls, 1);
}

// Banners played one after another from a queue, as the table does: the second starts when the
// first has removed itself, at 1.8 s, and ends at 3.6 s.
TEST_F(BattlefieldReportNodeTest, QueuedReportsFollowOneAnother) {
  std::deque<pf::Table> queue{{{"winGold", 1}}, {{"winGold", 2}}};
  std::vector<std::string> shown;
  // The function passes itself on as the callback of each banner, so it needs a name and must live
  // as long as the banners play. The call after the last banner finds the queue empty and ends the
  // chain.
  std::function<void()> next = [&] {
    if (queue.empty()) return;
    auto node = banner(queue.front());
    queue.pop_front();
    shown.push_back(node->getGoldLabel()->getString());
    node->playAnim(next);
  };
  next();
  // 1.78 s is just before the first banner ends, and the next 0.04 s carries the clock past 1.8 s,
  // where its callback shows the second.
  run(1.78f);
  EXPECT_EQ(shown.size(), 1u);
  run(0.04f);
  EXPECT_EQ(shown, (std::vector<std::string>{"赢得金币1", "赢得金币2"}));
  run(1.7f);  // 3.53 s
  // A first banner that had failed to remove itself would still be among the scene's children and
  // make this 2.
  std::size_t banners = 0;
  for (const auto& child : runningScene().getChildren()) banners += std::dynamic_pointer_cast<BattlefieldReportNode>(child) ? 1 : 0;
  EXPECT_EQ(banners, 1u) << "one at a time";
  run(0.1f);  // 3.63 s
  banners = 0;
  for (const auto& child : runningScene().getChildren()) banners += std::dynamic_pointer_cast<BattlefieldReportNode>(child) ? 1 : 0;
  EXPECT_EQ(banners, 0u);
}

}  // namespace
}  // namespace mj
