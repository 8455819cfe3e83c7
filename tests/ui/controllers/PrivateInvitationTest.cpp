// Room invitations and card-friend applications as the player receives them over the loopback
// private-room service: the count-down, the host id a refusal leaves, the back key, and the day an
// applicant stays turned away (days start at midnight UTC+8).
#include <gtest/gtest.h>

#include "services/configs/AlertIdConfig.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "ui/controllers/PrivateTableFixture.h"
#include "ui/views/GuideRootLayer.h"
#include "ui/views/private/PrivateInviteAlertLayer.h"
#include "ui/views/private/VerifyApplicationAlertLayer.h"
#include "support/BackKey.h"
#include "support/NetworkFixture.h"
#include "support/Tap.h"

namespace mj::fixture {
namespace {

constexpr int kOtherHost = PrivateHallFixture::kFriend1 + 5;
constexpr int kApplicant = PrivateHallFixture::kFriend1 + 6;
constexpr std::int64_t kHour = 3600;
// 2026-12-30 00:00 UTC.
constexpr std::int64_t kDayStartUtc = 1798588800;

class PrivateInvitationTest : public PrivateTableFixture {
 protected:
  void SetUp() override {
    PrivateTableFixture::SetUp();
    gMgr().getTodayManager();  // the day's refusals, as the start-up makes them
  }
  void TearDown() override {
    VKData().erase(kTestDeltaTime);
    PrivateTableFixture::TearDown();
  }
  static ControllerBase& screen() {
    auto* scene = dynamic_cast<SceneBase*>(pf::Director::getInstance().getRunningScene().get());
    return *scene->getController();
  }
  template <class Dialog>
  static std::vector<std::shared_ptr<Dialog>> openDialogs() {
    std::vector<std::shared_ptr<Dialog>> found;
    for (const auto& alert : screen().getAlertRootLayer()->getAlertArr()) {
      if (auto dialog = std::dynamic_pointer_cast<Dialog>(alert)) found.push_back(dialog);
    }
    return found;
  }
  std::shared_ptr<PrivateInviteAlertLayer> invitedBy(int host) {
    const std::size_t before = openDialogs<PrivateInviteAlertLayer>().size();
    EXPECT_EQ(service->invite(host, kOwn), 200);
    EXPECT_TRUE(framesUntil([&] { return openDialogs<PrivateInviteAlertLayer>().size() > before; }));
    frames(0.3);
    const auto open = openDialogs<PrivateInviteAlertLayer>();
    return open.empty() ? nullptr : open.back();
  }
  static std::string refuseTitle(const PrivateInviteAlertLayer& dialog) {
    return dialog.getLeftButton()->getTitleForState(kNormalButtonState).value_or("");
  }
  // The game clock at that moment (seconds since the epoch), through the developers' clock shift.
  static void setNow(std::int64_t when) {
    VKData()[kTestDeltaTime] = 0;
    VKData()[kTestDeltaTime] = when - VKTime::GetCurrentTime();
  }
  // The applicant applies; true when a verification dialog of his is open once the client has read
  // the push (it reads its socket once a second) and the screen has handled it.
  bool applicationShown(int applicant) {
    testsupport::BusRecorder read({"onPublishApplyCardFriend"});
    EXPECT_EQ(service->apply(applicant, kOwn, "一起打牌" + std::to_string(++applications), 1), 200);
    EXPECT_TRUE(framesUntil([&] { return !read.events.empty(); })) << "the application was not read";
    frames(0.1);
    for (const auto& dialog : openDialogs<VerifyApplicationAlertLayer>()) {
      if (dialog->getApplyUid() == applicant) return true;
    }
    return false;
  }
  int applications = 0;
  std::shared_ptr<VerifyApplicationAlertLayer> verification() {
    const auto open = openDialogs<VerifyApplicationAlertLayer>();
    return open.empty() ? nullptr : open.back();
  }
};

// The host id names the room the player is in; a refusal clears it only for a player outside every
// room, so a watcher's or a waiting player's requests still go to his own room's host.
TEST_F(PrivateInvitationTest, ARefusalClearsTheHostIdOnlyOutsideEveryRoomAndSendsNothing) {
  struct Case {
    const char* what;
    std::optional<int> position;  // none: in the hall
    bool byCountDown;
    std::int64_t hostAfter;
  };
  const Case cases[] = {
      {"in the hall", std::nullopt, false, 0},
      {"an onlooker", kWatch, false, kHost},
      {"seated while the room waits, by the count-down", kOwnSeat, true, kHost},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.position) {
      ASSERT_NO_FATAL_FAILURE(enterTable(kHost, *c.position));
    } else {
      ASSERT_NO_FATAL_FAILURE(enterHall());
      gMgr().getPrivateManager()->setHostId(kHost);  // left over from an earlier room
    }
    auto invite = invitedBy(kOtherHost);
    ASSERT_NE(invite, nullptr);
    if (c.byCountDown) {
      frames(10.2);
    } else {
      testsupport::tap(*invite->getLeftButton());
      frames(0.3);
    }
    EXPECT_TRUE(openDialogs<PrivateInviteAlertLayer>().empty());
    EXPECT_EQ(gMgr().getPrivateManager()->getHostId(), c.hostAfter);
    EXPECT_EQ(sent(REQUEST_PRIVATE_DEAL_INVITE_ENTER_ROOM), 0u);
    if (c.position) {
      ASSERT_TRUE(gMgr().getPrivateManager()->requestExitRoom().ok);
      ASSERT_TRUE(framesUntil([&] { return sent(REQUEST_PRIVATE_EXIT_ROOM) > 0; }));
      EXPECT_EQ(lastSent(REQUEST_PRIVATE_EXIT_ROOM)["touid"], kHost) << "the room's requests still name its host";
      ASSERT_NO_FATAL_FAILURE(leaveTable());
    }
  }
}

TEST_F(PrivateInvitationTest, TheSameHostsSecondInvitationRestartsTheCountDownAndTheBackKeyLeavesBothDialogs) {
  ASSERT_NO_FATAL_FAILURE(enterHall());
  auto first = invitedBy(kOtherHost);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(refuseTitle(*first), "拒绝(10)");
  frames(4.05);
  EXPECT_EQ(refuseTitle(*first), "拒绝(6)");
  ASSERT_EQ(service->invite(kOtherHost, kOwn, 2), 200);
  EXPECT_TRUE(framesUntil([&] { return refuseTitle(*first) == "拒绝(10)"; }));
  EXPECT_EQ(openDialogs<PrivateInviteAlertLayer>().size(), 1u);

  ASSERT_TRUE(applicationShown(kApplicant));
  for (int press = 0; press < 2; ++press) testsupport::pressBackKey();
  frames(0.3);
  EXPECT_EQ(openDialogs<PrivateInviteAlertLayer>().size(), 1u);
  EXPECT_EQ(openDialogs<VerifyApplicationAlertLayer>().size(), 1u);
  frames(9.8);
  EXPECT_TRUE(openDialogs<PrivateInviteAlertLayer>().empty()) << "ten seconds after the restart";
  EXPECT_EQ(openDialogs<VerifyApplicationAlertLayer>().size(), 1u) << "the application waits for an answer";
}

// A dialog opened after the invitation opens beneath it, so a tap on the invitation's refuse button
// reaches the invitation.
TEST_F(PrivateInvitationTest, ADialogOpenedAfterTheInvitationOpensBeneathIt) {
  ASSERT_NO_FATAL_FAILURE(enterHall());
  auto invite = invitedBy(kOtherHost);
  ASSERT_NE(invite, nullptr);
  ASSERT_TRUE(applicationShown(kApplicant));
  const pf::Node& refuse = *invite->getLeftButton();
  testsupport::tapAt(refuse, {refuse.getContentSize().width / 2, refuse.getContentSize().height / 2});
  frames(0.3);
  EXPECT_TRUE(openDialogs<PrivateInviteAlertLayer>().empty()) << "the tap reached the invitation";
  EXPECT_EQ(openDialogs<VerifyApplicationAlertLayer>().size(), 1u);
}

// While a guide covers the dialogs the invitation's seconds wait; they run once the guide is gone.
TEST_F(PrivateInvitationTest, TheCountDownWaitsWhileAGuideCoversTheDialogs) {
  ASSERT_NO_FATAL_FAILURE(enterHall());
  auto guides = screen().getGuideRootLayer();
  ASSERT_NE(guides, nullptr);
  auto guide = pf::Node::create();
  guides->addChild(guide);
  guides->setGuideLayer(guide);
  auto invite = invitedBy(kOtherHost);
  ASSERT_NE(invite, nullptr);
  frames(12);
  ASSERT_EQ(openDialogs<PrivateInviteAlertLayer>().size(), 1u) << "refused unseen";
  EXPECT_EQ(refuseTitle(*invite), "拒绝(10)");
  guides->removeGuideLayer();
  frames(4.05);
  EXPECT_EQ(refuseTitle(*invite), "拒绝(6)");
  frames(6.2);
  EXPECT_TRUE(openDialogs<PrivateInviteAlertLayer>().empty());
}

// Days start at midnight UTC+8: a refusal at 23:58 there still turns the applicant away at 23:59
// and no longer at 00:00, though in UTC the day is the same.
TEST_F(PrivateInvitationTest, ATickedRefusalTurnsTheApplicantAwayUntilMidnightUtcPlusEight) {
  ASSERT_NO_FATAL_FAILURE(enterHall());
  setNow(kDayStartUtc + 16 * kHour - 120);
  ASSERT_TRUE(applicationShown(kApplicant));
  auto dialog = verification();
  testsupport::tap(*dialog->getConfirmToggle());
  ASSERT_TRUE(dialog->getConfirmButton()->getConfirm());
  testsupport::tap(*dialog->getLeftButton());
  EXPECT_TRUE(framesUntil([&] { return service->applicationsTo(kOwn).empty(); })) << "the refusal went out";
  EXPECT_FALSE(service->areFriends(kOwn, kApplicant));
  EXPECT_FALSE(applicationShown(kApplicant));
  setNow(kDayStartUtc + 16 * kHour - 30);
  EXPECT_FALSE(applicationShown(kApplicant)) << "23:59 UTC+8";
  setNow(kDayStartUtc + 16 * kHour + 30);
  EXPECT_TRUE(applicationShown(kApplicant)) << "00:00 UTC+8 of the next day";
}

TEST_F(PrivateInvitationTest, AnAgreementWithTheBoxTickedBlocksNothingAndAFriendOnlyAnswerMovesNobody) {
  ASSERT_NO_FATAL_FAILURE(enterHall());
  EXPECT_EQ(service->apply(kApplicant, kOwn, "加个牌友", 0), 200);
  ASSERT_TRUE(framesUntil([&] { return verification() != nullptr; }));
  frames(0.3);
  auto dialog = verification();
  testsupport::tap(*dialog->getConfirmToggle());
  testsupport::tap(*dialog->getRightButton());
  ASSERT_TRUE(framesUntil([&] { return service->areFriends(kOwn, kApplicant); }));
  EXPECT_EQ(lastSent(REQUEST_PRIVATE_DEAL_APPLY_CARD_FRIEND)["enterRoom"], false);
  EXPECT_FALSE(service->roomHostOf(kApplicant).has_value());
  EXPECT_EQ(sceneName(), "PrivateHallScene");
  frames(0.3);
  EXPECT_TRUE(applicationShown(kApplicant));
}

}  // namespace
}  // namespace mj::fixture
