// The private hall's invitations and connection: link shares through the native bridge, the QR
// dialog, the card-friend rows' invite and enter buttons, hearts, and a lost connection.
#include <gtest/gtest.h>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/CustomConfig.h"
#include "services/utils/AppMiddleManager_android.h"
#include "ui/controllers/PrivateHallFixture.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/private/CardFriendOperationCell.h"
#include "ui/views/private/CardFriendOperationListView.h"
#include "ui/views/private/QRSpriteLayer.h"
#include "platform/native/RecordingNativeCall.h"
#include "support/Tap.h"

namespace mj::fixture {
namespace {

// Drives the hall by taps and checks what leaves it: calls recorded at the native bridge, requests
// counted by the loopback server, toasts and open dialogs. Tests set up players and presence on
// the service first, then enter the hall and act through the buttons a player would use. The share
// test swaps in a new recorded phone for each case, while the row test finds its buttons through
// the operation list's live cells. Network effects arrive over later frames, so a check on them
// waits with framesUntil or runs some frames first.
class PrivateHallInvitesTest : public PrivateHallFixture {
 protected:
  // Stops short of entering the hall, so that a test can first arrange friends and their presence,
  // as the row test does.
  void SetUp() override {
    PrivateHallFixture::SetUp();
    kShareUrl = "http://share.invalid/mj";
    setShareWays(true, true, true);
  }
  // A phone whose WeChat and QQ are installed or not, and whose share calls succeed or not.
  void usePhone(bool installed, bool shareWorks) {
    // A new recorder for each call starts with no recorded calls, which lets the share test expect
    // exactly one call per case although WeChat and QQ each come up more than once.
    native = std::make_unique<pf::RecordingNativeCall>();
    native->answer("apk_checkInstall", installed);
    native->answer("share_web2WX", shareWorks);
    native->answer("share_web2QQ", shareWorks);
    // The channel id reaches the share link as "channel=7".
    native->answer("device_getChannelId", 7);
    // The manager gets only a raw pointer; the recorder stays owned by the fixture and must live
    // as long as the manager uses it.
    setAppMiddleMgr(std::make_unique<AppMiddleManager_android>(native.get()));
  }
  void TearDown() override {
    // The recorder is destroyed with the fixture, after TearDown, so the manager that points to it
    // is taken out first.
    setAppMiddleMgr(nullptr);
    PrivateHallFixture::TearDown();
  }
  // Looks only through the cells the table view has in use, so the operation list must be open and
  // hold at least one cell. The reference is to the list's own cell and is good only while the
  // list keeps it.
  CardFriendOperationCell& row(int uid) {
    auto list = root().getOperationListView();
    for (const auto& cell : list->getTableView()->getCellsInUse()) {
      auto& row = dynamic_cast<CardFriendOperationCell&>(*cell);
      if (row.getUid() == uid) return row;
    }
    // ASSERT macros need a void function, so a miss is recorded as a failure and the first cell is
    // returned to satisfy the return type.
    ADD_FAILURE() << "no row of " << uid;
    return dynamic_cast<CardFriendOperationCell&>(*list->getTableView()->getCellsInUse().front());
  }
  std::unique_ptr<pf::RecordingNativeCall> native;
};

TEST_F(PrivateHallInvitesTest, LinkSharesCarryTheOwnRoomAndTellWhenTheAppIsMissingOrRefuses) {
  struct Case {
    bool weChat;
    bool installed;
    bool works;
    // Only the toasts this case adds; an empty list means the share went through silently.
    std::vector<std::string> toasts;
  };
  // The "works" flag matters only with the app installed, so the two cases without the app leave
  // it false.
  const Case cases[] = {{true, false, false, {"未安装微信应用，无法分享！"}},
                        {false, false, false, {"未安装QQ应用，无法分享！"}},
                        {true, true, false, {"不支持分享链接到微信"}},
                        {false, true, false, {"不支持分享链接到QQ好友"}},
                        {true, true, true, {}}};
  enterHall();
  const std::string rid = std::to_string(service->roomNumberOf(kOwn));
  for (const Case& c : cases) {
    usePhone(c.installed, c.works);
    // Toasts pile up over the cases, so each case compares only the tail. The first starts at 0
    // and adds one; the second starts at 1 and compares from there.
    const std::size_t before = toasts().size();
    const auto& panel = root().getInviteNode();
    testsupport::tap(c.weChat ? *panel->getWXButton() : *panel->getQQButton());
    frames(0.1);
    const std::vector<std::string> all = toasts();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()), c.toasts)
        << c.weChat << c.installed << c.works;
    // Without the app the toast is the whole outcome checked; the share arguments are looked at
    // only when the app is installed, even if the share then fails.
    if (!c.installed) continue;
    const auto calls = native->callsOf(c.weChat ? "share_web2WX" : "share_web2QQ");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0], kShareUrl + "?channel=7&roomId=" + rid);
    EXPECT_EQ(calls[0].args[1], "[房号：" + rid + "]，快来牌友房一决高下吧！");
    EXPECT_EQ(calls[0].args[2], std::string("您的牌友") + kNickname + "，邀请您来他的牌友房，点击立即下载畅玩，与好友感受麻将的快乐！");
    frames(1.2);
  }
}

TEST_F(PrivateHallInvitesTest, TheSmallQrCodeOpensTheEnlargedOne) {
  enterHall();
  testsupport::tap(*root().getInviteNode()->getQRButton());
  frames(0.5);
  // Must hold before back() below, which is undefined on an empty list.
  ASSERT_FALSE(hall()->getAlertRootLayer()->getAlertArr().empty());
  EXPECT_NE(std::dynamic_pointer_cast<QRSpriteLayer>(hall()->getAlertRootLayer()->getAlertArr().back()), nullptr);
}

TEST_F(PrivateHallInvitesTest, ARowInvitesOnceInFiveSecondsAndEntersEvenAnOfflineFriend) {
  makeFriends(2);
  service->setPresence(kFriend1, true, 0);
  service->setPresence(kFriend1 + 1, false, 1);  // stored as playing, but offline
  enterHall();
  testsupport::tap(*root().getCardFriendListView()->getListButton());
  frames(0.5);
  ASSERT_NE(root().getOperationListView(), nullptr);
  EXPECT_FALSE(root().getCardFriendListView()->isVisible());
  auto& online = row(kFriend1);
  testsupport::tap(*online.getInviteButton());
  // No frame runs between the two taps, so the second falls well inside the five seconds.
  testsupport::tap(*online.getInviteButton());
  EXPECT_EQ(toasts(), (std::vector<std::string>{"邀请信息已发送", "您的操作太频繁"}));
  ASSERT_TRUE(framesUntil([&] { return sent(REQUEST_PRIVATE_INVITE_ENTER_ROOM) >= 1; }));
  // The extra frames give a wrongly sent second invitation time to arrive; without them the count
  // of one could pass too early.
  frames(0.3);
  EXPECT_EQ(sent(REQUEST_PRIVATE_INVITE_ENTER_ROOM), 1u);
  EXPECT_EQ(lastSent(REQUEST_PRIVATE_INVITE_ENTER_ROOM)["touid"], kFriend1);
  // The default makes a request without a position pass just like one that carries 0.
  EXPECT_EQ(lastSent(REQUEST_PRIVATE_INVITE_ENTER_ROOM).value("position", 0), 0);
  // The enter button enters every friend's room and selects no row.
  auto& offline = row(kFriend1 + 1);
  EXPECT_FALSE(offline.getInviteButton()->getEnabled());
  // With the entry held unanswered the hall stays on screen, and the rest of the test can go on
  // using its root.
  server->setMode(REQUEST_PRIVATE_ENTER_ROOM, testsupport::LoopbackGameServer::Mode::Hold);
  testsupport::tap(*offline.getEnterButton());
  ASSERT_TRUE(framesUntil([&] { return sent(REQUEST_PRIVATE_ENTER_ROOM) == 1; }));
  EXPECT_EQ(lastSent(REQUEST_PRIVATE_ENTER_ROOM)["touid"], kFriend1 + 1);
  EXPECT_EQ(root().getOperationListView()->getSelectedCell(), nullptr);
  // A tap outside the list closes it and brings the strip back.
  hall()->getLoadingRootLayer()->hideLoading();
  frames(0.2);
  testsupport::tapAt(pf::Vec2(60, 320));
  frames(0.3);
  EXPECT_EQ(root().getOperationListView(), nullptr);
  EXPECT_TRUE(root().getCardFriendListView()->isVisible());
}

TEST_F(PrivateHallInvitesTest, AHeartAnswerRefillsTheKeptRecordAndTheHeartItemsAskForIt) {
  enterHall();
  // Entering the hall may already have asked for the hearts, so only the difference from here
  // counts.
  const std::size_t asked = sent(REQUEST_PRIVATE_HEART_INFO);
  // The item without the heart flag must not ask: both messages together may add just one request.
  sendMsg("onPublishUserItems", pf::Table{{"isHeart", false}});
  sendMsg("onPublishUserItems", pf::Table{{"isHeart", true}});
  ASSERT_TRUE(framesUntil([&] { return answered(EVENT_RESPONSE_HEART_INFO) == 1; }));
  EXPECT_EQ(sent(REQUEST_PRIVATE_HEART_INFO) - asked, 1u);
  const auto& info = gMgr().getPrivateHallManager()->getSelfRoomInfo();
  EXPECT_EQ(info->getHeartUpdateTime(), 600);
}

TEST_F(PrivateHallInvitesTest, ALostConnectionOpensTheNetworkErrorWhoseRetryGoesHomeAndLogsIn) {
  enterHall();
  server->closeClient();
  // Off the home screen the dialog is the one without the single-play way.
  ASSERT_TRUE(framesUntil([&] { return !dialogIds().empty() && dialogIds().back() == AlertId::kNetworkErrorNoHome; }));
  auto dialog = std::dynamic_pointer_cast<NormalAlertLayer>(hall()->getAlertRootLayer()->getAlertArr().back());
  ASSERT_NE(dialog, nullptr);
  // A missing field reads as an empty string and fails the comparison.
  EXPECT_EQ(dialog->getFields().value("errorMsg", std::string()), "场景不自动重连");
  EXPECT_EQ(sceneName(), "PrivateHallScene");
  frames(0.5);
  // Taken after the loss and before the retry, so that only an entry request made by the retry can
  // raise the count.
  const std::size_t entries = sent(REQUEST_CONNECT_ENTRY);
  testsupport::tap(*dialog->getRightButton());
  ASSERT_TRUE(framesUntil([&] { return sceneName() == "HomeScene"; }));
  EXPECT_TRUE(framesUntil([&] { return login().getIsLogin(); }));
  EXPECT_GT(sent(REQUEST_CONNECT_ENTRY), entries);
}

}  // namespace
}  // namespace mj::fixture
