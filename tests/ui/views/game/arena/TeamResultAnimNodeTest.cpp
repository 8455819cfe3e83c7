/*
 * Plays the win and lose animations of an arena team on a scene and checks their heads, sound, end
 * and handling of taps. show() takes the place of the owner: it sets the end callback first and
 * then attaches the animation, and the callback counts in ends_ and removes the node. Tests move
 * time forward with run() or step() and compare ends_ before and after the expected end. Broken
 * layouts are written to a temporary directory to show that the owner gets its end callback even
 * when nothing can play.
 */
#include "ui/views/game/arena/TeamResultAnimNode.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "services/configs/PlatformConfig.h"
#include "support/DrawnScreen.h"
#include "support/Tap.h"
#include "support/TempDir.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/game/arena/ArenaTableViewFixture.h"
#include "ui/views/game/arena/TeamLoseAnimNode.h"
#include "ui/views/game/arena/TeamWinAnimNode.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"

namespace mj {
namespace {

constexpr float kFrame = 1.0f / 30;           // the layouts' frame rate
// 65 / 30 is about 2.17 s.
constexpr float kLength = 65 * kFrame;        // frames 0 to 65

class TeamResultAnimNodeTest : public testsupport::ArenaTableViewFixture {
 protected:
  // Adds the animation as the table root does, with an end callback that counts and removes it.
  template <class Anim>
  void show(const std::shared_ptr<Anim>& anim) {
    // The animation owns the callback, so a strong pointer captured in it would make the animation
    // keep itself alive. The weak one is locked at the time of the call.
    std::weak_ptr<Anim> weak = anim;
    anim->setAnimEndCallback([this, weak] {
      ++ends_;
      if (auto shown = weak.lock()) shown->removeFromParent();
    });
    addToScene(anim, 1000);
  }
  int ends_ = 0;
};

TEST_F(TeamResultAnimNodeTest, PlaysOnceWithTheMembersHeadsAndItsSound) {
  struct Case {
    bool win;
    std::vector<std::string> names;
    const char* sound;
  } cases[] = {
      {true, {"队长", "队友甲", "一个名字特别长的队友乙"}, "sound/p_win."},
      {false, {"队长", "队友甲", "队友乙"}, "sound/p_lose."},
      {true, {"队长", "队友甲"}, "sound/p_win."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.win << " with " << c.names.size());
    ends_ = 0;
    effects_.clear();
    // Three heads are expected for any team size; the last case has two names, so its third entry
    // must be null.
    const ArenaMemberDataArr team = members(c.names);
    std::shared_ptr<TeamResultAnimNode> anim;
    if (c.win) anim = TeamWinAnimNode::create(team);
    else anim = TeamLoseAnimNode::create(team);
    show(anim);
    ASSERT_TRUE(anim->getRootNode() && anim->getTimeline());
    EXPECT_EQ(effects_, std::vector<std::string>{c.sound + kAudioFileSuffix});
    EXPECT_FLOAT_EQ(anim->getRootNode()->getPositionY(), 320) << "a 640-point design needs no raise";
    ASSERT_EQ(anim->getHeads().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      const auto& head = anim->getHeads()[i];
      if (i >= c.names.size()) {
        EXPECT_EQ(head, nullptr) << "no member for that slot";
        continue;
      }
      ASSERT_NE(head, nullptr);
      // Slots are numbered from 1 while heads are indexed from 0, so head 0 hangs under slot 1.
      EXPECT_EQ(head->getParent()->getName(), TeamResultAnimNode::headSlotName(static_cast<int>(i) + 1));
      EXPECT_FLOAT_EQ(head->getScale(), 0.85f);
      const std::string shown = head->getNicknameLabel()->getString();
      // The first three bytes are one Chinese character in UTF-8. Just that much is compared,
      // since a long name is cut.
      EXPECT_EQ(shown.rfind(c.names[i].substr(0, 3), 0), 0u);
      // The size is in bytes: the 11-character name has 33 and is expected to be cut, while the
      // others have at most 9.
      if (c.names[i].size() > 20) {
        EXPECT_NE(shown.find("..."), std::string::npos) << "cut to 90 points";
      }
    }
    // The win's head events come and go without ending it.
    run(kLength - 0.1f);
    EXPECT_EQ(ends_, 0);
    EXPECT_TRUE(anim->getParent());
    run(0.2f);
    EXPECT_EQ(ends_, 1) << "the end event at frame 65";
    EXPECT_FALSE(anim->getParent());
    EXPECT_TRUE(anim->getIsEnded());
  }
}

TEST_F(TeamResultAnimNodeTest, TapsOnTheResultAreSwallowed) {
  int below = 0;
  // The button covers the whole visible area just below the result's 1000. The first tap proves
  // that it works, so a later count of 1 means that the result stopped the taps.
  auto button = VKButton::createWithNode(pf::Director::getInstance().getVisibleSize(), pf::Node::create());
  button->setAnchorPoint(pf::Vec2(0, 0));
  button->setClickedListener([&below](VKButton&, bool) { ++below; });
  addToScene(button, 999);
  testsupport::tapAt(pf::Vec2(569, 320));
  ASSERT_EQ(below, 1) << "the button takes taps without the result above it";

  auto anim = TeamWinAnimNode::create(members({"甲", "乙", "丙"}));
  show(anim);
  run(0.5f);
  // After 0.5 s the timeline is near frame 15; the taps must neither restart it nor move it on.
  const int frame = anim->getTimeline()->getCurrentFrame();
  for (const pf::Vec2& at : {pf::Vec2(569, 320), pf::Vec2(10, 10), pf::Vec2(1130, 630), pf::Vec2(360, 220)}) testsupport::tapAt(at);
  EXPECT_EQ(below, 1) << "nothing below hears them";
  EXPECT_EQ(ends_, 0) << "and they change nothing";
  EXPECT_TRUE(anim->getTimeline()->isPlaying());
  EXPECT_EQ(anim->getTimeline()->getCurrentFrame(), frame);
  anim->removeFromParent();
}

TEST_F(TeamResultAnimNodeTest, ALayoutThatCannotPlayEndsAtOnce) {
  testsupport::TempDir dir;
  pf::FileUtils::getInstance().addSearchPath(dir.str(), true);
  std::filesystem::create_directories(dir.path() / "res/ccs/app/anims");
  // The first layout has a full timeline but no node named root_node, the second has that node but
  // no timeline, and the third is never written.
  const std::string heads = R"([{"kind": "Sprite", "name": "head1_image"}])";
  struct Case {
    const char* name;
    std::string json;  // empty: no file
  } cases[] = {
      {"no_root", R"({"root": {"kind": "Node", "children": )" + heads +
                      R"(}, "timeline": {"duration": 65, "events": [{"frame": 65, "name": "event_timeline_end"}]}})"},
      {"no_timeline", R"({"root": {"kind": "Node", "children": [{"kind": "Node", "name": "root_node", "children": )" + heads + "}]}}"},
      {"no_file", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ends_ = 0;
    effects_.clear();
    const std::string file = std::string("res/ccs/app/anims/") + c.name + ".csb";
    if (!c.json.empty()) std::ofstream(dir.path() / (std::string("res/ccs/app/anims/") + c.name + ".json")) << c.json;
    // The base class is created directly because it takes the layout's path, which here leads to
    // the test's own files.
    auto anim = LayoutAnimNode::create<TeamResultAnimNode>(file, "sound/p_win.", members({"甲", "乙", "丙"}));
    show(anim);
    EXPECT_EQ(ends_, 0) << "the end comes on the first frame, after the owner set its callback";
    step(1.0f / 60);
    EXPECT_EQ(ends_, 1);
    EXPECT_FALSE(anim->getParent()) << "nothing is left to lock the table";
    EXPECT_TRUE(effects_.empty()) << "no sound without a timeline to play";
    // Three seconds go past frame 65, where the first layout has an end event, so a timeline left
    // running would be seen as a second end.
    run(3);
    EXPECT_EQ(ends_, 1) << "it ends once";
  }
}

TEST_F(TeamResultAnimNodeTest, ScreenshotsOfTheTeamResults) {
  auto win = TeamWinAnimNode::create(members({"队长", "队友甲", "队友乙"}));
  show(win);
  // 1.6 s is frame 48 of 65, so the result is still on the scene when the picture is taken.
  run(1.6f);
  testsupport::screenshotWithAllArt("arena_team_win");
  win->removeFromParent();
  auto lose = TeamLoseAnimNode::create(members({"队长", "队友甲", "队友乙"}));
  show(lose);
  run(1.6f);
  testsupport::screenshotWithAllArt("arena_team_lose");
}

}  // namespace
}  // namespace mj
