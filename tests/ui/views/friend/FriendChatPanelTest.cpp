/*
 * Drives the friend chat window on a logged-in client, so that a typed or pushed message passes
 * through the friend manager's stored records before the panel shows it. SetUp scripts the account
 * and both friendships, logs in, waits for the friends, enters the home scene and only then builds
 * the panel for Amy. The tests type, tap, let the script speak or raise a message, then read Amy's
 * records, the toasts and the panel's nodes. Server answers and timers move on only while frames
 * run, so the waits between action and check are part of each test.
 */
#include "ui/views/friend/FriendChatPanel.h"
#include "ui/controllers/ControllerContext.h"

#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/models/friend/FriendManager.h"
#include "services/network/ProtoConfig.h"
#include "support/DrawnScreen.h"
#include "support/hall/LoopbackFriends.h"
#include "support/Tap.h"
#include "services/models/speech/SpeechManager.h"
#include "services/utils/MsgManager.h"
#include <filesystem>
#include <fstream>
#include "ui/controllers/LoginScreenFixture.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/uikit/AlertRootLayer.h"

namespace mj {
namespace {

// The chat panel on the home screen of a logged-in client, against the loopback game server's
// friends script: Amy is a friend, Bob another one.
class FriendChatPanelTest : public fixture::LoginScreenFixture {
 protected:
  static constexpr int kOwn = static_cast<int>(kNewUid);
  static constexpr int kAmy = 1000031;
  static constexpr int kBob = 1000032;

  void SetUp() override {
    LoginScreenFixture::SetUp();
    services->login = true;
    // Set before the login below. Its uid has to be kOwn, since the friendships are scripted for
    // that uid and the pushes are addressed to it.
    server->setAnswer(REQUEST_USER_SELF_INFO, {{"code", 200}, {"uid", kOwn}, {"lv", 5}, {"gold", 100},
                                               {"nickname", "自己"}, {"gameId", 0}, {"roomId", 0}});
    script = std::make_unique<testsupport::LoopbackFriends>(*server);
    script->addPlayer({{"uid", kAmy}, {"nickname", "阿美"}});
    script->addPlayer({{"uid", kBob}, {"nickname", "阿博"}});
    script->befriend(kOwn, kAmy);
    script->befriend(kOwn, kBob);
    ASSERT_TRUE(login().quickLoginRegister().ok);
    // A successful login does not yet mean that the friends are known, so frames run until both
    // are. The panel is given Amy's record further down and needs it to exist by then.
    ASSERT_TRUE(framesUntil([] { return friends().isFriend(kAmy) && friends().isFriend(kBob); }));
    ASSERT_TRUE(app_->enterScene("HomeScene", std::nullopt, "", 0));
    frames(0.5);
    panel = FriendChatPanel::create();
    panel->setData(friends().getFriendDataByUid(kAmy));
    pf::Director::getInstance().getRunningScene()->addChild(panel, 100);
    // The list gets the address of the stored conversation, not a copy, so records added later are
    // seen through the same table. The send test compares this address with the list's data
    // source.
    panel->loadMessage(&amy(), false, false);
    frames(0.1);
  }
  void TearDown() override {
    // The script was built on the fixture's server, so it is released before the base class tears
    // down.
    panel.reset();
    script.reset();
    LoginScreenFixture::TearDown();
  }
  static FriendManager& friends() { return *gMgr().getFriendManager(); }
  // A reference into the manager's own store: the tests count records through it, and the resend
  // test also marks one as failed in place.
  static pf::Table& amy() { return friends().getFriendMessageRecordByUid(kAmy); }
  static ControllerBase& screen() { return *currentController(); }
  // A record without a "content" field yields an empty string rather than being skipped, so the
  // result has as many entries as the conversation has records.
  std::vector<std::string> contents() const {
    std::vector<std::string> out;
    for (const pf::Table& record : amy()) out.push_back(record.value("content", ""));
    return out;
  }
  void type(const std::string& text) { panel->getInput()->setText(text); }
  // Taps the middle of the button, half its width and half its height, so sending goes through the
  // touch handling instead of a direct call to the handler.
  void send() { tapAt(*panel->getSendButton(), pf::Vec2(panel->getSendButton()->getContentSize().width / 2,
                                                           panel->getSendButton()->getContentSize().height / 2)); }
  static void tapAt(const pf::Node& node, const pf::Vec2& inside) { testsupport::tapAt(node, inside); }

  std::unique_ptr<testsupport::LoopbackFriends> script;
  FriendChatPanelPtr panel;
};

TEST_F(FriendChatPanelTest, TheTitleNamesTheFriend) {
  EXPECT_EQ(panel->getTitleLabel()->getString(), "与 阿美 聊天");
  // With only a uid the name part is empty, so the two spaces that surround a name end up next to
  // each other in the title.
  auto nameless = std::make_shared<FriendData>(pf::Table{{"uid", 5}});
  panel->setData(nameless);
  EXPECT_EQ(panel->getTitleLabel()->getString(), "与  聊天");
}

TEST_F(FriendChatPanelTest, BlankTextIsRefusedAndASecondSendWithinThreeSecondsIsTooOften) {
  type("   ");
  send();
  EXPECT_TRUE(contents().empty());
  EXPECT_EQ(testsupport::toastTexts(screen()), std::vector<std::string>{"不能发送空消息"});

  // The refused blank text does not start the three-second wait: this text is accepted right after
  // it. The leading space must survive, so the blank check may not trim what is sent.
  type(" 你好");
  send();
  EXPECT_EQ(contents(), std::vector<std::string>{" 你好"}) << "sent as typed";
  EXPECT_EQ(panel->getInput()->getText(), "");
  type("再来");
  send();
  EXPECT_EQ(contents().size(), 1u);
  EXPECT_EQ(panel->getInput()->getText(), "再来") << "a refused text stays in the input";
  EXPECT_EQ(testsupport::toastTexts(screen()).back(), "操作太频繁");

  // 3.1 s is just past the wait. Nothing is typed again, because the refused text is still in the
  // input and this tap sends it.
  frames(3.1);
  send();
  EXPECT_EQ(contents(), (std::vector<std::string>{" 你好", "再来"}));
  // Every own message shows in the list as the store holds it.
  EXPECT_EQ(panel->getMessageList()->getDataSource(), &amy());
  // The record is in the store as soon as it is sent, but its status becomes 0 only after frames
  // have run. The default of -1 keeps a record without a status from passing as 0.
  ASSERT_TRUE(framesUntil([] { return amy().back().value("sendStatus", -1) == 0; }));
}

TEST_F(FriendChatPanelTest, AFaceChosenInThePickerIsSentAsItsIdAndAFailedRecordIsResentAsANewOne) {
  panel->faceOnClicked();
  frames(0.3);
  const auto& open = screen().getAlertRootLayer()->getAlertArr();
  ASSERT_FALSE(open.empty());
  auto picker = std::dynamic_pointer_cast<FriendChatFaceLayer>(open.back());
  ASSERT_TRUE(picker);
  // The id sent is the button's index plus one, as text: index 6 gives the content "7".
  const auto& face = picker->getFaceButtons()[6];
  testsupport::tapAt(*face, pf::Vec2(face->getContentSize().width / 2, face->getContentSize().height / 2));
  frames(0.3);
  ASSERT_EQ(amy().size(), 1u);
  EXPECT_EQ(amy()[0]["msgType"], 2);
  EXPECT_EQ(amy()[0]["content"], "7");

  // The resend skips the gate: it is the list's own request, moments after the face.
  amy()[0]["sendStatus"] = 1;
  // Loads the conversation again after its only record was marked as failed, so that cell 0 is
  // there for the resend and belongs to that record.
  panel->loadMessage(&amy(), false, false);
  auto cell = std::dynamic_pointer_cast<ChatMessageCell>(panel->getMessageList()->getTableView()->cellAtIndex(0));
  ASSERT_TRUE(cell);
  // The resend appends a second record with the same content and receiver. It neither changes nor
  // removes the failed one, so the conversation grows from one record to two.
  panel->chatMessageListViewCellResendOnClicked(*panel->getMessageList(), *cell);
  ASSERT_EQ(amy().size(), 2u);
  EXPECT_EQ(amy()[0]["sendStatus"], 1) << "the failed record stays";
  EXPECT_EQ(amy()[1]["content"], "7");
  EXPECT_EQ(amy()[1]["touid"], kAmy);
}

TEST_F(FriendChatPanelTest, OnlyTheFriendsPushesReloadThePanelAndReadingClearsTheUnreadCount) {
  script->say(kBob, kOwn, "b1", 1700000000, "别理我");
  // Waits until Bob's message is in the store. Without this the zero cells below could simply mean
  // that the message had not arrived yet.
  ASSERT_TRUE(framesUntil([] { return !friends().getFriendMessageRecordByUid(kBob).empty(); }));
  frames(0.1);
  EXPECT_EQ(panel->getMessageList()->getTableView()->getNumberOfCells(), 0u) << "another friend's message";

  script->say(kAmy, kOwn, "a1", 1700000001, "在吗");
  ASSERT_TRUE(framesUntil([] { return !amy().empty(); }));
  frames(0.1);
  EXPECT_EQ(panel->getMessageList()->getTableView()->getNumberOfCells(), 1u);
  // A short conversation shows the newest message at once: it counts as read, and no tip stays.
  EXPECT_FALSE(panel->getNewMessageTip()->isVisible());
  // The panel's own friend drops to 0 unread because the message was seen at once, while Bob's
  // count stays at 1, which shows that reading is counted per friend.
  EXPECT_EQ(friends().getUnreadFriendMessageNumByUid(kAmy), 0);
  EXPECT_EQ(friends().getUnreadFriendMessageNumByUid(kBob), 1);
}

TEST_F(FriendChatPanelTest, TheRecordingIndicatorShowsOnceAndGoesAfterFourteenSecondsAtTheLatest) {
  panel->onPressedVoiceChat();
  // The pointer is kept by the test, so the indicator can still be asked for its parent after the
  // panel has dropped it.
  const auto indicator = panel->getSpeechIndicator();
  ASSERT_TRUE(indicator);
  panel->onPressedVoiceChat();
  EXPECT_EQ(panel->getSpeechIndicator(), indicator) << "one indicator at a time";
  // 13.9 s and then 0.2 s more bracket the limit: still attached just before 14 s, gone at 14.1 s.
  frames(13.9);
  EXPECT_EQ(indicator->getParent(), panel.get());
  frames(0.2);
  EXPECT_EQ(indicator->getParent(), nullptr);
  EXPECT_FALSE(panel->getSpeechIndicator());
  // Lifting the finger takes it away at once.
  panel->onPressedVoiceChat();
  panel->onPressedEndedVoiceChat();
  EXPECT_FALSE(panel->getSpeechIndicator());
}

// Each case prepares the clip file, raises the message that ends a recording and compares the
// toasts and records with the counts taken before.
TEST_F(FriendChatPanelTest, AFinishedRecordingIsSentAsAVoiceMessageUnlessItFailedOrIsTooShort) {
  const std::string clipPath = gMgr().getSpeechManager()->getRecordPath();
  struct Case {
    const char* name;
    pf::Table info;
    bool clip;
    const char* toast;  // nullptr: none
    bool sent;
  };
  // A failed result ends without a toast even though a clip and a length exist. A length of "0"
  // and a missing file both give the "too short" toast, and only the last case adds a record.
  const Case cases[] = {
      {"failed recording", {{"result", "0"}, {"time", "4"}}, true, nullptr, false},
      {"no length", {{"result", "1"}, {"time", "0"}}, true, "语音太短了", false},
      {"no clip file", {{"result", "1"}, {"time", "4"}}, false, "语音太短了", false},
      {"a clip of 4 s", {{"result", "1"}, {"time", "4"}}, true, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one clip path. Without the removal, the "no clip file" case would find the
    // clip written by the case before it.
    std::filesystem::remove(clipPath);
    if (c.clip) {
      std::filesystem::create_directories(std::filesystem::path(clipPath).parent_path());
      // Six characters of header and two more bytes make the length of 8. The temporary stream
      // closes at the end of the statement, so the clip is completely written before the message
      // is raised.
      std::ofstream(clipPath, std::ios::binary) << std::string("#!AMR\n\x01\x02", 8);
    }
    // Two cases expect the same toast text, so a new toast is recognised by the growing count and
    // not by its wording alone.
    const std::size_t toastsBefore = testsupport::toastTexts(screen()).size();
    const std::size_t before = amy().size();
    // No frames run between this message and the checks, so the panel has to act on it before
    // sendMsg returns.
    sendMsg("DidSpeechRecordFinish", pf::Table{{"info", c.info}});
    const auto toasts = testsupport::toastTexts(screen());
    EXPECT_EQ(toasts.size() > toastsBefore, c.toast != nullptr);
    if (c.toast && toasts.size() > toastsBefore) {
      EXPECT_EQ(toasts.back(), c.toast);
    }
    ASSERT_EQ(amy().size(), before + (c.sent ? 1 : 0));
    if (c.sent) {
      EXPECT_EQ(amy().back()["msgType"], 3);
      EXPECT_EQ(amy().back()["content"], std::string("#!AMR\n\x01\x02", 8));
      EXPECT_FALSE(amy().back().contains("voiceTime")) << "the panel passes no length";
    }
  }
}

// What the player types shows on the light input field: the text is dark, not the box's white.
TEST_F(FriendChatPanelTest, TypedTextIsDarkOnTheLightField) {
  type("四圈");
  const pf::Color4B ink = panel->getInput()->getFontColor();
  // 3 * 128 is 384, so the three channels must average below 128. White would give 765 and fail.
  EXPECT_LT(ink.r + ink.g + ink.b, 3 * 128) << "typed text would vanish on the field";
  EXPECT_EQ(panel->getInput()->getShownText(), "四圈");
}

TEST_F(FriendChatPanelTest, ScreenshotOfAConversation) {
  script->say(kAmy, kOwn, "a1", 1599990000, "今天打几圈？");
  ASSERT_TRUE(framesUntil([] { return !amy().empty(); }));
  // The first picture is taken before sending, while the text is still in the input; the second
  // shows it as a message.
  type("四圈，晚上八点");
  testsupport::screenshotWithAllArt("friend_chat_panel_typing");
  send();
  ASSERT_TRUE(framesUntil([] { return amy().back().value("sendStatus", -1) == 0; }));
  frames(0.2);
  // The panel alone, as the friends dialog shows it beside its list.
  for (const auto& child : pf::Director::getInstance().getRunningScene()->getChildren()) child->setVisible(child == panel);
  testsupport::screenshotWithAllArt("friend_chat_panel");
}

}  // namespace
}  // namespace mj
