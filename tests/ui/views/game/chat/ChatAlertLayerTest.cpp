// The table chat dialog and the messages at the heads, on a single-play table.
#include "ui/views/game/chat/ChatAlertLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/engine/AnimationCache.h"
#include "services/ManagerRegistry.h"
#include "services/configs/HandConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/fromExcel/FaceConfig.h"
#include "services/configs/fromExcel/PhraseConfig.h"
#include "services/configs/fromExcel/ToastConfig.h"
#include "ui/controllers/GameControllerBase.h"
#include "services/models/chat/ChatData.h"
#include "table/games/gameSingle/GameSingleManager.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatPlayerData.h"
#include "table/ai/AiFixture.h"
#include "services/models/sensitive/SensitiveWordManager.h"
#include "services/models/user/UserManager.h"
#include "ui/scenes/SceneFixture.h"
#include "ui/uikit/AlertRootLayer.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/game/table/GameRootLayerBase.h"
#include "ui/views/game/table/GameUiLayerBase.h"
#include "ui/views/rules/RulesAlertLayer.h"
#include "ui/views/rules/RulesContentLayer.h"
#include "platform/files/FileUtils.h"
#include "support/ResourcePaths.h"
#include "support/Screenshot.h"
#include "platform/base/LogCapture.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

// Stands in for the table's manager and keeps the uid and record of a chat request instead of
// passing it on. It answers true, so the dialog sees the request as accepted.
struct RecordingSingle : GameSingleManager {
  std::vector<std::pair<int, pf::Table>> chats;
  std::optional<bool> requestChat(int uid, const pf::Table& chat) override {
    chats.emplace_back(uid, chat);
    return true;
  }
};

class ChatAlertLayerTest : public fixture::SceneFixture {
 protected:
  // Order matters here. The search paths come before the tables are reloaded from them, and the
  // recording manager is registered before it is first fetched. The uid is set before the room is
  // entered, and the scene comes last because it shows the table that was entered.
  void SetUp() override {
    SceneFixture::SetUp();
    testsupport::useSourceResources();
    aitest::AiTablesScope::begin(dir_.str());
    auto& files = pf::FileUtils::getInstance();
    for (const char* folder : {"", "res/", "res/texture/", "res/equip/"}) files.addSearchPath(std::string(MJ_SOURCE_DIR + "/") + folder, true);
    for (DataTableHolder* t : {&HandConfig(), &ToastConfig(), &PhraseConfig(), &FaceConfig()}) t->reload();
    // A manager made earlier would otherwise be handed out again; with it cleared, the next fetch
    // goes through the new factory. The static cast below relies on that.
    gMgr().clearManager(kGameSingleManagerPath);
    gMgr().registerFactory<RecordingSingle, GameSingleManager>(kGameSingleManagerPath);
    single_ = std::static_pointer_cast<RecordingSingle>(gMgr().getGameSingleManager());
    gMgr().initPublishListener();  // the push listeners start as at start-up
    gMgr().getUserManager()->setBean(40000);
    // One known word makes the outcome of the sensitive-text test independent of a shipped word
    // list.
    gMgr().getSensitiveWordManager()->setWordList({"坏词"});
    VKData()[kUid] = 8801;
    // The remembered tab and the unsent text live outside the dialog, so they are cleared here and
    // again in TearDown(). Otherwise one test's choice would decide how the next test's dialog
    // opens.
    VKData().erase(kChatTabId);
    ChatAlertLayer::notSendChatMessage().clear();
    ASSERT_EQ(single_->enterRoomWithId(102, 1023, false), 0);
    enter("GameSingleScene");
    settle();
  }
  void TearDown() override {
    VKData().erase(kUid);
    VKData().erase(kChatTabId);
    // One test switches chat off; this puts it back on even if that test stops at a failed
    // assertion.
    VKData()[kChatState] = true;
    ChatAlertLayer::notSendChatMessage().clear();
    aitest::AiTablesScope::end(dir_.str());
    SceneFixture::TearDown();
  }
  ControllerBase& table() { return *runningScene().getController(); }
  // The cast to a reference throws when the running controller is not a table's, so this can be
  // called only while the table scene is shown.
  GameUiLayerBase& overlay() { return *dynamic_cast<GameControllerBase&>(table()).getTableRootLayer()->getUiLayer(); }
  // Pushes a new dialog on each call and leaves earlier ones as they are. The uid is the one that
  // SetUp() stored as the player's own.
  std::shared_ptr<ChatAlertLayer> open() {
    auto dialog = ChatAlertLayer::create(pf::Table{{"uid", 8801}});
    table().getAlertRootLayer()->pushAlertLayer(dialog);
    return dialog;
  }
  bool isOpen(const AlertLayerBasePtr& alert) {
    const auto& list = table().getAlertRootLayer()->getAlertArr();
    return std::find(list.begin(), list.end(), alert) != list.end();
  }
  // Steps in frames of 1/60 s. Adding 0.5 before the cast rounds to the nearest frame, so 3.1 s
  // becomes 186 steps even if the float product falls just short of 186.
  static void advance(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) step(1.0f / 60);
  }
  // Tests compare this count just before and just after an action, without moving time, so a toast
  // that is already up does not disturb the result.
  std::size_t toasts() { return table().getToastRootLayer()->getStackNode()->getChildrenCount(); }
  std::shared_ptr<RecordingSingle> single_;
};

TEST_F(ChatAlertLayerTest, PhrasesFacesAndTextSendTheirRecordsOnceEveryThreeSeconds) {
  auto dialog = open();
  // A phrase is sent as type 0 with its id and its text. The face further down is type 1 with its
  // id and 0 as content.
  dialog->commonCellOnClicked(3);
  ASSERT_EQ(single_->chats.size(), 1u);
  EXPECT_EQ(single_->chats[0].second, (pf::Table{{"type", 0}, {"tagId", 3}, {"content", "没梦游吧，都在等你呢！"}}));
  EXPECT_FALSE(isOpen(dialog));

  auto second = open();
  const std::size_t before = toasts();
  // No time has passed since the phrase, so the limit spans dialogs and kinds of message: a face
  // from a new dialog is refused because of a phrase from the one before. The refused dialog stays
  // open and sends the same face after 3.1 s.
  second->faceCellOnClicked(4);
  EXPECT_EQ(single_->chats.size(), 1u) << "within 3 s";
  EXPECT_GT(toasts(), before) << "kChatTooFast";
  EXPECT_TRUE(isOpen(second));
  advance(3.1f);
  second->faceCellOnClicked(4);
  ASSERT_EQ(single_->chats.size(), 2u);
  EXPECT_EQ(single_->chats[1].second, (pf::Table{{"type", 1}, {"tagId", 4}, {"content", 0}}));

  // The face has just been sent, so the limit has to run out again before the text can go.
  advance(3.1f);
  auto third = open();
  third->getInputBox()->setText("   ");
  third->sendOnClicked();
  ASSERT_EQ(single_->chats.size(), 3u) << "spaces alone are sent";
  EXPECT_EQ(single_->chats[2].second["content"], "   ");
}

TEST_F(ChatAlertLayerTest, TheInputRefusesEmptyAndSensitiveTextAndTakesTwentyCharacters) {
  auto dialog = open();
  // The text has 21 characters and the last is dropped. The limit counts characters and not bytes:
  // the 20 that stay take 60 bytes in UTF-8.
  dialog->getInputBox()->insertText("一二三四五六七八九十一二三四五六七八九十多");
  EXPECT_EQ(dialog->getInputBox()->getText(), "一二三四五六七八九十一二三四五六七八九十") << "no 21st character";
  dialog->getInputBox()->setText("");
  std::size_t before = toasts();
  dialog->sendOnClicked();
  EXPECT_GT(toasts(), before);
  dialog->getInputBox()->setText("这是坏词啊");
  // Read again because the toast for the empty text may still be up; the second refusal must add
  // one of its own.
  before = toasts();
  dialog->sendOnClicked();
  EXPECT_GT(toasts(), before);
  EXPECT_TRUE(single_->chats.empty());
  EXPECT_EQ(dialog->getInputBox()->getText(), "这是坏词啊") << "the text stays";
  dialog->hide(false);
  advance(0.1f);
  EXPECT_EQ(open()->getInputBox()->getText(), "这是坏词啊") << "the next dialog opens with it";
}

// The table leaves while the dialog is open (the round ended the table, the player was sent
// home): what he typed waits for the next dialog, as when he closes it himself.
TEST_F(ChatAlertLayerTest, TheTypedTextOutlivesTheTableLeavingWithTheDialogOpen) {
  open()->getInputBox()->setText("等我一下");
  advance(0.3f);
  enter("HomeScene");
  settle();
  // The dialog is just created and not pushed, so the kept text must be filled in at creation.
  EXPECT_EQ(ChatAlertLayer::create(pf::Table{{"uid", 8801}})->getInputBox()->getText(), "等我一下");
}

TEST_F(ChatAlertLayerTest, FourteenFacesFillRowsOfFourAndTheTabIsRemembered) {
  // Capturing starts before the dialog is built, so that messages logged during its construction
  // are seen.
  testsupport::LogCapture log;
  auto dialog = open();
  // Each tab's looks are nodes of their own.
  for (const std::string& line : log.lines) EXPECT_EQ(line.find("already has a parent"), std::string::npos) << line;
  EXPECT_TRUE(dialog->getCommonPanel()->isVisible());
  ASSERT_EQ(dialog->getFaceCells().size(), 14u);
  std::map<float, int> rows;
  // The map sorts its keys upwards, so the negated y puts the top row first. Cells of one row
  // share the same y and are counted together: 4 + 4 + 4 + 2 = 14.
  for (const auto& cell : dialog->getFaceCells()) ++rows[-cell->getPositionY()];
  std::vector<int> perRow;
  for (const auto& [y, count] : rows) perRow.push_back(count);
  EXPECT_EQ(perRow, (std::vector<int>{4, 4, 4, 2}));
  EXPECT_EQ(dialog->getPhraseCells().size(), 12u);
  // The dialog is closed without sending anything; choosing the tab is enough for it to be
  // remembered.
  dialog->faceOnClicked();
  dialog->hide(false);
  advance(0.1f);
  auto again = open();
  EXPECT_TRUE(again->getFacePanel()->isVisible());
  EXPECT_FALSE(again->getCommonPanel()->isVisible());
}

// The tab is a local setting of the device: a restart of the app, which reads the local data back
// from its file, opens the dialog on the tab chosen last.
TEST_F(ChatAlertLayerTest, TheChosenTabIsWrittenToTheLocalDataAndARestartOpensOnIt) {
  gMgr().getUserDefaultManager();  // the local data and its file, as the client starts with them
  VKData()[kUid] = 8801;
  // Acts out a restart: time passes, the tab is erased from memory, the local data is read back
  // and a new dialog is opened. The result tells whether that dialog shows the faces.
  const auto restartOpensFace = [this] {
    advance(0.5f);
    VKData().erase(kChatTabId);  // nothing kept in memory: only the file speaks
    gMgr().getUserDefaultManager()->initGameState();
    return open()->getFacePanel()->isVisible();
  };
  auto dialog = open();
  dialog->faceOnClicked();
  dialog->hide(false);
  EXPECT_TRUE(restartOpensFace()) << "the faces, chosen last";
  auto again = open();
  again->commonOnClicked();
  again->hide(false);
  // The file held the faces from the first round, so a false here proves that the new choice
  // replaced the old one.
  EXPECT_FALSE(restartOpensFace()) << "the phrases, chosen last";
}

TEST_F(ChatAlertLayerTest, MessagesShowAtTheSendersHeadUnlessChatIsOff) {
  const auto& heads = overlay().getPlayerLayer()->getHeadNodeUidMap();
  ASSERT_FALSE(heads.empty());
  // Whoever comes first in the map will do, as the message only needs a uid with a head at the
  // table.
  const int uid = heads.begin()->first;
  overlay().showChatWithData(uid, pf::Table{{"type", 0}, {"tagId", 2}, {"content", "<b>快点吧</b>"}});
  auto bubble = overlay().getChatNode(uid);
  ASSERT_TRUE(bubble);
  EXPECT_TRUE(bubble->isVisible());
  EXPECT_EQ(bubble->getLabel()->getString(), "<b>快点吧</b>") << "text is shown as it came";
  // The first message hides the bubble about 3 s after it was shown, and a second one does not
  // restart that time. Sent at 2 s, the second is gone at 3.1 s, after little more than a second.
  advance(2);
  overlay().showChatWithData(uid, pf::Table{{"type", 0}, {"content", "再说一句"}});
  advance(1.1f);
  EXPECT_FALSE(bubble->isVisible()) << "the first message's end still hides the bubble";

  overlay().showChatWithData(uid, pf::Table{{"type", 1}, {"tagId", 5}});
  auto face = overlay().getFaceNode(uid);
  ASSERT_TRUE(face);
  EXPECT_TRUE(face->isVisible());
  // 5 * 2 * 0.2 s makes 2 s, so 2.1 s is just past the end.
  advance(2.1f);
  EXPECT_FALSE(face->isVisible()) << "five rounds of two 0.2 s frames";

  // An unknown type and a uid without a head are both ignored; for the latter no bubble node is
  // made at all.
  overlay().showChatWithData(uid, pf::Table{{"type", 7}, {"content", "不是聊天"}});
  overlay().showChatWithData(99999, pf::Table{{"type", 0}, {"content", "不在桌上"}});
  EXPECT_FALSE(bubble->isVisible());
  EXPECT_EQ(overlay().getChatNode(99999), nullptr);
  VKData()[kChatState] = false;
  overlay().showChatWithData(uid, pf::Table{{"type", 0}, {"content", "关了"}});
  EXPECT_FALSE(bubble->isVisible());
}

// Each seat's bubble hangs from the top corner of its head that faces the table centre, turned
// towards the head, at the head's scale; its face plays at the seat's own place. Both draw over
// the tiles, on the overlay's top layer.
TEST_F(ChatAlertLayerTest, EachSeatsBubbleAndFaceSitBesideItsHeadOverTheTiles) {
  // What is expected for one seat: the bubble's position, anchor, background rotation, scale and
  // cap insets, then the place and scale of the face.
  struct Case {
    int direction;
    pf::Vec2 corner, anchor;
    float rotation, scale;
    pf::Rect caps;
    pf::Vec2 face;
    float faceScale;
  };
  // Seats on the left half anchor the bubble at its left edge and those on the right half at its
  // right edge, so it grows towards the middle of the table. The background is turned by 90 or 270
  // degrees to match, and its cap moves from x = 35 to x = 5. At the top seat bubble and face
  // differ in scale, 0.85 against 0.9.
  const Case cases[] = {
      {kBottomIndex, {270, 225}, {0, 1}, 90, 1, {35, 20, 1, 1}, {569, 180}, 1},
      {kRightIndex, {945.25f, 267.75f}, {1, 1}, 270, 0.95f, {5, 20, 1, 1}, {958, 390}, 0.95f},
      {kTopIndex, {784.75f, 578.25f}, {1, 1}, 270, 0.85f, {5, 20, 1, 1}, {569, 540}, 0.9f},
      {kLeftIndex, {278.25f, 573.25f}, {0, 1}, 90, 0.85f, {35, 20, 1, 1}, {180, 390}, 0.95f},
  };
  // Finds who sits in a direction, since the uids of the other players are not fixed by the test.
  // Heads without data are passed over, and 0 means that nobody was found.
  const auto uidAt = [&](int direction) {
    for (const auto& [uid, head] : overlay().getPlayerLayer()->getHeadNodeUidMap()) {
      if (head->getData() && head->getData()->getDirection() == direction) return uid;
    }
    return 0;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    const int uid = uidAt(c.direction);
    overlay().showChatWithData(uid, pf::Table{{"type", 0}, {"tagId", 1}, {"content", "出啊，好牌留着存银行啊~"}});
    // Sent straight after the phrase to the same seat: bubble and face are separate nodes and show
    // together.
    overlay().showChatWithData(uid, pf::Table{{"type", 1}, {"tagId", 2}});
    // The bubble grows when it appears, so its scale is compared after 0.2 s.
    advance(0.2f);
    const auto bubble = overlay().getChatNode(uid);
    const auto face = overlay().getFaceNode(uid);
    ASSERT_TRUE(bubble && face);
    EXPECT_EQ(bubble->getParent(), overlay().getTopLayer().get());
    EXPECT_EQ(face->getParent(), overlay().getTopLayer().get());
    EXPECT_EQ(bubble->getLocalZOrder(), 4);
    EXPECT_FLOAT_EQ(bubble->getPositionX(), c.corner.x);
    EXPECT_FLOAT_EQ(bubble->getPositionY(), c.corner.y);
    EXPECT_EQ(bubble->getAnchorPoint(), c.anchor);
    EXPECT_FLOAT_EQ(bubble->getScaleX(), c.scale) << "grown to the head's scale";
    EXPECT_FLOAT_EQ(bubble->getScaleY(), c.scale);
    EXPECT_FLOAT_EQ(bubble->getBackground()->getRotation(), c.rotation);
    EXPECT_EQ(bubble->getBackground()->getCapInsets(), c.caps);
    EXPECT_TRUE(face->isVisible());
    EXPECT_FLOAT_EQ(face->getPositionX(), c.face.x);
    EXPECT_FLOAT_EQ(face->getPositionY(), c.face.y);
    EXPECT_FLOAT_EQ(face->getScale(), c.faceScale);
  }
}

TEST_F(ChatAlertLayerTest, TheOverlayOpensChatForTheOwnUidAndRulesOnTheTablesGameType) {
  overlay().showChatAlertLayer();
  overlay().showRulesAlertLayer();
  // This reference hides the helper open() inside the test. Alerts are listed in the order they
  // were pushed, so chat is at 0 and rules at 1.
  const auto& open = table().getAlertRootLayer()->getAlertArr();
  ASSERT_EQ(open.size(), 2u);
  auto chat = std::dynamic_pointer_cast<ChatAlertLayer>(open[0]);
  auto rules = std::dynamic_pointer_cast<RulesAlertLayer>(open[1]);
  ASSERT_TRUE(chat && rules);
  EXPECT_EQ(chat->getUid(), single_->getSelfUid()) << "the own seat, whose head shows the bubble";
  // A 大众模式 table: three content tabs, so the rules open on the first.
  EXPECT_EQ(rules->getSelectedTabId(), 2);
  ASSERT_NE(rules->getContentLayer(), nullptr);
  EXPECT_EQ(rules->getContentLayer()->getCurGameType(), 2);
  EXPECT_EQ(rules->getContentLayer()->getSelectedPosition(), 1);
}

// A face played at a seat keeps its animation cached while the table lives; leaving the table drops
// it, with the table's other cached animations.
TEST_F(ChatAlertLayerTest, LeavingTheTableDropsItsCachedAnimations) {
  auto& cache = pf::AnimationCache::getInstance();
  const auto& heads = overlay().getPlayerLayer()->getHeadNodeUidMap();
  ASSERT_FALSE(heads.empty());
  overlay().showChatWithData(heads.begin()->first, pf::Table{{"type", 1}, {"tagId", 1}});
  advance(0.2f);
  // An assertion that stops the test, because the next line stores this animation again and needs
  // it to exist.
  ASSERT_NE(cache.findAnimation("face_weixiao"), nullptr) << "the face plays from the cache";
  // The face's animation is stored under two names of table animations as well, so their removal
  // can be checked without playing them.
  for (const char* name : {"table_time", "table_a_jiabei"}) cache.addAnimation(cache.findAnimation("face_weixiao"), name);
  enter("HomeScene");
  settle();
  for (const char* name : {"face_weixiao", "table_time", "table_a_jiabei"}) EXPECT_EQ(cache.findAnimation(name), nullptr) << name;
}

TEST_F(ChatAlertLayerTest, Screenshots) {
  const auto& heads = overlay().getPlayerLayer()->getHeadNodeUidMap();
  ASSERT_FALSE(heads.empty());
  // Bubbles at all seats go up together and are pictured before the dialog opens over them.
  for (const auto& [uid, head] : heads) overlay().showChatWithData(uid, pf::Table{{"type", 0}, {"tagId", 1}, {"content", "出啊，好牌留着存银行啊~"}});
  advance(0.2f);
  testsupport::screenshot("chat_bubbles_at_seats");
  auto dialog = open();
  advance(0.3f);
  // An untitled frame whose small top bar the chat window hides.
  const auto& topBar = dialog->getFrameNode()->getTopBg();
  ASSERT_NE(topBar, nullptr);
  EXPECT_FALSE(topBar->isVisible());
  testsupport::screenshot("chat_dialog_phrases");
  dialog->faceOnClicked();
  advance(0.1f);
  pf::Image faces = testsupport::screenshot("chat_dialog_faces");
  // 1138 is the full width of the screen; the taps and faces elsewhere use 569 as its middle.
  EXPECT_EQ(faces.width(), 1138);
}

}  // namespace
}  // namespace mj
