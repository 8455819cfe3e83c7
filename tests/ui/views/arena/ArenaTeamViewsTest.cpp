// The team lobby's smaller views: a member's place, the friends' order and the answers the incoming
// invitation gives to an acceptance the player cannot make.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/relief/ReliefData.h"
#include "services/models/relief/ReliefManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/utils/NodeHelpers.h"
#include "support/ResourcePaths.h"
#include "support/ScreenBox.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/scenes/SceneBase.h"
#include "ui/scenes/SceneFixture.h"
#include "ui/views/arena/ArenaAlertOpeners.h"
#include "ui/views/arena/ArenaTeamInviteAlertLayer.h"
#include "ui/views/arena/team/ArenaTeamInviteListView.h"
#include "ui/views/arena/team/ArenaTeamMemberNode.h"
#include "ui/views/arena/team/ArenaTeamNode.h"
#include "ui/views/pay/QuickRechargeAlertLayer.h"

namespace mj {
namespace {

// Grey means not ready or offline, so either flag alone is enough. The same node is then reloaded
// with null, which shows that clearing a filled place hides the name and photo but keeps the
// frame.
TEST(ArenaTeamMemberNodeTest, APhotoIsGreyWhileItsMemberIsNotReadyOrOfflineAndAnEmptyPlaceShowsOnlyItsFrame) {
  struct Case {
    const char* what;
    bool ready, online, grey;
  };
  const Case cases[] = {
      {"ready and online", true, true, false}, {"not ready", false, true, true}, {"offline", true, false, true}};
  for (const Case& c : cases) {
    ArenaTeamMemberNode place;
    // No city is given, so the city label has to fall back to its text for an unknown one.
    place.reloadView(std::make_shared<ArenaMemberData>(
        pf::Table{{"uid", 5}, {"nickname", "阿甲"}, {"ready", c.ready}, {"online", c.online}}));
    // The grey state is optional; a missing value counts as not grey, so the two grey cases fail
    // if the state cannot be read.
    EXPECT_EQ(NodeHelpers::isGray(*place.getHeadNode()->getNetImage()).value_or(false), c.grey) << c.what;
    EXPECT_TRUE(place.getNameLabel()->isVisible()) << c.what;
    EXPECT_EQ(place.getNameLabel()->getString(), "阿甲") << c.what;
    EXPECT_EQ(place.getCityLabel()->getString(), "未知") << c.what;
    place.reloadView(nullptr);
    EXPECT_FALSE(place.getNameLabel()->isVisible()) << c.what;
    EXPECT_FALSE(place.getHeadNode()->getNetImage()->isVisible()) << c.what;
    EXPECT_TRUE(place.getHeadNode()->isVisible()) << c.what;
  }
}

// The lobby shows the members panel smaller than its art; a member's name and city are drawn at
// their own size all the same, as large as the lobby's other texts of their sizes.
TEST(ArenaTeamNodeTest, TheMembersNamesAndCitiesAreDrawnAtTheirOwnSize) {
  auto team = NodeBase::create<ArenaTeamNode>();
  // Two members leave the panel's other places without data, and the loop below skips those.
  ArenaMemberDataArr members{std::make_shared<ArenaMemberData>(pf::Table{{"uid", 5}, {"nickname", "阿甲"}}),
                             std::make_shared<ArenaMemberData>(pf::Table{{"uid", 6}, {"nickname", "阿乙"}})};
  team->updateTeamMember(&members);
  for (const auto& place : team->getMembersPanel()->getMemberNodes()) {
    if (!place->getData()) continue;
    for (const auto& label : {place->getNameLabel(), place->getCityLabel()}) {
      SCOPED_TRACE(label->getString());
      // The box on screen includes the scale of every parent. It equals the label's own height
      // only if the labels make up for the panel's reduction, so changing the panel's scale means
      // changing theirs as well.
      EXPECT_FLOAT_EQ(testsupport::screenBox(*label).size.height, label->getContentSize().height);
    }
  }
  EXPECT_LT(testsupport::screenBox(*team->getMembersPanel()).size.width, ArenaTeamMembersPanel::kWidth)
      << "the panel itself is shown smaller";
}

// Every key after the online flag sorts ascending. Friend 1 is offline and goes last, 2 follows
// the others for its status 1, and 3 for its arena level 2. Of the rest, 4 has intimacy 9 and
// comes after 5 and 6 with 3, and those two are ordered by uid.
TEST(ArenaTeamInviteListViewTest, FriendsSortOnlineFirstThenByStatusArenaLevelIntimacyAndUid) {
  auto f = [](int uid, bool online, int status, int arenaLv, int intimacy) {
    return FriendData::create(
        {{"uid", uid}, {"online", online}, {"status", status}, {"arenaLv", arenaLv}, {"intimacy", intimacy}});
  };
  std::vector<FriendDataPtr> list = {f(1, false, 0, 1, 0), f(2, true, 1, 1, 0), f(3, true, 0, 2, 0),
                                     f(4, true, 0, 1, 9), f(5, true, 0, 1, 3), f(6, true, 0, 1, 3)};
  ArenaTeamInviteListView::sortFriends(list);
  std::vector<int> uids;
  for (const auto& friendData : list) uids.push_back(friendData->getUid());
  EXPECT_EQ(uids, (std::vector<int>{5, 6, 4, 3, 2, 1}));
}

// Opens team invitations over the store scene and checks the refuse button's countdown and the
// answers to an acceptance that is turned down. The view is registered before the scene is
// entered, because the dialog is opened by its view name.
class ArenaTeamInviteAlertTest : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    testsupport::useSourceResources();
    ArenaTeamInviteAlertLayer::registerView();
    enter("StoreScene");
    settle();
  }
  // Looks up the running scene's controller on each call. The acceptance test enters the scene
  // anew for every case, so a reference kept from before would belong to the old scene.
  ControllerBase& screen() { return *runningScene().getController(); }
  // Goes through the opener that takes the inviter's record and an optional end time. The cast
  // gives null if another kind of dialog comes back, so callers assert on the result first.
  std::shared_ptr<ArenaTeamInviteAlertLayer> open(std::optional<std::int64_t> endTime = std::nullopt) {
    const pf::Table inviter{{"fromuid", 9}, {"teamId", "t9"}, {"roomId", 5042}, {"nickname", "阿明"}, {"sex", 1}};
    return std::dynamic_pointer_cast<ArenaTeamInviteAlertLayer>(ArenaAlertOpeners(*screen().getAlertRootLayer())
                                                                    .showArenaTeamInviteAlert({{"hallName", "疯狂血战"}}, inviter,
                                                                                              endTime));
  }
  // Replaces the whole user record and then sets the gold through the manager as well; the gold
  // comes second so that it applies to the new record.
  static void setGold(long long gold) {
    gMgr().getUserManager()->setUserData(std::make_shared<UserData>(pf::Table{{"uid", 78}, {"gold", gold}}));
    gMgr().getUserManager()->setGold(gold);
  }
};

TEST_F(ArenaTeamInviteAlertTest, AFreshInvitationShowsTenInTheRefuseButton) {
  // Opened by its row without an end time, so the countdown starts from its default of ten
  // seconds.
  auto dialog = std::dynamic_pointer_cast<ArenaTeamInviteAlertLayer>(
      screen().getAlertRootLayer()->openRowView("ArenaTeamInviteAlertLayer", AlertId::kArenaInviteTeam,
                                                {{"data", {{"fromuid", 9}, {"roomId", 5042}}}}, {{"hallName", "疯狂血战"}}));
  ASSERT_NE(dialog, nullptr);
  EXPECT_FLOAT_EQ(dialog->refuseSeconds(), 10);
  // A step lets the dialog write the countdown into the label; after a tenth of a second it must
  // still read 10 and not 9.
  step(0.1f);
  auto* refuse = dynamic_cast<RichLabel*>(dialog->getRefuseButton()->getLabel().get());
  ASSERT_NE(refuse, nullptr);
  EXPECT_EQ(refuse->getString().value_or(""), "拒绝(10)");
}

TEST_F(ArenaTeamInviteAlertTest, AnAcceptanceThePlayerCannotMakeKeepsTheDialogAndOffersWhatHelps) {
  struct Case {
    const char* what;
    bool playing;
    long long gold;  // room 5042 asks for 30000
    bool relief;
    std::vector<std::string> toasts;
    std::vector<int> dialogs;  // above the invitation
    const char* reason;
  };
  // The first case has plenty of gold, so only the running table can refuse it. The other two sit
  // on either side of the relief of 3000: 30000 - 28000 = 2000 is covered by it, while 30000 -
  // 26999 = 3001 misses by one and leads to the recharge offer instead.
  const Case cases[] = {
      {"at a running table", true, 50000, true, {"您已经在游戏中，无法进入竞技模式"}, {}, ""},
      {"2000 short with relief", false, 28000, true, {"您的金币不足，无法进入竞技模式"}, {AlertId::kGoldRelief}, ""},
      {"3001 short with relief", false, 26999, true, {"您的金币不足，无法进入竞技模式"}, {AlertId::kArenaGoldNotEnough},
       "竞技场-邀请组队"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Entering the scene again gives each case a fresh screen, so toasts and dialogs of the
    // previous case do not enter the exact comparisons below.
    enter("StoreScene");
    settle();
    setGold(c.gold);
    // One relief of 3000 with none of its three awards taken, so it is still available to the
    // player.
    gMgr().getReliefManager()->setNetReliefData(
        c.relief ? ReliefData::create({{"relief", {3000}}, {"index", 1}, {"didAwardTimes", 0}, {"maxAwardTimes", 3}}) : nullptr);
    std::shared_ptr<SeatData> round;
    if (c.playing) {
      round = SeatData::create(pf::Table{{"room", {{"hall", 202}, {"room", 2011}, {"gameType", 2}}}});
      round->setStatus(kSeatPlaying);
    }
    // Set even when round is null: the first case leaves a running table behind, and the later
    // ones would be refused for it before their gold was looked at.
    gMgr().getSeatManager()->setSeatData(round);
    auto dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->acceptOnClicked();
    EXPECT_EQ(testsupport::toastTexts(screen()), c.toasts);
    // The invitation must stay at the bottom of the list in every case, so the player can still
    // accept after getting gold, and any helping dialog comes above it.
    std::vector<int> expected{AlertId::kArenaInviteTeam};
    expected.insert(expected.end(), c.dialogs.begin(), c.dialogs.end());
    EXPECT_EQ(testsupport::openDialogIds(screen()), expected);
    // An empty reason marks the cases without a recharge offer; for the other, the offer must
    // carry the reason naming where it was opened.
    if (*c.reason) {
      auto offer = std::dynamic_pointer_cast<QuickRechargeAlertLayer>(
          screen().getAlertRootLayer()->getAlertLayerWithId(AlertId::kArenaGoldNotEnough));
      ASSERT_NE(offer, nullptr);
      EXPECT_EQ(offer->getReason(), std::optional<std::string>(c.reason));
      ASSERT_NE(offer->getGoodsData(), nullptr) << "the offer covers the shortfall";
    }
  }
}

}  // namespace
}  // namespace mj
