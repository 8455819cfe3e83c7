/*
 * Drives the handlers behind the password, feedback and avatar dialogs on running screens.
 * Password requests end in a recording user manager, while feedback travels over HTTP to a
 * loopback login server that holds its answer until a test gives it. The fixture attaches its own
 * password and feedback components to the store screen, and the tests call them with a dialog that
 * an opener has put on the stack. Server and client advance only when they are polled and stepped,
 * so each wait is a loop that does both.
 */
#include <gtest/gtest.h>

#include "services/configs/fromExcel/AlertConfig.h"
#include "services/configs/fromExcel/ToastConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/controllers/components/ChangePasswordAlertProtocal.h"
#include "ui/controllers/components/FeedbackAlertProtocal.h"
#include "ui/controllers/components/UploadHeadProtocal.h"
#include "services/models/sensitive/SensitiveWordManager.h"
#include "services/models/user/UserManager.h"
#include "ui/scenes/SceneFixture.h"
#include "ui/views/system/FeedbackAlertLayer.h"
#include "ui/views/system/SystemAlertOpeners.h"
#include "ui/views/user/AccountAlertOpeners.h"
#include "ui/views/user/ChangePasswordLayer.h"
#include "ui/views/user/OriginalPasswordLayer.h"
#include "ui/views/user/UploadHeadLayer.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/NetworkManager.h"
#include "services/utils/VKData.h"
#include "services/network/BuildConfig.h"
#include "services/network/HttpClient.h"
#include "support/hall/LoopbackGameServer.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

// Records the password requests instead of sending them: the request itself is the user manager's.
struct RecordingUsers : UserManager {
  // Each entry holds the uid, the new password and the old one, in the order of the calls.
  std::vector<std::tuple<std::int64_t, std::optional<std::string>, std::string>> passwords;
  SendResult requestSetPassword(std::int64_t uid, const std::optional<std::string>& newPassword,
                                const std::string& oldPassword) override {
    passwords.emplace_back(uid, newPassword, oldPassword);
    // Reports the request as sent although no answer will follow, which is why the dialogs stay
    // open in the password test.
    return {true, ""};
  }
};

// Holds the components under test and the services they reach. The login server is started by the
// tests that need it; the others run without one.
class AccountAlertProtocalTest : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    testsupport::useSourceResources();
    AlertConfig().reload();
    ToastConfig().reload();
    // The manager in place is cleared before the factory is registered, so that the next request
    // for it builds the recording one. The unchecked cast below relies on that.
    gMgr().clearManager(kUserManagerPath);
    gMgr().registerFactory<RecordingUsers, UserManager>(kUserManagerPath);
    users_ = std::static_pointer_cast<RecordingUsers>(gMgr().getUserManager());
    // One listed word is enough: the first feedback case contains it and the others do not.
    gMgr().getSensitiveWordManager()->setWordList({"坏话"});
    // The stored account. A first password is sent with this uid and with the stored password as
    // the old one.
    VKData()[kUid] = 1001;
    VKData()[kPassword] = "reg-pass1";
    enter("StoreScene");
    settle();
    // Attached after the store screen is entered, because controller() gives the controller of the
    // screen that is running.
    passwords_.setController(controller());
    feedback_.setController(controller());
  }
  void TearDown() override {
    // The client is reset before the server, as a held request may still be waiting for its
    // answer. Build configuration and network state outlive a test, so they are put back for the
    // next one.
    HttpClient::reset();
    server_.reset();
    resetBuildConfig();
    NetworkManager::reset();
    SceneFixture::TearDown();
  }
  ControllerBase& controller() { return *app_->getController(); }
  AlertRootLayer& alerts() { return *controller().getAlertRootLayer(); }
  // The dialog its opener opened, as its own class.
  template <class Dialog>
  static std::shared_ptr<Dialog> as(const AlertLayerBasePtr& opened) {
    // A dialog of the wrong class fails the test here and comes back as null, so callers still
    // assert before they use it.
    auto dialog = std::dynamic_pointer_cast<Dialog>(opened);
    EXPECT_NE(dialog, nullptr);
    return dialog;
  }
  std::shared_ptr<FeedbackAlertLayer> feedbackDialog() {
    return as<FeedbackAlertLayer>(SystemAlertOpeners(alerts()).showFeedbackAlert());
  }
  void clearToasts() { controller().getToastRootLayer()->getStackNode()->removeAllChildren(); }
  bool isOpen(const AlertLayerBasePtr& alert) {
    const auto& open = controller().getAlertRootLayer()->getAlertArr();
    // Looks for this very dialog by pointer; another one of the same kind does not count.
    return std::find(open.begin(), open.end(), alert) != open.end();
  }

  // A loopback login server for the feedback message.
  void startLoginServer() {
    BuildConfig& config = buildConfig();
    // The server gets the client's own salt, so both ends work with the same one.
    server_ = std::make_unique<testsupport::LoopbackGameServer>(std::vector<std::string>{"127.0.0.1"}, config.SignSalt);
    config.LoginHttpIp1 = config.LoginHttpIp = "127.0.0.1";
    // Emptied so that the loopback address is the one left to post to.
    config.LoginHttpIp2.clear();
    // The port is known only once the server exists, so this follows its creation.
    config.LoginHttpPort = server_->httpPort();
  }
  std::vector<pf::Table> feedbackReceived() {
    // Ends at the first message or after 200 turns, which is 2 seconds of client time. If nothing
    // arrives, the returned list is empty.
    for (int i = 0; i < 200 && server_->receivedNamed("msg_submit_feedback").empty(); ++i) {
      server_->poll(1);
      step(0.01f);
    }
    std::vector<pf::Table> records;
    for (const auto& r : server_->receivedNamed("msg_submit_feedback")) records.push_back(r.record);
    return records;
  }

  std::unique_ptr<testsupport::LoopbackGameServer> server_;
  std::shared_ptr<RecordingUsers> users_;
  ChangePasswordAlertProtocal passwords_;
  FeedbackAlertProtocal feedback_;
};

// The two dialogs differ in where the old password comes from: the first password takes the stored
// one, the change takes what the player typed.
TEST_F(AccountAlertProtocalTest, AFirstPasswordReplacesTheStoredOne) {
  auto set = as<OriginalPasswordLayer>(AccountAlertOpeners(alerts()).showOriginalPassword());
  ASSERT_NE(set, nullptr);
  passwords_.confirmOriginalPasswordClicked(*set, "mine_123");
  auto change = as<ChangePasswordLayer>(AccountAlertOpeners(alerts()).showChangePassword());
  ASSERT_NE(change, nullptr);
  passwords_.changePasswordConfirmClicked(*change, "typed_old", "mine_456");
  using Sent = std::tuple<std::int64_t, std::optional<std::string>, std::string>;
  EXPECT_EQ(users_->passwords, (std::vector<Sent>{{1001, "mine_123", "reg-pass1"}, {1001, "mine_456", "typed_old"}}));
  // Both wait for the answer open.
  EXPECT_TRUE(isOpen(set));
  EXPECT_TRUE(isOpen(change));
  passwords_.cancelOriginalPasswordClicked(*set);
  step(0.2f);
  EXPECT_FALSE(isOpen(set));
}

// The sensitive-word check comes before the network check; a message that leaves waits open for
// the server's answer.
TEST_F(AccountAlertProtocalTest, FeedbackIsSentOnlyCleanAndOnline) {
  startLoginServer();
  // Held back, the answer cannot cause a toast or close the dialog while the cases are checked.
  server_->setMode("msg_submit_feedback", testsupport::LoopbackGameServer::Mode::Hold);
  struct Case {
    const char* text;
    int net;
    const char* toast;  // nullptr: none yet
  };
  // The first text is sensitive and the network is down as well; the toast about the word shows
  // which check comes first. The second fails at the network alone, and the third passes both.
  const std::vector<Case> cases = {
      {"你们说坏话", kNetworkStatusNotReachable, FeedbackAlertProtocal::kSensitiveWordText},
      {"牌太难摸", kNetworkStatusNotReachable, "网络不可用，请检查网络后重试"},
      {"牌太难摸", kNetworkStatusReachableViaWWAN, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + std::to_string(c.net));
    NetworkManager::getInstance().setNetStatus(c.net);
    // Toasts of the earlier cases may still be on screen, so the last case compares numbers
    // instead of expecting none.
    const std::size_t toastsBefore = testsupport::toastTexts(controller()).size();
    auto alert = feedbackDialog();
    ASSERT_NE(alert, nullptr);
    feedback_.feedbackAlertDidClickedSend(*alert, c.text);
    step(0.2f);
    const auto toasts = testsupport::toastTexts(controller());
    if (c.toast) {
      ASSERT_FALSE(toasts.empty());
      EXPECT_EQ(toasts.back(), c.toast);
    } else {
      EXPECT_EQ(toasts.size(), toastsBefore) << "no thanks before the answer";
    }
    EXPECT_TRUE(isOpen(alert));
    // Clears the stack for the next case. After the last one it also removes the dialog whose
    // answer is still held, which the late answer below depends on.
    controller().getAlertRootLayer()->popAllAlertLayer(true);
    step(0.2f);
  }
  const auto sent = feedbackReceived();
  // Of the three attempts one may reach the server, the last.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["uid"], 1001);
  EXPECT_EQ(sent[0]["content"], "牌太难摸");
  EXPECT_EQ(sent[0]["version"], gAppMiddleMgr().getVersion());
  // A late answer for a dialog that is gone tells nothing.
  clearToasts();
  server_->answerHttp(server_->receivedNamed("msg_submit_feedback").back(), {{"code", 200}});
  // There is nothing to wait for when nothing should happen, so the answer gets a fixed 50 turns,
  // half a second of client time.
  for (int i = 0; i < 50; ++i) {
    server_->poll(1);
    step(0.01f);
  }
  EXPECT_TRUE(testsupport::toastTexts(controller()).empty());
}

// Only an answer of 200 thanks the player and closes; any other answer, or none, keeps the dialog
// open for another try.
TEST_F(AccountAlertProtocalTest, FeedbackClosesOnlyWhenTheServerTookIt) {
  startLoginServer();
  NetworkManager::getInstance().setNetStatus(kNetworkStatusReachableViaWWAN);
  struct Case {
    int code;
    int httpStatus;
    const char* toast;
    bool closes;
  };
  // The code in the answer and the HTTP status must both be 200: 500/200 fails by its code, and
  // 200/502 fails although its body reports success.
  for (const Case& c : {Case{200, 200, "反馈已提交，感谢您的支持", true}, Case{500, 200, FeedbackAlertProtocal::kSendFailedText, false},
                        Case{200, 502, FeedbackAlertProtocal::kSendFailedText, false}}) {
    SCOPED_TRACE(std::to_string(c.code) + "/" + std::to_string(c.httpStatus));
    server_->setMode("msg_submit_feedback", testsupport::LoopbackGameServer::Mode::Hold);
    // The server keeps the messages of earlier cases, so the wait is for one more than before:
    // from 0 to 1, then 1 to 2, then 2 to 3.
    const std::size_t heard = server_->receivedNamed("msg_submit_feedback").size();
    auto alert = feedbackDialog();
    ASSERT_NE(alert, nullptr);
    feedback_.feedbackAlertDidClickedSend(*alert, "牌太难摸");
    for (int i = 0; i < 200 && server_->receivedNamed("msg_submit_feedback").size() == heard; ++i) {
      server_->poll(1);
      step(0.01f);
    }
    ASSERT_EQ(server_->receivedNamed("msg_submit_feedback").size(), heard + 1);
    EXPECT_TRUE(isOpen(alert)) << "waits for the answer";
    // With the old toasts gone, the loop below ends at the toast that this answer brings.
    clearToasts();
    server_->answerHttp(server_->receivedNamed("msg_submit_feedback").back(), {{"code", c.code}}, c.httpStatus);
    for (int i = 0; i < 200 && testsupport::toastTexts(controller()).empty(); ++i) {
      server_->poll(1);
      step(0.01f);
    }
    step(0.2f);
    ASSERT_FALSE(testsupport::toastTexts(controller()).empty());
    EXPECT_EQ(testsupport::toastTexts(controller()).back(), c.toast);
    EXPECT_EQ(isOpen(alert), !c.closes);
    // The two failing cases leave their dialog open, so it is removed before the next one.
    controller().getAlertRootLayer()->popAllAlertLayer(true);
    step(0.2f);
  }
}

// With no address the message cannot leave, so the failure has to be told without any answer and
// the text stays with the player.
TEST_F(AccountAlertProtocalTest, FeedbackThatCannotBeSentKeepsTheDialog) {
  buildConfig().LoginHttpIp.clear();  // no login server to post to
  NetworkManager::getInstance().setNetStatus(kNetworkStatusReachableViaWWAN);
  auto alert = feedbackDialog();
  ASSERT_NE(alert, nullptr);
  feedback_.feedbackAlertDidClickedSend(*alert, "牌太难摸");
  step(0.2f);
  EXPECT_EQ(testsupport::toastTexts(controller()).back(), FeedbackAlertProtocal::kSendFailedText);
  EXPECT_TRUE(isOpen(alert));
}

// The home screen answers the avatar editor through its component, every other screen by itself:
// the editor moves the screen one width to the left, and its closing brings it back. Feedback is
// answered on the home and authorization screens.
TEST_F(AccountAlertProtocalTest, TheAccountComponentsSitOnTheirScreens) {
  struct Case {
    const char* scene;
    bool upload, feedback;
  };
  for (const Case& c : {Case{"HomeScene", true, true}, Case{"StoreScene", false, false},
                        Case{"AuthorizeScene", false, true}}) {
    SCOPED_TRACE(c.scene);
    enter(c.scene);
    settle();
    // Presence is compared in both directions, so a component on a screen that should not have it
    // fails as well.
    EXPECT_EQ(controller().findComponent<UploadHeadProtocal>() != nullptr, c.upload);
    EXPECT_EQ(controller().findComponent<FeedbackAlertProtocal>() != nullptr, c.feedback);
    auto editor = as<UploadHeadLayer>(AccountAlertOpeners(alerts()).showUploadHead("", 1));
    ASSERT_NE(editor, nullptr);
    // Read right after opening, with no frame between, so the move has to be immediate; the same
    // holds for the way back after close().
    EXPECT_EQ(controller().getPosition(), pf::Vec2(-1138, 0));
    editor->close();
    EXPECT_FALSE(isOpen(editor));
    EXPECT_EQ(controller().getPosition(), pf::Vec2(0, 0));
  }
}

}  // namespace
}  // namespace mj
