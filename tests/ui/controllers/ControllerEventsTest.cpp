/*
 * Sends bus messages to a fully shown store screen and checks which toasts and dialogs the
 * controller opens in answer. Most tests walk a table of cases: send one message, read the open
 * toast texts or dialog ids, then clear the screen before the next case. Messages are handled
 * within the send, so most results are read before any time passes; the order result of unknown
 * outcome and the VIP effect come a second later and need steps. Several handlers also change
 * data, such as the day's share mark, the order's error text or the worn title.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/configs/AlertIdConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/ScreenContents.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/pay/OrderData.h"
#include "services/models/pay/OrderStatus.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "ui/views/vip/VipUpLevelEffectLayer.h"
#include "ui/scenes/SceneFixture.h"
#include "ui/uikit/ToastNode.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "ui/views/ApplicationVerifier.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

// Keeps the controller of the running store screen at hand, with helpers that list the toasts and
// dialogs on it.
class ControllerEventsTest : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // Comes before the scene is entered, so the screen is built with these resources.
    testsupport::useSourceResources();
    // A fully shown screen listens.
    enter("StoreScene");
    settle();
    screen = runningScene().getController();
  }
  void TearDown() override {
    // Gives up the test's own share of the controller first, so that it does not outlive the scene
    // the base class takes down.
    screen.reset();
    SceneFixture::TearDown();
  }
  std::vector<std::string> toasts() const { return testsupport::toastTexts(*screen); }
  std::vector<int> dialogIds() const { return testsupport::openDialogIds(*screen); }

  ControllerBasePtr screen;
};

TEST_F(ControllerEventsTest, PushesAndAnswersBecomeTheirToasts) {
  struct Case {
    const char* event;
    pf::Table payload;
    std::vector<std::string> toasts;
  };
  // An empty list means the message passes in silence. For the team answer the code matters only
  // when result is true: 200 is silent, 1002 reports a running game and 500 a plain failure. With
  // code 200, a false or absent result reads as a refusal, while 1002 without data says nothing.
  // An image result with empty texts counts as cancelled, just like one without any fields.
  const Case cases[] = {
      {"onPublishTask", {{"data", {{"id", 9001}}}}, {"恭喜！达成任务"}},
      {"onPublishTask", {{"data", {{"id", 9}, {"progress", 1}}}}, {"恭喜！达成充值一次"}},
      {"onPublishTask", pf::Table::object(), {}},
      {"e_middle_image_picker_result", pf::Table::object(), {"取消选择"}},
      {"e_middle_image_picker_result", {{"errorMsg", "相册不可用"}}, {"相册不可用"}},
      {"e_middle_image_picker_result", {{"filePath", ""}, {"errorMsg", ""}}, {"取消选择"}},
      {"responseGetNewbieGift", {{"code", 7001}}, {"您已经领取过该天的奖励了"}},
      {"responseGetNewbieGift", {{"code", 7002}}, {"对不起，该天奖励已经过期了"}},
      {"responseGetNewbieGift", pf::Table::object(), {"网络错误"}},
      {"onResponseEnterRoom", {{"code", 3004}}, {"您先要和房主成为牌友，才能进入他的房间噢"}},
      {"onResponseEnterRoom", {{"code", 999}}, {}},
      {"onPublishDealApplyCardFriend", {{"data", {{"applyFriend", false}, {"fromname", "阿明"}}}},
       {"阿明拒绝了您的进房申请"}},
      {"onPublishDealApplyCardFriend", pf::Table::object(), {}},
      {"responseArenaDealInviteTeam", {{"code", 200}, {"data", {{"result", false}}}}, {"已拒绝组队邀请"}},
      {"responseArenaDealInviteTeam", {{"code", 200}}, {"已拒绝组队邀请"}},
      {"responseArenaDealInviteTeam", {{"code", 200}, {"data", {{"result", true}}}}, {}},
      {"responseArenaDealInviteTeam", {{"code", 1002}, {"data", {{"result", true}}}}, {"进入失败，队伍正在游戏中!"}},
      {"responseArenaDealInviteTeam", {{"code", 500}, {"data", {{"result", true}}}}, {"进入队伍失败"}},
      {"responseArenaDealInviteTeam", {{"code", 1002}}, {}},
      {"e_middle_qq_share_result", {{"code", 404}}, {"未安装QQ应用，无法分享！"}},
      {"e_middle_wx_share_result", {{"code", 404}}, {"未安装微信应用，无法分享！"}},
      {"e_middle_pyq_share_result", {{"code", 500}}, {"分享失败！"}},
      {"responseFriendDealApplyAdd", {{"code", 200}}, {}},
      {"responseFriendDealApplyAdd", {{"code", 2011}}, {"您的好友数量已达上限"}},
      {"responseFriendDealApplyAdd", {{"code", 500}}, {"操作失败"}},
      {"responseFriendApplyAdd", {{"code", 200}}, {"好友申请已发送，请耐心等待通过"}},
      {"responseFriendApplyAdd", {{"code", 2007}}, {"对方的好友申请太多了"}},
      {"responseFriendApplyAdd", {{"code", 2008}}, {"对方的好友数量已达上限"}},
      {"responseFriendApplyAdd", {{"code", 500}}, {}},
      {"responseFriendDelete", {{"code", 200}}, {"好友删除成功"}},
      {"responseFriendDelete", pf::Table::object(), {"好友删除失败"}},
      {"e_response_rankmatch_sign_up", {{"code", 200}}, {"报名成功！"}},
      {"e_response_rankmatch_sign_up", {{"code", 500}}, {"请求“报名”失败，请重试！"}},
      {"responseHongBaoRecycle", {{"code", 500}}, {"购买缤纷礼包失败"}},
  };
  for (const Case& c : cases) {
    // The payload belongs in the trace because many cases share one event name.
    SCOPED_TRACE(std::string(c.event) + " " + c.payload.dump());
    sendMsg(c.event, c.payload);
    EXPECT_EQ(toasts(), c.toasts);
    // Five seconds outlast a toast. The assertion stops the loop if one is left, since it would be
    // counted in the next case.
    step(5);
    ASSERT_TRUE(toasts().empty());
  }
}

TEST_F(ControllerEventsTest, OnlyASuccessfulShareMarksTheDay) {
  gMgr().getTodayManager();
  // A failed share leaves the mark unset, so the false default is what comes back.
  sendMsg("e_middle_wx_share_result", pf::Table{{"code", 404}});
  EXPECT_FALSE(getTodayValue(kIsTodayDidShared, false).get<bool>());
  sendMsg("e_middle_pyq_share_result", pf::Table{{"code", 200}});
  EXPECT_TRUE(getTodayValue(kIsTodayDidShared, false).get<bool>());
  // Only the failed share left a toast; the successful one sets the mark without a word. No time
  // has passed, so the first toast is still up.
  EXPECT_EQ(toasts(), std::vector<std::string>{"未安装微信应用，无法分享！"});
}

TEST_F(ControllerEventsTest, ARefusedSocketLoginOpensTheNetworkErrorDialogWithItsCode) {
  // Gives the answer an indicator to take down, so the null check after the message means
  // something.
  screen->getLoadingRootLayer()->showNetworkLoading("加载中", 0);
  sendMsg("responseSocketEntry", pf::Table{{"code", 500}});
  EXPECT_EQ(screen->getLoadingRootLayer()->getLoadingLayer(), nullptr);
  const auto& open = screen->getAlertRootLayer()->getAlertArr();
  // Ends the test before open[0] is read from an empty list.
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0]->getId(), AlertId::kNetworkErrorNoHome);
  auto* dialog = dynamic_cast<NormalAlertLayer*>(open[0].get());
  ASSERT_NE(dialog, nullptr);
  // The code is appended to a fixed text, so 500 ends up as the last part of the message.
  EXPECT_EQ(dialog->getFields().value("errorMsg", std::string()), "socket授权错误:500");
}

TEST_F(ControllerEventsTest, ASuccessfulSocketLoginClosesTheHomeNetworkErrorDialogOnly) {
  AlertRootLayer& alerts = *screen->getAlertRootLayer();
  // Opens all three network error dialogs, so that closing one of them can be told from closing
  // the lot.
  for (int id : {AlertId::kNetworkError, AlertId::kNetworkErrorNoSingle, AlertId::kNetworkErrorNoHome}) {
    ASSERT_NE(alerts.addAlertLayerWithConfig(id), nullptr) << id;
  }
  sendMsg("responseSocketEntry", pf::Table{{"code", 500}});
  step(1);
  // The refusal adds no fourth dialog, because the one it would open is already there.
  EXPECT_EQ(dialogIds(), (std::vector<int>{6, 121, 122}));
  sendMsg("responseSocketEntry", pf::Table{{"code", 200}});
  // Gives the closing dialog time to leave the list before the ids are read.
  step(1);
  EXPECT_EQ(dialogIds(), (std::vector<int>{121, 122}));
}

TEST_F(ControllerEventsTest, AnErrorReportOpensADialogInDeveloperBuildsWithItsMarkupDefused) {
  // An empty message opens nothing in any build, which is why this check stands before the release
  // branch.
  sendMsg("on.debug", pf::Table{{"msg", ""}});
  EXPECT_TRUE(dialogIds().empty());
  sendMsg("on.debug", pf::Table{{"msg", "bad <b>value</b>"}});
  // Release builds swallow the report, so there is no dialog text to look at and the test ends
  // here.
  if (kIsRelease) {
    EXPECT_TRUE(dialogIds().empty());
    return;
  }
  const auto& open = screen->getAlertRootLayer()->getAlertArr();
  ASSERT_EQ(open.size(), 1u);
  auto* dialog = dynamic_cast<NormalAlertLayer*>(open[0].get());
  ASSERT_NE(dialog, nullptr);
  const std::string text = dialog->getMessageLabel()->getString().value_or("");
  // The label text is matched letter for letter, spelling included.
  EXPECT_NE(text.find("verion:"), std::string::npos);
  // The report starts on a line of its own, and its angle brackets are swapped for full-width
  // ones, so the label shows "b" as text and does not treat it as a tag.
  EXPECT_NE(text.find("\nbad 《b》value《/b》"), std::string::npos);
  // Covers the whole text, including the part the dialog puts in front of the report.
  EXPECT_EQ(text.find('<'), std::string::npos);
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

TEST_F(ControllerEventsTest, AwardsAndOffersOpenTheirDialogs) {
  const pf::Table awards = pf::Table::array({{{"itemId", 1}, {"count", 500}}});
  struct Case {
    const char* event;
    pf::Table payload;
    std::vector<int> dialogs;
  };
  // An award dialog needs both a success and a list: code 200 without data opens nothing. For
  // responseQianyiGetAward, 2009 is passed over in silence while 500 opens the failure dialog. An
  // accepted card-friend application leads to the move dialog only when enterRoom is set as well.
  const Case cases[] = {
      {"responseSignAward", {{"data", awards}}, {AlertId::kGainAward}},
      {"responseSignAward", pf::Table::object(), {}},
      {"responseGetNewbieGift", {{"code", 200}, {"data", awards}}, {AlertId::kGainAward}},
      {"responseQianyiGetAward", {{"code", 200}, {"data", awards}}, {AlertId::kGainAward}},
      {"responseQianyiGetAward", {{"code", 200}}, {}},
      {"responseQianyiGetAward", {{"code", 2009}}, {}},
      {"responseQianyiGetAward", {{"code", 500}}, {AlertId::kQianyiGetAwardFailed}},
      {"responseHongBaoRecycle", {{"code", 200}, {"awardData", awards}}, {AlertId::kGainAward}},
      {"onPublishDealApplyCardFriend", {{"data", {{"applyFriend", true}, {"enterRoom", true}}}}, {AlertId::kMoveToPrivate}},
      {"onPublishDealApplyCardFriend", {{"data", {{"applyFriend", true}}}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.event) + " " + c.payload.dump());
    sendMsg(c.event, c.payload);
    EXPECT_EQ(dialogIds(), c.dialogs);
    EXPECT_TRUE(toasts().empty());
    // Clears the screen for the next case. The step lets the dialogs finish closing, and the
    // assertion catches any that remain.
    screen->getAlertRootLayer()->popAllAlertLayer(true);
    step(1);
    ASSERT_TRUE(dialogIds().empty());
  }
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

// An open verification dialog of one applicant.
struct VerifyDialog : AlertLayerBase, ApplicationVerifier {
  // The id makes this stand-alone dialog count as a verification dialog, and the uid tells which
  // applicant it belongs to.
  explicit VerifyDialog(std::int64_t uid) : uid(uid) { setId(AlertId::kVerifyApplication); }
  std::optional<std::int64_t> getApplyUid() const override { return uid; }
  // Records the text, so a test can tell an updated dialog from an untouched one.
  void updataeMessage(const std::string& text) override { message = text; }
  std::int64_t uid;
  std::string message;
};

TEST_F(ControllerEventsTest, ACardFriendApplicationOpensOneVerificationPerApplicant) {
  gMgr().getTodayManager();
  // The key is the applicant's uid as text. With the mark set for today, applications from 88 are
  // dropped.
  setTodayValue("88", true);
  auto open = std::make_shared<VerifyDialog>(77);
  screen->getAlertRootLayer()->pushAlertLayer(open);
  const auto apply = [](std::int64_t uid, const char* content) {
    sendMsg("onPublishApplyCardFriend", pf::Table{{"data", {{"fromuid", uid}, {"content", content}}}});
  };
  // The same applicant again: the open dialog takes the new text and no second one appears.
  apply(77, "再加一次");
  EXPECT_EQ(dialogIds(), std::vector<int>{AlertId::kVerifyApplication});
  EXPECT_EQ(open->message, "再加一次");
  apply(88, "今天拒绝过");
  EXPECT_EQ(dialogIds(), std::vector<int>{AlertId::kVerifyApplication});
  apply(99, "新的申请");
  // A new uid gets a dialog of its own, and the check below shows that the first dialog keeps its
  // text.
  EXPECT_EQ(dialogIds(), (std::vector<int>{AlertId::kVerifyApplication, AlertId::kVerifyApplication}));
  EXPECT_EQ(open->message, "再加一次");
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

// Builds an order in a given state. The error text is empty unless a test passes one, which is
// what the submit failure test depends on.
OrderDataPtr orderWith(int status, const std::string& errorMsg = "") {
  auto order = std::make_shared<OrderData>(std::make_shared<GoodsData>(1, 10), errorMsg);
  order->setStatus(status);
  return order;
}

// The order travels as an object beside an empty table. The handler therefore works on the very
// order the test holds, and changes on either side are seen by the other.
void sendOrder(const OrderDataPtr& order) { sendMsg("kDidUpdateOrderResult", BusPayload(pf::Table::object(), order)); }

TEST_F(ControllerEventsTest, AnOrderResultShowsItsDialogOrToastByStatus) {
  struct Case {
    int status;
    std::vector<int> dialogs;
    std::vector<std::string> toasts;
  };
  // Both failure states share one dialog, and a submitted order gets only a toast. The last status
  // shows neither, yet the loop expects it to take the loading indicator down like the others.
  const Case cases[] = {
      {OrderStatus::kPaySucceeded, {AlertId::kReferencBillingBuySuccess}, {}},
      {OrderStatus::kPayFailed, {AlertId::kPayFailed}, {}},
      {OrderStatus::kSubmitOrderFailed, {AlertId::kPayFailed}, {}},
      {OrderStatus::kSubmitOrderSucceeded, {}, {"订单已提交成功，正在处理支付结果！"}},
      {OrderStatus::kCallPaySucceeded, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    screen->getLoadingRootLayer()->showNetworkLoading("加载中", 0);
    sendOrder(orderWith(c.status));
    EXPECT_EQ(screen->getLoadingRootLayer()->getLoadingLayer(), nullptr);
    EXPECT_EQ(dialogIds(), c.dialogs);
    EXPECT_EQ(toasts(), c.toasts);
    screen->getAlertRootLayer()->popAllAlertLayer(true);
    // Long enough for the toast of this case to run out, so it is not counted in the next one.
    step(6);
  }
}

TEST_F(ControllerEventsTest, ASubmitFailureWithoutTextReadsAsANetworkError) {
  const OrderDataPtr order = orderWith(OrderStatus::kSubmitOrderFailed);
  sendOrder(order);
  // The handler writes the fallback text into the order itself, and only when the text is empty,
  // as the second order shows.
  EXPECT_EQ(order->getErrorMsg(), "网络错误");
  const OrderDataPtr explained = orderWith(OrderStatus::kSubmitOrderFailed, "余额不足");
  sendOrder(explained);
  EXPECT_EQ(explained->getErrorMsg(), "余额不足");
}

TEST_F(ControllerEventsTest, AnUnknownResultIsToldAfterASecondUnlessItBecameKnown) {
  const OrderDataPtr settled = orderWith(OrderStatus::kSubmitOrderUnkown);
  sendOrder(settled);
  step(0.5f);
  // Changes the order while the delayed check is pending. The status is read again when the second
  // is up, so at 1.1 seconds there is nothing left to report.
  settled->setStatus(OrderStatus::kPaySucceeded);
  step(0.6f);
  EXPECT_TRUE(toasts().empty());

  sendOrder(orderWith(OrderStatus::kSubmitOrderUnkown));
  // Just short of the second; the next step brings the total to 1.1 and the toast appears.
  step(0.9f);
  EXPECT_TRUE(toasts().empty());
  step(0.2f);
  EXPECT_EQ(toasts(), std::vector<std::string>{"支付结果未知！如果已支付，但是道具未到账，请联系客服"});
}

TEST_F(ControllerEventsTest, PurchasesInvitationsAndPicturesOpenTheirDialogs) {
  struct Case {
    const char* event;
    pf::Table payload;
    std::vector<int> dialogs;
  };
  const auto& catalogue = gMgr().getGoodsManager()->getGoodsDataDict();
  // Guards the next line, since begin() of an empty catalogue must not be dereferenced.
  ASSERT_FALSE(catalogue.empty());
  // Takes an id from the loaded catalogue, so the success case names goods that exist whatever the
  // configuration holds.
  const int bought = catalogue.begin()->first;
  // A purchase answer without a code counts as failed, like code 500. The picture dialog is
  // recognised by the id -1.
  const Case cases[] = {
      {"responseBuyGoods", {{"code", 200}, {"goodsId", bought}}, {AlertId::kDiamondBuySuccess}},
      {"responseBuyGoods", {{"code", 500}, {"goodsId", 1}}, {AlertId::kBuyFailed}},
      {"responseBuyGoods", pf::Table::object(), {AlertId::kBuyFailed}},
      {"onPublishPrivateInviteRoom", {{"data", {{"fromuid", 5}, {"roomId", 4021}}}}, {AlertId::kPrivateInvite}},
      {"e_middle_image_picker_result", {{"filePath", "/tmp/head.jpg"}, {"info", 1}}, {-1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.event) + " " + c.payload.dump());
    sendMsg(c.event, c.payload);
    EXPECT_EQ(dialogIds(), c.dialogs);
    EXPECT_TRUE(toasts().empty());
    screen->getAlertRootLayer()->popAllAlertLayer(true);
    step(1);
  }
}

TEST_F(ControllerEventsTest, TheVipEffectStandsAboveTheDialogsOfTheScreenUpASecondLater) {
  // Puts an ordinary dialog on the screen first, so the effect has something to stand above.
  screen->getAlertRootLayer()->addAlertLayerWithConfig(AlertId::kSaveProfile);
  sendMsg("didResponseVipAddLevel", pf::Table{{"addlevel", 2}});
  // At 0.9 seconds only the first dialog is open; the effect arrives between this step and the
  // next, which ends at 1.1.
  step(0.9f);
  EXPECT_EQ(screen->getAlertRootLayer()->getAlertArr().size(), 1u);
  step(0.2f);
  const auto& open = screen->getAlertRootLayer()->getAlertArr();
  ASSERT_EQ(open.size(), 2u);
  // The last entry is the newest one, and the cast gives null if it is any other kind of dialog.
  auto effect = std::dynamic_pointer_cast<VipUpLevelEffectLayer>(open.back());
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->getTarget(), screen);
  EXPECT_EQ(effect->getLocalZOrder(), 1000);
}

TEST_F(ControllerEventsTest, ATitlePushPutsOnTheFirstTitleOnlyWhenNoneIsWorn) {
  struct Case {
    int worn;
    pf::Table titles;
    int after;
  };
  // A worn title of 0 means none. Then the first title of the push is put on, or 101 when the list
  // is empty or null. A worn 102 stays, whatever the push offers.
  const Case cases[] = {
      {0, pf::Table::array({103, 104}), 103},
      {0, pf::Table::array(), 101},
      {0, pf::Table(), 101},
      {102, pf::Table::array({103}), 102},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.titles.dump());
    // The saved title outlives a case. Without the erase, the last case would read the 101 stored
    // by the one before it and not the expected 0.
    VKData().erase(kTitleId);
    auto user = std::make_shared<UserData>(pf::Table{{"uid", 78}, {"newtitle", c.worn}});
    gMgr().getUserManager()->setUserData(user);
    sendMsg("onPublishTitle", pf::Table{{"data", {{"title", c.titles}}}});
    EXPECT_EQ(user->getNewtitle(), c.after);
    // The title is saved only when the push changed it: 103 in the first case, and nothing in the
    // last, where the default 0 comes back.
    EXPECT_EQ(VKData().value(kTitleId, 0), c.worn == 0 ? c.after : 0);
  }
}

}  // namespace
}  // namespace mj
