/*
 * Follows one login from the server's push to the player's claim: a notice, marquee texts and two
 * mails come from a scripted loopback server and are looked for in the dialog, the scrolling
 * strip, the mail point and the inbox. The script is filled before the login, so the first system
 * information already has everything. watchUntil drives the frames and on the way gathers the
 * strip's texts in seen and, while closeDialogs is set, closes what opens; the test therefore has
 * to switch that flag at the right moments.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/CustomConfig.h"
#include "services/models/customized/CustomizedManager.h"
#include "services/models/customized/CustomizedSignData.h"
#include "services/models/guide/GuideManager.h"
#include "services/models/marquee/MarqueeManager.h"
#include "services/models/message/MessageManager.h"
#include "services/models/notice/NoticeManager.h"
#include "support/hall/LoopbackMessages.h"
#include "support/QuietStartModels.h"
#include "support/Screenshot.h"
#include "ui/controllers/HomeController.h"
#include "ui/controllers/LoginScreenFixture.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/MarqueeBox.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/SceneRootLayer.h"
#include "ui/views/home/HomeMenuNode.h"
#include "ui/views/message/MessageAlertLayer.h"
#include "ui/views/message/MessageCell.h"
#include "ui/views/public/RedPointNode.h"

namespace mj {
namespace {

constexpr std::int64_t kSent = 1600000000;
// Carries colour markup of its own, so the test looks for it on the strip in the form toRunMarkup
// gives it, not as written here.
const char* const kServerText = "今晚八点<div fontcolor=#ffde00>牌友赛</div>开赛！";

// A new player logs in against the loopback server, whose system information brings marquee
// texts, a notice and mail counts; the home screen shows them and the inbox claims a mail.
class HomeMessagesTest : public fixture::LoginScreenFixture {
 protected:
  void SetUp() override {
    LoginScreenFixture::SetUp();
    // The first-marquee state belongs to the class and outlives a scene, so it is reset here and
    // again in TearDown to keep tests from affecting each other.
    SceneRootLayer::resetFirstMarquee();
    testsupport::keepSignState();
    auto customized = gMgr().getCustomizedManager();
    customized->setDidGetQianyi(true);
    customized->setCustomizedSignData(
        CustomizedSignData::create({{"resVer", CustomizedManager::getResVer()}, {"enableAward", false}}));
    gMgr().getGuideManager()->setMainlineGuideFinish();
    script = std::make_unique<testsupport::LoopbackMessages>(*server);
    // The two mails differ in one point that the test builds on: the first is plain text, the
    // second has 5000 of item 101 attached and stays unread until it is claimed.
    script->addMail(kNewUid, {.id = 1, .timestamp = kSent - 3600, .title = "欢迎", .message = "欢迎来到牌桌！"});
    script->addMail(kNewUid, {.id = 2, .timestamp = kSent - 600, .title = "补偿", .message = "维护补偿，请查收。",
                              .items = pf::Table::array({{{"id", 101}, {"count", 5000}}})});
    script->setMarquee({kServerText});
    // The notice's content is sent as a string, so the page's paragraphs are built as a table and
    // dumped to JSON text.
    const pf::Table page = pf::Table::array({{{"text", "系统公告"}, {"size", 30}, {"align", "居中"}},
                                              {{"text", "今晚八点起服务器维护一小时。"}}});
    script->setNotice({{"id", 7}, {"model", 1}, {"content", page.dump()}});
  }
  void TearDown() override {
    // The script was built on the server, so it goes before the base class takes its own parts
    // down.
    script.reset();
    SceneRootLayer::resetFirstMarquee();
    LoginScreenFixture::TearDown();
  }
  // Null while another screen runs, which watchUntil relies on as it polls from the login screen
  // onwards.
  static HomeController* home() {
    auto* scene = running<HomeScene>();
    return scene ? dynamic_cast<HomeController*>(scene->getController().get()) : nullptr;
  }
  // Needs the home screen with its marquee box in place; watchUntil checks both before it reads
  // the strip.
  static MarqueeBox& strip() { return *home()->getSceneRootLayer()->getMarqueeBox(); }
  // The texts on the strip now.
  static std::vector<std::string> stripTexts() {
    std::vector<std::string> texts;
    for (const auto& child : strip().getContentNode()->getChildren()) {
      if (auto* label = dynamic_cast<RichLabel*>(child.get()); label && label->getString()) texts.push_back(*label->getString());
    }
    return texts;
  }
  // Frames until the condition holds, noting every text the strip took on the way.
  bool watchUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    // The condition is tested before each frame and once more at the end, so one met by the last
    // frame still counts. At 1/64 s a frame, the default 3000 frames are about 47 seconds of play.
    for (int i = 0; i < maxFrames && !done(); ++i) {
      if (closeDialogs && home()) home()->getAlertRootLayer()->popAllAlertLayer(true);
      frame(1.0f / 64);
      if (home() && home()->getSceneRootLayer()->getMarqueeBox()) {
        // Texts scroll off again, so they are gathered frame by frame; a look at the end would
        // miss those already gone.
        for (const std::string& text : stripTexts()) seen.insert(text);
      }
    }
    return done();
  }
  static const std::shared_ptr<RedPointNode>& mailPoint() { return home()->getHomeMenu()->getMessageRedPoint(); }

  std::unique_ptr<testsupport::LoopbackMessages> script;
  std::set<std::string> seen;
  bool closeDialogs = false;  // the start-up chain's later dialogs are closed as they come
};

TEST_F(HomeMessagesTest, TheSystemInformationFillsTheStripTheNoticeAndTheMailPointAndTheInboxClaims) {
  enterLogin();
  // The connection is part of the condition because the push on the next line dereferences it.
  ASSERT_TRUE(watchUntil([&] { return home() && login().getIsLogin() && server->connectionOf(kNewUid); }));
  server->pushTo(*server->connectionOf(kNewUid), "on_user_system_info", script->systemInfoFields(kNewUid));

  auto alerts = home()->getAlertRootLayer();
  ASSERT_TRUE(watchUntil([&] { return alerts->getAlertLayerWithId(AlertId::kNotice) != nullptr; }))
      << "the start-up chain opens the notice";
  EXPECT_EQ(gMgr().getMessageManager()->getSysNum(), 2);
  ASSERT_TRUE(mailPoint()->isVisible());
  EXPECT_EQ(mailPoint()->getLabel()->getString(), "2");
  // Set after the notice has been seen; from here on it is closed along with the dialogs that
  // follow it.
  closeDialogs = true;
  // The default text and the server's both scroll.
  ASSERT_TRUE(watchUntil([&] {
    return seen.count(MarqueeManager::toRunMarkup(kServerText)) > 0 && seen.count(MarqueeManager::toRunMarkup(kDefaultMarquee)) > 0;
  }, 8000));

  // Another seat's big result, its nickname chosen by that player.
  MarqueeManager::SettleRow seat;
  // The nickname contains a tag like the strip's own markup. It must come out as plain letters,
  // with full-width brackets, and not be read as a tag.
  seat.nickname = "邻<div>座";
  seat.winCount = 6;
  gMgr().getMarqueeManager()->addMarqueeWithSettleData("", {std::nullopt, seat});
  const std::string escaped = "邻＜div＞座";  // escaped, and its letters as typed
  auto nicknameInView = [&] {
    for (const auto& child : strip().getContentNode()->getChildren()) {
      auto* label = dynamic_cast<RichLabel*>(child.get());
      if (!label || !label->getString() || label->getString()->find(escaped) == std::string::npos) continue;
      // The content node scrolls and the label sits inside it, so the label's left edge on the
      // strip is the sum of both positions. It counts as in view with 20 units free at either end:
      // on a strip 600 wide, a label of 200 qualifies from 20 to 380.
      const float left = strip().getContentNode()->getPositionX() + label->getPositionX();
      return left >= 20 && left + label->getSize().width <= strip().getScrollWidth() - 20;
    }
    return false;
  };
  ASSERT_TRUE(watchUntil([&] { return nicknameInView() && !alerts->isExistsAlert(); }, 4000));
  // Must be switched off before the inbox is pushed, or the next watchUntil would close the inbox
  // itself.
  closeDialogs = false;
  testsupport::screenshot("home_marquee_escaped_nickname_mail_point");

  auto inbox = MessageAlertLayer::create();
  inbox->setTarget(std::dynamic_pointer_cast<ViewTarget>(running<HomeScene>()->getController()));
  alerts->pushAlertLayer(inbox);
  inbox->show();
  ASSERT_TRUE(watchUntil([&] { return inbox->getTableView()->getNumberOfCells() == 2; }));
  // Of the two unread mails, listing settles the plain one and leaves the one with the attachment,
  // so 2 becomes 1 and the point stays until the claim.
  EXPECT_EQ(gMgr().getMessageManager()->getUnreadNum(), 1) << "listing leaves the unclaimed attachment";
  MessageCell* claimable = nullptr;
  // The row is found by its mail's id, so the test does not depend on the order in which the inbox
  // sorts its mails.
  for (const auto& cell : inbox->getTableView()->getCellsInUse()) {
    auto* row = dynamic_cast<MessageCell*>(cell.get());
    if (row && row->getData() && row->getData()->getId() == 2) claimable = row;
  }
  ASSERT_NE(claimable, nullptr);
  home()->messageAlertDidClickedAward(*inbox, *claimable);
  ASSERT_TRUE(watchUntil([&] { return !mailPoint()->isVisible(); })) << "the point goes with the claim";
  // Index 1 is the second mail added, the one with id 2. The claim is checked on the server's side
  // too, not just by the vanished point.
  EXPECT_TRUE(script->mailsOf(kNewUid)[1].done);
}

}  // namespace
}  // namespace mj
