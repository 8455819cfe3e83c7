/*
 * Checks how small shared nodes turn their input into text, size and visibility. Most checks build
 * a node from a table of parameters and read it back without a scene. The return button test is
 * the exception: it attaches the menu to the scene, because it sends a real tap and follows it to
 * the target's callback.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ui/uikit/KitFixture.h"
#include "ui/views/public/ExpProgressNode.h"
#include "ui/views/public/RedPointNode.h"
#include "ui/views/public/SceneHeadNode.h"
#include "ui/views/public/SceneMenuNode.h"
#include "ui/views/public/TitleIconNode.h"

namespace mj {
namespace {

using BadgesTest = testsupport::KitFixture;

TEST_F(BadgesTest, TheRedBadgeShowsNumbersUpTo99AndTextsAsGiven) {
  struct Case {
    pf::Table content;
    const char* text;
  };
  // The cap lies between 99, shown as it is, and 100, shown as "99+". A 0 counts as content and
  // shows "0", and a text is not measured against the cap.
  const Case cases[] = {{0, "0"}, {99, "99"}, {100, "99+"}, {"新", "新"}};
  for (const Case& c : cases) {
    RedPointNode badge(pf::Table{{"content", c.content}});
    // Given content makes the node a bubble with a label. A plain dot has none, so this must hold
    // before the label is used.
    ASSERT_TRUE(badge.isBubble());
    EXPECT_EQ(badge.getLabel()->getString(), c.text) << c.content.dump();
    EXPECT_FALSE(badge.isVisible()) << "a badge starts hidden";
  }
  RedPointNode dot;
  EXPECT_FALSE(dot.isBubble());
  dot.setContent(5);  // nothing on a dot
  EXPECT_EQ(dot.getLabel(), nullptr);
}

TEST_F(BadgesTest, TheBubbleIsAtLeast36WideAndGrowsWithItsText) {
  RedPointNode narrow(pf::Table{{"content", 5}});
  // A label under 14 plus the 22 added around it stays below 36, so the minimum width applies.
  ASSERT_LT(narrow.getLabel()->getContentSize().width, 14);
  EXPECT_EQ(narrow.getContentSize(), pf::Size(36, 36));
  EXPECT_EQ(narrow.getLabel()->getPosition(), pf::Vec2(18, 18)) << "centred";
  RedPointNode wide(pf::Table{{"content", "新消息到了"}, {"align", "left"}});
  const float label = wide.getLabel()->getContentSize().width;
  ASSERT_GT(label, 14);
  // Two sides of 10 padding and 2 more: a label 30 wide would give a bubble 52 wide.
  EXPECT_EQ(wide.getContentSize(), pf::Size(label + 20 + 2, 36));
  EXPECT_EQ(wide.getLabel()->getPositionX(), 10) << "the padding from the left side";
  wide.setContent(100);
  EXPECT_EQ(wide.getLabel()->getString(), "99+");
  // New content sizes the bubble again, so it does not keep the width of the longer text.
  EXPECT_EQ(wide.getContentSize().width, std::max(36.0f, wide.getLabel()->getContentSize().width + 22));
}

TEST_F(BadgesTest, TheExperienceFillIsAShareOfTheBarAtLeast40) {
  struct Case {
    long long exp, maxExp;
    bool shown;
    float width;
  };
  // The full bar is 132 wide, so 500 of 1000 gives 66. A share of 10 would be 1.32 and is raised
  // to 40. No experience hides the fill, and so does a maximum of 0, which allows no share.
  const Case cases[] = {{0, 1000, false, 0}, {10, 1000, true, 40}, {500, 1000, true, 66},
                        {1000, 1000, true, 132}, {10, 0, false, 0}};
  for (const Case& c : cases) {
    ExpProgressNode bar;
    bar.resetExp(c.exp, 1, c.maxExp);
    EXPECT_EQ(bar.getFill()->isVisible(), c.shown) << c.exp << " of " << c.maxExp;
    if (c.shown) {
      EXPECT_FLOAT_EQ(bar.getFill()->getContentSize().width, c.width) << c.exp << " of " << c.maxExp;
    }
  }
}

TEST_F(BadgesTest, TheHeadShowsTheVipBadgeOnlyAboveLevel0) {
  auto head = HeadButtonNode::create<SceneHeadNode>();
  EXPECT_EQ(head->getContentSize(), pf::Size(95, 95));
  ASSERT_NE(head->getVipIconNode(), nullptr);
  // The frame name goes in without the leading # and is read back with it.
  head->setVipInfo(8, "vip_crown_8.png");
  EXPECT_TRUE(head->getVipIconNode()->isVisible());
  EXPECT_EQ(head->getVipIconNode()->getLevelMarkup(), "<img src='#vip_num_8.png' scale=1.12 />");
  EXPECT_EQ(head->getVipIconNode()->getCrownFrame(), "#vip_crown_8.png");
  head->setVipInfo(0, "vip_crown_8.png");
  EXPECT_FALSE(head->getVipIconNode()->isVisible());
}

TEST_F(BadgesTest, TheTitleIconDefaultsToTitle101) {
  TitleIconNode icon;
  EXPECT_EQ(icon.getTitleId(), 101);
  EXPECT_EQ(icon.getImage()->getUrl(), TitleIconNode::titleIconUrl(101));
  EXPECT_NE(TitleIconNode::titleIconUrl(102).find("icon_chenhao_102.png"), std::string::npos);
}

TEST_F(BadgesTest, TheSceneMenuMakesOnlyWhatItIsAskedFor) {
  struct Case {
    pf::Table params;
    bool topBar, back, title;
  };
  // The third row passes a title picture but expects none: without the back button the title is
  // left out as well.
  const Case cases[] = {{pf::Table::object(), true, true, false},
                        {{{"titleUrl", "#home_title.png"}}, true, true, true},
                        {{{"isNotBack", true}, {"titleUrl", "#home_title.png"}}, true, false, false},
                        {{{"hideTopBar", true}}, false, true, false}};
  for (const Case& c : cases) {
    SceneMenuNode menu(c.params);
    EXPECT_EQ(menu.getTopBar() != nullptr, c.topBar) << c.params.dump();
    EXPECT_EQ(menu.getReturnBtn() != nullptr, c.back) << c.params.dump();
    EXPECT_EQ(menu.getTitleImage() != nullptr, c.title) << c.params.dump();
  }
}

TEST_F(BadgesTest, TheReturnButtonAsksTheTargetToGoBack) {
  struct Target : SceneMenuTarget {
    int backs = 0;
    void sceneMenuDidClickedBack(NodeBase&) override { ++backs; }
  };
  auto target = std::make_shared<Target>();
  auto menu = std::make_shared<SceneMenuNode>();
  menu->setTarget(target);
  scene_->addChild(menu);
  const VKButton& back = *menu->getReturnBtn();
  // The tap takes world coordinates, so the middle of the button is converted from its own space.
  tap(back.convertToWorldSpace(pf::Vec2(back.getContentSize().width / 2, back.getContentSize().height / 2)));
  EXPECT_EQ(target->backs, 1);
}

}  // namespace
}  // namespace mj
