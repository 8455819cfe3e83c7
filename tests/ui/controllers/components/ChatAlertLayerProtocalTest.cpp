// The table chat as the chat dialog sends it from a single-play table.
#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/configs/fromExcel/ToastConfig.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/controllers/components/ChatAlertLayerProtocal.h"
#include "table/games/gameSingle/GameSingleManager.h"
#include "services/models/user/UserManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/views/game/chat/ChatAlertLayer.h"
#include "ui/views/game/table/GameRootLayerBase.h"
#include "ui/views/game/table/TableSceneFixture.h"

namespace mj {
namespace {

// Notes each request and then passes it on to the real manager, so a test can count what was sent
// while the normal handling still runs. The bubble test depends on that second half.
struct RecordingSingle : GameSingleManager {
  std::vector<std::pair<int, pf::Table>> chats;
  std::optional<bool> requestChat(int uid, const pf::Table& chat) override {
    chats.emplace_back(uid, chat);
    return GameSingleManager::requestChat(uid, chat);
  }
};

class TableChatTest : public tabletest::TableSceneFixture {
 protected:
  void SetUp() override {
    TableSceneFixture::SetUp();
    ToastConfig().reload();
    gMgr().clearManager(kGameSingleManagerPath);
    gMgr().registerFactory<RecordingSingle, GameSingleManager>(kGameSingleManagerPath);
    // The static cast checks nothing. It holds only because the old manager was cleared and this
    // factory registered before the first getGameSingleManager() call here.
    single_ = std::static_pointer_cast<RecordingSingle>(gMgr().getGameSingleManager());
    gMgr().getUserManager()->setBean(40000);
    VKData()[kUid] = 8801;
    ASSERT_EQ(single_->enterRoomWithId(102, 1023, false), 0);
    enter("GameSingleScene");
    settle();
  }
  // The uid and the chat switch are shared values that outlive the fixture, so both are put back.
  // Otherwise the test that switches chat off would leave it off for the next one.
  void TearDown() override {
    VKData().erase(kUid);
    VKData()[kChatState] = true;
    TableSceneFixture::TearDown();
  }
  ControllerBase& table() { return *runningScene().getController(); }
  // The chat dialog as the table's chat button opens it.
  std::shared_ptr<ChatAlertLayer> chatDialog() {
    // A cast to a reference throws std::bad_cast if the running scene has another kind of root
    // layer, so a wrong scene cannot go unnoticed.
    auto& root = dynamic_cast<GameRootLayerBase&>(*table().getSceneRootLayer());
    VKButton button;
    root.biaoqingOnClicked(button);
    const auto& open = table().getAlertRootLayer()->getAlertArr();
    // The newest dialog is at the back of the list. With none open, or another kind on top, the
    // result is null and only an EXPECT fails, so callers assert the pointer before using it.
    auto chat = open.empty() ? nullptr : std::dynamic_pointer_cast<ChatAlertLayer>(open.back());
    EXPECT_NE(chat, nullptr);
    if (chat) {
      EXPECT_EQ(chat->getUid(), kSelfRobotId) << "the own seat of single play";
    }
    return chat;
  }
  bool isOpen(const AlertLayerBasePtr& alert) {
    const auto& open = table().getAlertRootLayer()->getAlertArr();
    // Compares pointers rather than dialog ids, so another chat dialog does not count as this one.
    return std::find(open.begin(), open.end(), alert) != open.end();
  }
  std::shared_ptr<RecordingSingle> single_;
};

// An accepted message closes its dialog and reaches the manager. A refused one leaves the dialog
// open and the list of chats as it was.
TEST_F(TableChatTest, OneMessageEveryThreeSecondsNamingTheSender) {
  const pf::Table hello = {{"type", 1}, {"id", 3}};
  auto first = chatDialog();
  ASSERT_NE(first, nullptr);
  table().chatAlertLayerSendChatData(*first, hello);
  EXPECT_FALSE(isOpen(first));
  ASSERT_EQ(single_->chats.size(), 1u);
  EXPECT_EQ(single_->chats[0].first, kSelfRobotId);
  EXPECT_EQ(single_->chats[0].second, hello);

  step(0.5f);
  auto tooFast = chatDialog();
  ASSERT_NE(tooFast, nullptr);
  table().chatAlertLayerSendChatData(*tooFast, hello);
  EXPECT_TRUE(isOpen(tooFast));
  EXPECT_EQ(single_->chats.size(), 1u);
  EXPECT_EQ(testsupport::toastTexts(table()), std::vector<std::string>{"发言太快了，请稍后再试"});

  // 0.5 s and 2.6 s make 3.1 s since the accepted message, just past the three seconds. The
  // refused try in between must not have restarted the wait, and its dialog is still open to send
  // from.
  step(2.6f);
  table().chatAlertLayerSendChatData(*tooFast, hello);
  EXPECT_FALSE(isOpen(tooFast));
  EXPECT_EQ(single_->chats.size(), 2u);
}

// Single play seats the player as its own seat whatever the login: logged in or offline, a phrase
// shows its bubble beside the player's own head.
TEST_F(TableChatTest, APhraseShowsItsBubbleAtTheOwnHeadLoggedInOrOffline) {
  // The logged-in pass has to come first, because the offline pass erases the uid and nothing in
  // the loop puts it back.
  for (const bool offline : {false, true}) {
    SCOPED_TRACE(offline ? "offline" : "logged in");
    if (offline) VKData().erase(kUid);
    step(3.1f);  // past the last message's lock
    auto dialog = chatDialog();
    ASSERT_NE(dialog, nullptr);
    table().chatAlertLayerSendChatData(*dialog, {{"type", 0}, {"tagId", 0}, {"content", offline ? "离线你好" : "你好"}});
    step(0.1f);
    auto& root = dynamic_cast<GameRootLayerBase&>(*table().getSceneRootLayer());
    const auto bubble = root.getUiLayer()->getChatNode(kSelfRobotId);
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->isVisible());
  }
}

TEST_F(TableChatTest, ChatSwitchedOffOnlyToastsAndDoesNotArmTheThrottle) {
  VKData()[kChatState] = false;
  auto dialog = chatDialog();
  ASSERT_NE(dialog, nullptr);
  table().chatAlertLayerSendChatData(*dialog, {{"type", 1}});
  EXPECT_TRUE(isOpen(dialog));
  EXPECT_TRUE(single_->chats.empty());
  EXPECT_EQ(testsupport::toastTexts(table()), std::vector<std::string>{"您已关闭聊天"});
  EXPECT_FALSE(table().getDisableChat());

  VKData()[kChatState] = true;
  // No time passes between the refused message and this one, so it can go through only if the
  // refusal left the throttle alone.
  table().chatAlertLayerSendChatData(*dialog, {{"type", 1}});
  EXPECT_FALSE(isOpen(dialog));
  EXPECT_EQ(single_->chats.size(), 1u);
}

}  // namespace
}  // namespace mj
