// The private player card in its list and bubble forms: which buttons work for which viewer and
// player, what their taps report, the microphone after a mute push, where the bubble opens, and
// the heads and factory that open them.
#include <gtest/gtest.h>

#include "ui/views/private/table/InviteListViewAlertLayer.h"
#include "ui/views/private/table/PrivateGameHeadNode.h"
#include "ui/views/private/table/PrivateHeadInfoAlertLayer.h"
#include "ui/views/private/table/PrivatePlayerManagerLayer.h"
#include "ui/views/private/table/PrivateTableLayersFixture.h"

namespace mj::testprivatetable {
namespace {

using testsupport::tap;

// The viewer is host and seated at 1, with player 201 at 2. Other uids, such as 301 or 401, are
// not in this room, so their cards are described by the flags alone.
class PrivatePlayerInfoAlertLayerTest : public PrivateTableLayersFixture {
 protected:
  void SetUp() override {
    PrivateTableLayersFixture::SetUp();
    setRoom(kOwnUid, PrivateRoomStatus::kPlay, {{1, player(kOwnUid, 1, {{"isHost", true}})}, {2, player(201, 2)}});
  }
  // Takes the fields by value, so the shared case tables stay unchanged. The uid and the record
  // are added last and replace entries of the same name; a flag that a case leaves out stays
  // absent.
  static pf::Table flags(int uid, pf::Table fields) {
    fields["uid"] = uid;
    fields["data"] = player(uid, 2)->totable();
    return fields;
  }
  // The 0.3 s lets the card open before a test taps it.
  AlertLayerBasePtr push(const AlertLayerBasePtr& card) {
    alerts_->pushAlertLayer(card);
    step(0.3f);
    return card;
  }
};

// A button without a title gives an empty string, so a comparison fails readably instead of
// throwing.
std::string title(const VKButton& button) { return button.getTitleForState(kNormalButtonState).value_or(""); }

// The expected state of the three buttons. The seat tag tells which action the seat button stands
// for: 1 to seat, 2 to leave the seat, 3 to invite.
struct Buttons {
  bool voice;
  const char* friendText;
  bool friendEnabled;
  const char* seatText;
  int seatTag;
  bool seatEnabled;
};

// Takes the base type, so the list card and the bubble go through the same checks.
void expectButtons(const PrivatePlayerInfoAlertLayer& card, const Buttons& want) {
  EXPECT_EQ(card.getSilenceBtn()->getEnabled(), want.voice) << "voice";
  EXPECT_EQ(title(*card.getCardFriendBtn()), want.friendText);
  EXPECT_EQ(card.getCardFriendBtn()->getEnabled(), want.friendEnabled) << "card friend";
  EXPECT_EQ(title(*card.getSeatBtn()), want.seatText);
  EXPECT_EQ(card.getSeatBtn()->getTag(), want.seatTag);
  EXPECT_EQ(card.getSeatBtn()->getEnabled(), want.seatEnabled) << "seat";
}

TEST_F(PrivatePlayerInfoAlertLayerTest, TheButtonsFollowTheViewerAndThePlayer) {
  struct Case {
    const char* what;
    bool bubble;
    int uid;
    pf::Table fields;
    Buttons want;
  };
  // The seat button's action comes from the flags: isWatch gives 1, isInDesk gives 2, neither
  // gives 3. Action 3 works only with isInvite, as 402 and 403 show. The microphone depends on the
  // form too: for offline player 201 it is off in the list card and on in the bubble, while for
  // the host's own card it is the other way round.
  const Case cases[] = {
      {"the host's own bubble", true, kOwnUid,
       {{"isHost", true}, {"isSelf", true}, {"isInDesk", true}, {"isOnline", true}},
       {false, "加为牌友", false, "请下桌", 2, false}},
      {"the host's own list card", false, kOwnUid,
       {{"isHost", true}, {"isSelf", true}, {"isInDesk", true}, {"isOnline", true}},
       {true, "加为牌友", false, "请下桌", 2, false}},
      {"a non-host viewer's card of a friend", false, 201,
       {{"isHost", false}, {"isInDesk", true}, {"isOnline", true}, {"isFriend", true}},
       {false, "删除牌友", true, "请下桌", 2, false}},
      {"a non-host viewer's card of the host", false, kOwnUid,
       {{"isHost", false}, {"isInDesk", true}, {"isOnline", true}},
       {false, "加为牌友", false, "请下桌", 2, false}},
      {"the host's list card of an onlooker", false, 301,
       {{"isHost", true}, {"isWatch", true}, {"isOnline", true}},
       {true, "加为牌友", true, "请上桌", 1, true}},
      {"the host's list card of an offline player", false, 201,
       {{"isHost", true}, {"isInDesk", true}, {"isOnline", false}},
       {false, "加为牌友", true, "请下桌", 2, true}},
      {"the host's bubble of the same offline player", true, 201,
       {{"isHost", true}, {"isInDesk", true}, {"isOnline", false}},
       {true, "加为牌友", true, "请下桌", 2, true}},
      {"the host's bubble of a free friend off the desk", true, 401,
       {{"isHost", true}, {"isInvite", true}, {"isOnline", true}, {"isFriend", true}},
       {true, "删除牌友", true, "邀  请", 3, true}},
      {"an offline friend in the hall", false, 402,
       {{"isHall", true}, {"isHost", true}, {"isMicro", true}, {"isFriend", true}},
       {false, "删除牌友", true, "邀  请", 3, false}},
      {"a free friend in the hall", false, 403,
       {{"isHall", true}, {"isHost", true}, {"isMicro", true}, {"isFriend", true}, {"isInvite", true}},
       {false, "删除牌友", true, "邀  请", 3, true}},
      {"a seated friend in the hall", false, 201,
       {{"isHall", true}, {"isHost", true}, {"isMicro", true}, {"isFriend", true}, {"isInDesk", true}},
       {false, "删除牌友", true, "请下桌", 2, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cards are created and read without being pushed, so the button states must be complete
    // after create().
    const pf::Table values = flags(c.uid, c.fields);
    auto card = c.bubble ? PrivatePlayerInfoAlertLayerPtr(PrivateHeadInfoAlertLayer::create(values))
                         : PrivatePlayerInfoAlertLayer::create(values);
    expectButtons(*card, c.want);
  }
}

TEST_F(PrivatePlayerInfoAlertLayerTest, TheButtonsReportTheirTagsToTheController) {
  // An onlooker's card seen by the host is used because all three buttons work on it.
  auto card = std::static_pointer_cast<PrivatePlayerInfoAlertLayer>(
      push(PrivatePlayerInfoAlertLayer::create(flags(301, {{"isHost", true}, {"isWatch", true}, {"isOnline", true}}))));
  // Drops what was recorded while the card opened, so the next takeCalls holds just the three
  // taps.
  takeCalls();
  tap(*card->getCardFriendBtn());
  tap(*card->getSeatBtn());
  tap(*card->getSilenceBtn());
  // The friend and seat calls carry a number, the microphone call has none. The 1 is the seat
  // button's tag for an onlooker.
  EXPECT_EQ(takeCalls(), (std::vector<std::string>{"playerInfoCardFriendOnClicked 2", "playerInfoInviteOnClicked 1",
                                                   "playerInfoClickedMirco"}));
}

TEST_F(PrivatePlayerInfoAlertLayerTest, AMuteChangeSwitchesTheMicrophoneAndKeepsTheButtonWorking) {
  auto card = std::static_pointer_cast<PrivatePlayerInfoAlertLayer>(
      push(PrivatePlayerInfoAlertLayer::create(flags(201, {{"isHost", true}, {"isInDesk", true}, {"isOnline", true}}))));
  // The button and its place are kept for comparison: a mute push may swap the sprites but must
  // not rebuild or move the button under the player's finger.
  const auto button = card->getSilenceBtn();
  const pf::Vec2 place = button->getPosition();
  EXPECT_TRUE(card->getMicOnSprite()->isVisible());
  EXPECT_FALSE(card->getMicOffSprite()->isVisible());
  card->changeSilenceStatus(true);
  EXPECT_TRUE(card->getSilence());
  EXPECT_FALSE(card->getMicOnSprite()->isVisible());
  EXPECT_TRUE(card->getMicOffSprite()->isVisible());
  EXPECT_EQ(card->getSilenceBtn(), button);
  EXPECT_EQ(button->getPosition(), place);
  EXPECT_TRUE(button->getEnabled());
  // A tap after the change proves that the button still reports, beyond merely being enabled.
  takeCalls();
  tap(*button);
  EXPECT_EQ(takeCalls(), std::vector<std::string>{"playerInfoClickedMirco"});
  EXPECT_FALSE(card->getHiding()) << "the card stays open";
}

// The side is the one with more free width. A head from x 20 to 110 leaves 1028 on its right and
// 20 on its left, so the bubble opens right; one from 1040 to 1130 leaves 8 on its right, so it
// opens left.
TEST_F(PrivatePlayerInfoAlertLayerTest, TheBubbleOpensOnTheSideWithMoreRoomAndStaysOnScreen) {
  const pf::Size card(PrivatePlayerInfoAlertLayer::kWidth, PrivatePlayerInfoAlertLayer::kHeight);
  const pf::Size screen(1138, 640);
  struct Case {
    const char* what;
    pf::Rect head;
    pf::Size bubble;
    pf::Vec2 origin;
  };
  // The tall bubble would start at the head's bottom, 300, and reach 600; it is lowered to 296, so
  // its top stands at 596. The wide one would run from 390 to 1290; it is moved to 1138 - 900 =
  // 238, even though it then covers the head.
  const Case cases[] = {
      // Left edge at the head's right edge, bottom edge at the head's bottom.
      {"low on the left", pf::Rect(20, 40, 90, 90), card, pf::Vec2(110, 40)},
      // Right edge at the head's left edge.
      {"low at the right edge", pf::Rect(1040, 90, 90, 90), card, pf::Vec2(1040 - card.width, 90)},
      // High on the screen: the top edge at the head's top.
      {"high on the left", pf::Rect(20, 500, 90, 90), card, pf::Vec2(110, 590 - card.height)},
      {"a tall bubble is kept under the top", pf::Rect(20, 300, 90, 10), pf::Size(420, 300), pf::Vec2(110, 296)},
      {"a wide bubble is kept on the screen", pf::Rect(300, 40, 90, 90), pf::Size(900, 220), pf::Vec2(238, 40)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A plain calculation from head, bubble and screen, so it needs no open dialog and can take
    // sizes that the real card does not have.
    const pf::Vec2 origin = PrivateHeadInfoAlertLayer::bubbleOrigin(c.head, c.bubble, screen);
    EXPECT_FLOAT_EQ(origin.x, c.origin.x);
    EXPECT_FLOAT_EQ(origin.y, c.origin.y);
  }
}

// The same far point is tapped for both forms. The bubble starts hiding, while the list card
// ignores the tap and needs the back key.
TEST_F(PrivatePlayerInfoAlertLayerTest, ATapOutsideClosesTheBubbleButReachesBeneathTheListCard) {
  auto bubble = push(PrivateHeadInfoAlertLayer::create(flags(201, {{"isHost", true}, {"isInDesk", true}})));
  testsupport::tapAt(pf::Vec2(1100, 600));
  EXPECT_TRUE(bubble->getHiding());

  auto card = push(PrivatePlayerInfoAlertLayer::create(flags(201, {{"isHost", true}, {"isInDesk", true}})));
  testsupport::tapAt(pf::Vec2(1100, 600));
  EXPECT_FALSE(card->getHiding());
  alerts().backKeyOnClicked();
  EXPECT_TRUE(card->getHiding()) << "the back key closes it";
}

TEST_F(PrivatePlayerInfoAlertLayerTest, TheFactoryOpensTheRealCard) {
  auto card = alerts().showPlayerInfoAlertLayer(flags(201, {{"isHost", true}, {"isInDesk", true}}));
  // Checks the real type first; the static cast further down relies on it.
  ASSERT_NE(std::dynamic_pointer_cast<PrivatePlayerInfoAlertLayer>(card), nullptr);
  EXPECT_EQ(card->getId(), AlertId::kPrivatePlayerInfo);
  EXPECT_EQ(std::static_pointer_cast<PrivatePlayerInfoAlertLayer>(card)->getUid(), 201);
  EXPECT_EQ(alerts().getAlertLayerWithId(AlertId::kPrivatePlayerInfo), card);
  settle();  // the opening animation is over
  const pf::Node& root = *card->getRootNode();
  // Half the content size converted to world space gives the centre whatever the root's anchor
  // point is. On a 1138 by 640 screen it is expected near 379 and 160.
  const pf::Vec2 centre = root.convertToWorldSpace(pf::Vec2(root.getContentSize().width / 2, root.getContentSize().height / 2));
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  EXPECT_NEAR(centre.x, screen.width / 3, 1) << "the card is centred at a third of the width";
  EXPECT_NEAR(centre.y, screen.height / 4, 1) << "and a quarter of the height";
}

// ---- the heads of the table ----

class PrivateTableHeadsTest : public PrivatePlayerInfoAlertLayerTest {
 protected:
  // Friend 201 also sits at the table and friend 501 does not, which lets the tests tell a seated
  // friend from a free one. The friend list is in place before the table opens.
  void SetUp() override {
    PrivatePlayerInfoAlertLayerTest::SetUp();
    gMgr().getCardFriendManager()->setCardFriendList(
        CardFriendManager::CardFriendList{CardFriendData::create({{"uid", 201}, {"nickname", "阿强"}, {"online", true}}),
                                          CardFriendData::create({{"uid", 501}, {"nickname", "小美"}, {"online", true}})});
    openTable();
  }
  // Gives a reference without a null check, so the table must be open and the direction must have
  // a head.
  PrivateGameHeadNode& head(int direction) { return *overlay().getPrivatePlayerLayer()->getPrivateHeadNode(direction); }
};

// The click handler is called directly with the head, so the test covers the step from the head's
// record to the card's flags and not the touch itself.
TEST_F(PrivateTableHeadsTest, ASeatedHeadOpensTheBubbleWithThePlayersFlags) {
  auto seated = rooms().getDeskPlayerData(201);
  seated->setSilence(true);
  seated->setDirection(1);
  head(1).resetData(seated);
  root_->headNodeDidClicked(head(1));
  step(0.3f);
  auto card = topDialog<PrivateHeadInfoAlertLayer>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->getUid(), 201);
  EXPECT_TRUE(card->getSilence());
  EXPECT_EQ(title(*card->getCardFriendBtn()), "删除牌友");
  EXPECT_EQ(card->getSeatBtn()->getTag(), PrivatePlayerInfoAlertLayer::kOffSeatTag);
  // The button works because the viewer is the host and the player is somebody else in a seat.
  EXPECT_TRUE(card->getSeatBtn()->getEnabled());
  testsupport::screenshot("private_table_bubble_card");
}

// The record passed in claims to be muted and online, yet both flags come out false, because 777
// has no place in the room. isHost speaks of the viewer and so stays true.
TEST_F(PrivateTableHeadsTest, APlayerWhoJustLeftIsNeitherMutedNorOnline) {
  const pf::Table values = root_->headInfoValues(*player(777, 3, {{"silence", true}, {"online", true}}));
  EXPECT_FALSE(values["isMicro"].get<bool>());
  EXPECT_FALSE(values["isOnline"].get<bool>());
  EXPECT_FALSE(values["isInDesk"].get<bool>());
  EXPECT_TRUE(values["isHost"].get<bool>());
  EXPECT_FALSE(values["isSelf"].get<bool>());
}

TEST_F(PrivateTableHeadsTest, TheHostTappingAnEmptySeatInvitesToThatSeat) {
  // A record without a player stands for the empty seat; setEnabled(true) marks it as one the
  // viewer may fill.
  auto seat = PrivatePlayerData::create(pf::Table::object());
  seat->setDirection(2);
  seat->setEnabled(true);
  head(2).resetData(seat);
  root_->headNodeDidClicked(head(2));
  auto invite = topDialog<InviteListViewAlertLayer>();
  ASSERT_NE(invite, nullptr);
  // The direction has to travel from the seat's record into the dialog, since the invitation later
  // reports it.
  EXPECT_EQ(invite->getDirection(), 2);
  const auto& list = invite->getDataSource();
  // Both friends are online, but 201 already has a seat, so only 501 remains.
  ASSERT_EQ(list.size(), 1u) << "the seated friend is not invited again";
  EXPECT_EQ(list[0]->getUid(), 501);
}

// A null record is neither a player nor an empty seat, so neither the bubble nor the invite list
// may open.
TEST_F(PrivateTableHeadsTest, AHeadWithoutARecordOpensNothing) {
  head(3).resetData(PrivatePlayerDataPtr());
  root_->headNodeDidClicked(head(3));
  EXPECT_TRUE(dialogs().empty());
}

TEST_F(PrivateTableHeadsTest, AnOnlookerGetsTheOnlookersChatAndASeatedPlayerTheFullOne) {
  tap(*overlay().getBiaoqingButton());
  EXPECT_NE(topDialog<ChatAlertLayer>(), nullptr);
  // Asks for the onlookers' type as well, so the full chat cannot be mistaken for it.
  EXPECT_EQ(topDialog<PrivateOnlookerChatAlertLayer>(), nullptr);
  // The full chat has to be gone before the second half, otherwise it could still cover the
  // button.
  alerts().popAllAlertLayer(true, false);
  step(0.3f);

  // The viewer moves from the seats to the last list, the onlookers, and 201 becomes host. The
  // table is not opened again, so the choice of chat must be made at the tap.
  setRoom(201, PrivateRoomStatus::kPlay, {{1, player(201, 1, {{"isHost", true}})}}, {player(kOwnUid, 5)});
  tap(*overlay().getBiaoqingButton());
  auto onlookers = topDialog<PrivateOnlookerChatAlertLayer>();
  ASSERT_NE(onlookers, nullptr);
  EXPECT_EQ(onlookers->getUid(), kOwnUid);
}

// The chat dialog grows out of the chat button's centre and stands 20 below the screen's centre.
TEST_F(PrivateTableHeadsTest, TheChatGrowsOutOfItsButton) {
  const auto& button = overlay().getBiaoqingButton();
  tap(*button);
  const auto chat = topDialog<ChatAlertLayer>();
  ASSERT_NE(chat, nullptr);
  const pf::NodePtr& panel = chat->getRootNode();
  const pf::Size size = panel->getContentSize();
  // The panel's position is the place of its anchor point, the point that stays fixed while the
  // panel scales. This is what must match the button's centre.
  const pf::Vec2 grows = panel->getParent()->convertToWorldSpace(panel->getPosition());
  const pf::Vec2 from = button->convertToWorldSpace(pf::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
  EXPECT_NEAR(grows.x, from.x, 0.5f);
  EXPECT_NEAR(grows.y, from.y, 0.5f);
  // The anchor is moved to make the panel grow from the button, so the middle has to be worked
  // out. An anchor of 0.5 adds nothing to the position, an anchor of 0 adds half the size.
  const pf::Vec2 anchor = panel->getAnchorPoint();
  const pf::Vec2 middle = panel->getParent()->convertToWorldSpace(
      pf::Vec2(panel->getPositionX() + (0.5f - anchor.x) * size.width, panel->getPositionY() + (0.5f - anchor.y) * size.height));
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  EXPECT_NEAR(middle.x, screen.width / 2, 0.5f);
  EXPECT_NEAR(middle.y, screen.height / 2 - 20, 0.5f);
}

TEST_F(PrivateTableHeadsTest, TheDeskTipIsPlainText) {
  overlay().getDeskTipLabel()->setVisible(true);
  root_->updateDeskTipLabel("<div fontcolor=#ff0000>等待</div>");
  // The full-width sign in the label shows that the bracket was replaced before the text reached
  // it, so the tag is not read as formatting.
  EXPECT_TRUE(shows(*overlay().getDeskTipLabel(), "＜")) << "markup shows as text";
  root_->updateDeskTipLabel("");
  // The "?" stands in for a missing string, so the check passes only for a string that is present
  // and empty.
  EXPECT_EQ(overlay().getDeskTipLabel()->getString().value_or("?"), "");
  // The label's own shadow markup is wrapped around the text here, which is why brackets inside a
  // message must not count as markup.
  EXPECT_EQ(PrivateTableRootLayer::getNormalText("好"), "<div shadow=1,-1,2,#000000>好</div>");
}

}  // namespace
}  // namespace mj::testprivatetable
