/*
 * Builds the player's top bar in its plain, detailed-info and private forms and checks which parts
 * exist, what they show and whom their touches call. Most tests enter the store scene, hang a bar
 * on it with bar(), feed it through resetData, resetHeartData or the user manager, and read its
 * labels and buttons. The two home tests instead store local values first and then examine the bar
 * that the home scene builds for itself. Taps are observed through a target that records callback
 * names in order, and countdowns advance with step.
 */
#include "ui/views/public/ProfileNode.h"

#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/controllers/HomeController.h"
#include "ui/views/home/HomeRootLayer.h"
#include "table/games/gamePrivate/PrivateHallManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/user/UserManager.h"
#include "ui/scenes/SceneFixture.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "ui/views/public/PrivateProfileNode.h"
#include "ui/views/detail/DetailedInfoProfileNode.h"
#include "support/ResourcePaths.h"
#include "support/Screenshot.h"
#include "support/Tap.h"

namespace mj {
namespace {

using testsupport::tap;

// A target that notes the bar's callbacks by name.
struct NotingTarget : ProfileNodeTarget {
  // Keeps callbacks in the order they arrive, so comparing the whole list also reveals a missing,
  // repeated or unexpected call.
  std::vector<std::string> calls;
  void profileDidClickedHead(NodeBase&) override { calls.push_back("head"); }
  void profileDidClickedSetting(NodeBase&) override { calls.push_back("setting"); }
  void profileDidClickedAddGold(NodeBase&) override { calls.push_back("gold"); }
  void profileDidClickedAddDiamond(NodeBase&) override { calls.push_back("diamond"); }
  void profileDidClickedAddHeart(NodeBase&) override { calls.push_back("heart"); }
  void profileDidClickedAddBean(NodeBase&) override { calls.push_back("bean"); }
  void heartCallback(NodeBase&) override { calls.push_back("heartCallback"); }
};

class ProfileNodeTest : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    testsupport::useSourceResources();
    gMgr().getUserDefaultManager();  // the local data, so that the bar reads what the test stores
  }
  // A bar on the running scene.
  template <class Bar = ProfileNode>
  std::shared_ptr<Bar> bar(const ProfileNode::Options& options) {
    // Needs a running scene, so enterStore comes first in the tests that use it. The template
    // argument picks the kind of bar, while the options are the same type for all of them.
    auto made = ProfileNode::create<Bar>(options);
    made->setPosition(0, 480);
    runningScene().addChild(made, 10);
    return made;
  }
  void enterStore() {
    enter("StoreScene");
    settle();
  }
  // Wraps raw fields as a player record; a test gives just the fields it depends on.
  static std::shared_ptr<UserData> record(const pf::Table& fields) { return std::make_shared<UserData>(fields); }
};

TEST_F(ProfileNodeTest, TheDiamondButtonNeedsRoomUnlessTheHeadIsHidden) {
  enterStore();
  struct Case {
    float width;
    bool hideHead;
    bool diamond;
  };
  // The limit lies between 934 and 935: with the head shown, one unit decides whether the diamond
  // button is made. Without the head even 600 is enough.
  const Case cases[] = {{934, false, false}, {935, false, true}, {934, true, true}, {600, true, true}};
  for (const Case& c : cases) {
    auto made = bar({c.width, c.hideHead, false});
    EXPECT_EQ(made->getDiamondButton() != nullptr, c.diamond) << c.width << " hidden head " << c.hideHead;
    EXPECT_EQ(made->getHeadNode() == nullptr, c.hideHead);
    // The plain bar does create the heart button and merely hides it, which is why this asks for
    // an object first and then for its visibility.
    ASSERT_NE(made->getHeartButton(), nullptr);
    EXPECT_FALSE(made->getHeartButton()->isVisible()) << "the plain bar never shows hearts";
    EXPECT_NE(made->getSettingButton(), nullptr);
  }
}

TEST_F(ProfileNodeTest, TheProfileFamilysBarHasNoHeadSoTheDiamondFitsANarrowWidth) {
  enterStore();
  // 934 is the width at which a plain bar with a head loses its diamond button, so finding one
  // here confirms that the head's room was freed.
  auto made = bar<DetailedInfoProfileNode>({934, false, false});
  EXPECT_EQ(made->getHeadNode(), nullptr) << "the head is hidden whatever the options say";
  EXPECT_NE(made->getDiamondButton(), nullptr);
}

TEST_F(ProfileNodeTest, ThePrivateBarTakesTheNarrowerWidthThatStillFitsTheDiamond) {
  enterStore();
  struct Case {
    float given, width;
    bool diamond;
  };
  // The bar gives up 20 units unless that alone would cost it the diamond, which needs 935. So 955
  // becomes 935, but 950 stays, since 930 would be too narrow. 930 cannot hold the diamond either
  // way and shrinks to 910.
  const Case cases[] = {{950, 950, true}, {960, 940, true}, {955, 935, true}, {940, 940, true}, {930, 910, false}};
  for (const Case& c : cases) {
    auto made = bar<PrivateProfileNode>({c.given, false, false});
    EXPECT_EQ(made->getContentSize().width, c.width) << c.given;
    EXPECT_EQ(made->getDiamondButton() != nullptr, c.diamond) << c.given;
    EXPECT_TRUE(made->getHeartButton()->isVisible());
    EXPECT_EQ(made->getSettingButton(), nullptr);
    EXPECT_EQ(made->getGuestMark(), nullptr);
  }
}

TEST_F(ProfileNodeTest, TheNicknameColourFollowsTheVipValueThenTheRecordsVipLook) {
  enterStore();
  auto made = bar({});
  // Reads the label anew at each call, so every check sees the colour left by the latest
  // resetData.
  const auto colour = [&] { return made->getNicknameLabel()->getTextColor(); };
  gMgr().getUserManager()->setVip(2);
  made->resetData(nullptr);
  EXPECT_EQ(colour(), pf::Color4B(255, 3, 3, 255)) << "vip 2 without a record";
  // The user manager was set to VIP 2 and the record carries a colour, yet white is expected: the
  // record's level 0 overrides both.
  made->resetData(record({{"vipLevel", 0}, {"vipNicknameColor", "FFFF00"}}));
  EXPECT_EQ(colour(), pf::Color4B(255, 255, 255, 255)) << "a record of VIP 0";
  // The colour sent with the record is yellow, so orange can only come from the level.
  made->resetData(record({{"vipLevel", 3}, {"vipNicknameColor", "FFFF00"}}));
  EXPECT_EQ(colour(), pf::Color4B(255, 140, 0, 255)) << "VIP 3 in its level's orange: the record takes the VIP table's look";
  made->resetData(record({{"vipLevel", 1}}));
  EXPECT_EQ(colour(), pf::Color4B(255, 255, 0, 255)) << "VIP 1 in yellow";
}

TEST_F(ProfileNodeTest, TheTitleIconComesAndGoesWithTheTitleWorn) {
  enterStore();
  auto made = bar({});
  made->setNewTitle(105);
  ASSERT_NE(made->getTitleIcon(), nullptr);
  EXPECT_EQ(made->getTitleIcon()->getTitleId(), 105);
  // Title 0 means none is worn: the icon is removed, not just hidden, and the getter returns null.
  made->setNewTitle(0);
  EXPECT_EQ(made->getTitleIcon(), nullptr);
  // A title put on after the removal needs a new icon that is attached to the bar again, which the
  // parent check confirms.
  made->setNewTitle(102);
  ASSERT_NE(made->getTitleIcon(), nullptr);
  EXPECT_EQ(made->getTitleIcon()->getTitleId(), 102);
  EXPECT_EQ(made->getTitleIcon()->getParent(), made.get());
}

TEST_F(ProfileNodeTest, TheGuestMarkFollowsTheGuestFlagBetweenReloads) {
  enterStore();
  // Set before the bar is made, so that it starts with the mark showing and the nickname to the
  // right of it.
  setValue(kIsGuest, true);
  auto made = bar({});
  // Remembered while the mark is visible, as this is the place the nickname takes over once the
  // mark is gone.
  const float markX = made->getGuestMark()->getPositionX();
  ASSERT_TRUE(made->getGuestMark()->isVisible());
  EXPECT_GT(made->getNicknameLabel()->getPositionX(), markX);
  setValue(kIsGuest, false);
  // The flag was changed in storage only; reloading the data is what brings the mark and the
  // nickname's place up to date.
  made->resetData(record({{"nickname", "雀友"}}));
  EXPECT_FALSE(made->getGuestMark()->isVisible());
  EXPECT_EQ(made->getNicknameLabel()->getPositionX(), markX) << "the nickname moves to the mark's place";
}

TEST_F(ProfileNodeTest, SingleModeShowsTheBeansAsTheirPlainNumber) {
  enterStore();
  gMgr().getUserManager()->setBean(123456789);
  // The options are width, hidden head and single mode, with the width left to its default. Gold
  // and hearts are then not created at all, so their getters return null.
  auto made = bar({std::nullopt, true, true});
  EXPECT_EQ(made->getGoldButton(), nullptr);
  EXPECT_EQ(made->getHeartButton(), nullptr);
  ASSERT_NE(made->getBeanButton(), nullptr);
  // Without a record the bar still refreshes its amounts, here the beans from the user manager.
  made->resetData(nullptr);
  EXPECT_EQ(made->getBeanButton()->getText(), "123456789");
  auto target = std::make_shared<NotingTarget>();
  made->setTarget(target);
  tap(*made->getBeanButton()->getAddButton());
  EXPECT_EQ(target->calls, (std::vector<std::string>{"bean"}));
}

TEST_F(ProfileNodeTest, EachTouchCallsItsCallbackOnTheTarget) {
  enterStore();
  // 1048 is above the 935 limit, so the diamond button exists beside the head and can be tapped.
  auto made = bar({1048.0f, false, false});
  auto target = std::make_shared<NotingTarget>();
  made->setTarget(target);
  made->getHeartButton()->setVisible(true);  // so that its add area takes touches
  tap(*made->getHeadNode());
  tap(*made->getSettingButton());
  tap(*made->getGoldButton()->getAddButton());
  tap(*made->getDiamondButton()->getAddButton());
  tap(*made->getHeartButton()->getAddButton());
  EXPECT_EQ(target->calls, (std::vector<std::string>{"head", "setting", "gold", "diamond", "heart"}));
}

TEST_F(ProfileNodeTest, ThePrivateHeartsWaitForTheFirstGiftButTheCountdownRuns) {
  enterStore();
  auto made = bar<PrivateProfileNode>({});
  auto target = std::make_shared<NotingTarget>();
  made->setTarget(target);
  auto& heart = *made->getHeartButton();
  gMgr().getPrivateHallManager()->setStatus(static_cast<int>(PrivateRoomStatus::kFirstTime));
  // The record has 7 hearts but no showHeart, so the login text stays while the countdown starts
  // anyway. A time of 30 already reads 29 right after the call.
  made->resetHeartData({{"heart", 7}, {"heartUpdateTime", 30}});
  EXPECT_EQ(heart.getText(), "需登录获取") << "no heart text before the first gift";
  EXPECT_TRUE(heart.isRunning());
  EXPECT_EQ(heart.getRemainTime(), 29);
  // showHeart makes the number appear, and the narrower text shrinks the button, so the countdown
  // label has to be centred afresh although the time itself is untouched.
  made->resetHeartData({{"heart", 7}, {"showHeart", true}, {"heartUpdateTime", -1}});
  EXPECT_EQ(heart.getText(), "7");
  EXPECT_TRUE(heart.isRunning()) << "-1 leaves the countdown";
  EXPECT_EQ(heart.getCountdownLabel()->getPosition(), pf::Vec2(heart.getContentSize().width / 2, HeartButtonNode::kCountdownTop))
      << "the running countdown stays centred under the narrower button";
  made->resetHeartData({{"heart", 8}, {"heartUpdateTime", 0}});
  EXPECT_FALSE(heart.isRunning()) << "0 stops it";
  // A one second countdown ends within this 1.1 s step. The single entry in the list also shows
  // that stopping the earlier countdown with 0 did not count as reaching its end.
  made->resetHeartData({{"heartUpdateTime", 1}});
  step(1.1f);
  EXPECT_EQ(target->calls, (std::vector<std::string>{"heartCallback"}));
  made->resetHeartData(nullptr);  // nothing without information
}

TEST_F(ProfileNodeTest, OnlyThePrivateBarWritesTheFullLevel) {
  enterStore();
  // Experience is at 5 of 10, so the record counts as full through its level and not through a
  // filled experience bar.
  const auto full = record({{"lv", 99}, {"maxLv", 99}, {"exp", 5}, {"maxExp", 10}});
  ASSERT_TRUE(full->isFullLevel());
  auto privateBar = bar<PrivateProfileNode>({});
  auto plainBar = bar({});
  privateBar->resetData(full);
  plainBar->resetData(full);
  EXPECT_EQ(privateBar->getLevelLabel()->getString(), "已满级");
  EXPECT_EQ(plainBar->getLevelLabel()->getString(), "99");
}

TEST_F(ProfileNodeTest, TheHomeShowsTheLocalGuestsWholeBar) {
  // These values go in before the scene is entered, because the home builds and fills its bar
  // while it opens.
  setValue(kIsGuest, true);
  setValue(kNickname, "游客5821");
  gMgr().getUserManager()->setGold(20000);
  enter("HomeScene");
  settle();
  // The cast to a reference throws if the scene's root is of another type, so the test cannot go
  // on with a wrong bar.
  auto& root = dynamic_cast<HomeRootLayer&>(*runningScene().getController()->getSceneRootLayer());
  ProfileNode& home = *root.getProfileBar();
  EXPECT_TRUE(home.getGuestMark()->isVisible());
  EXPECT_EQ(home.getNicknameLabel()->getString(), "游客5821");
  // Without a record there is no level to show, and diamonds ask for a login, while gold comes
  // from the local user manager.
  EXPECT_EQ(home.getLevelLabel()->getString(), "--");
  EXPECT_EQ(home.getGoldButton()->getText(), "20000");
  ASSERT_NE(home.getDiamondButton(), nullptr) << "the home bar is 1048 wide";
  EXPECT_EQ(home.getDiamondButton()->getText(), "需登录获取");
  EXPECT_EQ(home.getTarget(), runningScene().getController());
  testsupport::screenshot("home_guest_top_bar");
  tap(*home.getSettingButton());
  EXPECT_EQ(testsupport::openDialogIds(*runningScene().getController()),
            (std::vector<int>{AlertId::kSettingAlertLayer}))
      << "the home answers the settings button";
}

// At home without a record (offline, no download reachable) the head shows the default head of the
// stored sex, as the table draws the same player, never an empty ring.
TEST_F(ProfileNodeTest, TheHomeHeadShowsTheDefaultHeadOfTheStoredSexWithoutARecord) {
  struct Case {
    int sex;
    const char* head;
  };
  for (const Case& c : {Case{kMale, ImageResConfig::HEAD_MAN_JPG}, Case{kFemale, ImageResConfig::HEAD_GIRL_JPG}}) {
    SCOPED_TRACE(c.head);
    // The home is entered anew for each sex, so the head is built from the value just stored.
    setValue(kSex, c.sex);
    enter("HomeScene");
    settle();
    auto& root = dynamic_cast<HomeRootLayer&>(*runningScene().getController()->getSceneRootLayer());
    const NetImage& head = *root.getProfileBar()->getHeadNode()->getNetImage();
    EXPECT_EQ(head.getDefaultSpriteName(), std::optional<std::string>(c.head));
    const auto& sprite = head.getSprite();
    const auto frame = head.getDefaultSpriteFrame();
    ASSERT_TRUE(sprite && frame) << "no picture in the head";
    EXPECT_TRUE(sprite->isVisible());
    // Compares the drawn texture with the default's own, since the right name alone would not
    // prove that the picture reached the sprite.
    EXPECT_EQ(sprite->getTexture(), frame->getTexture());
    if (c.sex == kFemale) testsupport::screenshot("home_offline_head");
  }
}

TEST_F(ProfileNodeTest, ThePrivateBarCountsDown) {
  enterStore();
  auto made = bar<PrivateProfileNode>({});
  gMgr().getUserManager()->setGold(20000);
  gMgr().getUserManager()->setDiamond(35);
  made->resetData(record({{"nickname", "牌友"}, {"lv", 8}, {"maxLv", 30}, {"exp", 300}, {"maxExp", 1000}}));
  // 125 reads 124 at once, as 30 reads 29 in the countdown test above. Two steps of one second
  // leave 122, which is 2 minutes and 2 seconds.
  made->resetHeartData({{"heart", 5}, {"showHeart", true}, {"heartUpdateTime", 125}});
  for (int second = 0; second < 2; ++second) step(1.0f);
  testsupport::screenshot("private_profile_countdown");
  // Searches for the time within the label, so words around it do not matter.
  EXPECT_NE(made->getHeartButton()->getCountdownLabel()->getString()->find("00:02:02"), std::string::npos);
}

}  // namespace
}  // namespace mj
