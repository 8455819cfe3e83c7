// Hand viewing end to end over the real socket: the client as the onlooker who asks the seated
// players of a scripted room, and as the seated player who answers a scripted onlooker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/configs/AlertIdConfig.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/NodeHelpers.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/controllers/PrivateTableFixture.h"
#include "ui/views/game/seat/HandCardsNodeBase.h"
#include "ui/views/game/seat/PlayerCardsNodeBase.h"
#include "ui/views/game/table/GameSeatLayerBase.h"
#include "ui/views/private/table/ApplyHandCardLayer.h"
#include "ui/views/private/table/DealApplyHandCardAlertLayer.h"

namespace mj::fixture {
namespace {

using S = PrivateRoomStatus;
// Numbering starts one above kFriend1 because he is the scripted host. Together with him these
// three fill the four seats, which leaves kOnlooker without one.
constexpr int kFriend2 = PrivateHallFixture::kFriend1 + 1;
constexpr int kFriend3 = PrivateHallFixture::kFriend1 + 2;
constexpr int kFriend4 = PrivateHallFixture::kFriend1 + 3;
constexpr int kOnlooker = PrivateHallFixture::kFriend1 + 4;
constexpr int kRounds = 4;

// Brings a scripted room to a running game and carries one request for a hand through to its
// answer. watchingAGame must come first, as it leaves the offer on the table. askAndGetAnswer then
// taps the offer, picks a head in the dialog, waits until the service holds the request and lets
// the scripted seat answer. It returns with the waiting tip gone, and each case checks what the
// answer did to the offer, the hands and the dialogs.
class PrivateTableHandViewTest : public PrivateTableFixture {
 protected:
  // The client watches the scripted host's full desk; the host sets a series and the game starts.
  void watchingAGame() {
    // An onlooker takes no seat, and entering also brings in the scripted host, so the three
    // friends fill the rest of the desk.
    ASSERT_NO_FATAL_FAILURE(enterTable(kHost, kWatch));
    fillDesk(kHost, {kFriend2, kFriend3, kFriend4});
    ASSERT_NO_FATAL_FAILURE(startGame());
  }
  void startGame() {
    // A new game is recognised by seat data other than the one held here. A check for null alone
    // would pass at once on data from an earlier game.
    const auto before = gMgr().getSeatManager()->getSeatData();
    // A series that already awaits confirmation is not set a second time.
    if (service->statusOf(kHost) != static_cast<int>(S::kComfirm)) {
      ASSERT_EQ(service->setSeries(kHost, kRounds, 4021, PrivateTableController::kHostPaysAll), 200);
    }
    // The host set the series himself, so only the other three seats confirm it.
    for (int uid : {kFriend2, kFriend3, kFriend4}) service->confirmSeries(uid, true);
    ASSERT_TRUE(framesUntil([&] {
      const auto round = gMgr().getSeatManager()->getSeatData();
      return round && round != before;
    }));
    // Runs past the delay of the offer, so callers find it already decided whether it shows.
    frames(kOfferDelay);
  }
  // The extra 0.1 s puts the check behind the moment the offer is due and not on it.
  static constexpr float kOfferDelay = PrivateTableController::kApplyCardDelay + 0.1f;
  static bool offerShown() { return shown(ui().getApplyCardNode()); }
  static bool tipShown() { return shown(ui().getApplyCardTipNode()); }
  // The offer must be visible and not covered, since it is opened by a tap. Gives null if no
  // picking dialog is open 0.3 s later, which callers have to check.
  std::shared_ptr<ApplyHandCardLayer> openPicking() {
    testsupport::tap(*ui().getApplyCardNode());
    frames(0.3);
    for (const auto& alert : table()->getAlertRootLayer()->getAlertArr()) {
      if (auto picking = std::dynamic_pointer_cast<ApplyHandCardLayer>(alert)) return picking;
    }
    return nullptr;
  }
  // Reads the player's data without a null check, so the uid must be that of a player in the room.
  static int seatOf(int uid) { return gMgr().getPrivateManager()->getPlayerData(uid)->getPosition(); }
  // The onlooker asks `seated` through the picking dialog and the scripted seat answers.
  void askAndGetAnswer(int seated, bool confirm) {
    auto picking = openPicking();
    ASSERT_NE(picking, nullptr);
    const std::size_t asked = sent(REQUEST_PRIVATE_APPLY_HAND_CARD);
    testsupport::tap(*picking->getHeadNode(seatOf(seated)));
    frames(0.2);
    ASSERT_EQ(sent(REQUEST_PRIVATE_APPLY_HAND_CARD), asked + 1);
    EXPECT_EQ(lastSent(REQUEST_PRIVATE_APPLY_HAND_CARD)["touid"], seated);
    // While a request is pending the tip replaces the offer, so a second one cannot be started
    // from it.
    EXPECT_FALSE(offerShown());
    EXPECT_TRUE(tipShown());
    // The scripted answer goes straight to the service, while the question travels over the
    // socket. Answering before the service holds the request would leave it nothing to answer.
    ASSERT_TRUE(framesUntil([&] { return service->pendingHandViewsOf(kHost).count(kOwn) == 1; }));
    ASSERT_EQ(service->answerHandCard(seated, kOwn, confirm), 200);
    ASSERT_TRUE(framesUntil([] { return !tipShown(); }));
    frames(0.2);
  }
  static HandCardsNodeBase& handOf(int uid) {
    const auto player = gMgr().getPrivateManager()->getPlayerData(uid);
    // The cards are found by the player's direction, whereas the heads in the picking dialog go by
    // position; the two must not be swapped.
    return *table()->getTableRootLayer()->getSeatLayer()->getPlayerCardsNode(player->getDirection())->getHandCardsNode();
  }
  static int tilesShown(const HandCardsNodeBase& hand) {
    int count = 0;
    // Only views that hold card data count, so an empty view does not pass for a tile.
    for (const auto& view : hand.getCardNodeArr()) count += view->getCardData() != nullptr;
    return count;
  }
};

TEST_F(PrivateTableHandViewTest, FourRefusalsEndTheOfferForTheGameAndRefusersTurnGrey) {
  ASSERT_NO_FATAL_FAILURE(watchingAGame());
  ASSERT_TRUE(offerShown());
  const std::vector<int> seated = {kFriend2, kFriend3, kFriend4, kHost};
  for (std::size_t i = 0; i < seated.size(); ++i) {
    SCOPED_TRACE(seated[i]);
    ASSERT_NO_FATAL_FAILURE(askAndGetAnswer(seated[i], false));
    EXPECT_EQ(tableToasts().back(), "查看手牌申请被拒绝");
    // After the first three refusals i + 1 is 1, 2 and 3 and the offer returns; after the last it
    // is 4 and the offer stays away.
    EXPECT_EQ(offerShown(), i + 1 < 4) << "back after each of the first three refusals only";
    // Looks into the dialog once, halfway through, when kFriend2 and kFriend3 have refused and the
    // other two can still be asked.
    if (i == 1) {
      auto picking = openPicking();
      ASSERT_NE(picking, nullptr);
      for (int uid : seated) {
        const bool refused = uid == kFriend2 || uid == kFriend3;
        EXPECT_EQ(picking->getPlayers().at(seatOf(uid))->getEnabled(), !refused) << uid;
        // Compared as an optional, so a head whose state cannot be told fails for both kinds of
        // player.
        EXPECT_EQ(NodeHelpers::isGray(*picking->getHeadNode(seatOf(uid))), std::optional<bool>(refused));
      }
      testsupport::screenshot("private_table_apply_hand_card_refusers");
      const std::size_t asked = sent(REQUEST_PRIVATE_APPLY_HAND_CARD);
      testsupport::tap(*picking->getHeadNode(seatOf(kFriend2)));
      frames(0.2);
      EXPECT_EQ(sent(REQUEST_PRIVATE_APPLY_HAND_CARD), asked) << "a refuser cannot be asked again";
      // The tap on a refuser leaves the dialog open. It has to go before the next turn of the
      // loop, which taps the offer beneath it.
      table()->getAlertRootLayer()->backKeyOnClicked();
      frames(0.3);
    }
  }
  frames(kOfferDelay);
  EXPECT_FALSE(offerShown());
  // One request for each seat; the tap on the refuser added none.
  EXPECT_EQ(sent(REQUEST_PRIVATE_APPLY_HAND_CARD), 4u);
}

// The grant is told by its push alone: the table redraws from the tiles it holds, and asks the
// server for no table.
TEST_F(PrivateTableHandViewTest, AGrantShowsOnlyThatSeatsHandFaceUpWithoutAskingForTheTable) {
  ASSERT_NO_FATAL_FAILURE(watchingAGame());
  for (int uid : {kHost, kFriend2, kFriend3, kFriend4}) {
    EXPECT_FALSE(handOf(uid).isCardShowState()) << "an onlooker sees no hand before a grant: " << uid;
  }
  // Read before the grant, so that requests sent on entry or at the start of the game do not
  // count.
  const std::size_t restores = sent(REQUEST_SEAT_RESTORE);
  ASSERT_NO_FATAL_FAILURE(askAndGetAnswer(kFriend3, true));
  EXPECT_EQ(gMgr().getPrivateManager()->getShowUid(), std::optional<int>(kFriend3));
  ASSERT_TRUE(framesUntil([&] { return handOf(kFriend3).isCardShowState(); }));
  // Leaves time for a restore that would be sent shortly after the hand is turned up.
  frames(0.5);
  EXPECT_EQ(sent(REQUEST_SEAT_RESTORE), restores) << "a grant needs no restore";
  // A hand has 13 tiles, or 14 just after a draw, so the exact number depends on the moment.
  EXPECT_GE(tilesShown(handOf(kFriend3)), 13);
  for (int uid : {kHost, kFriend2, kFriend4}) EXPECT_FALSE(handOf(uid).isCardShowState()) << uid;
  // Another full delay, in case an offer was still scheduled when the grant came.
  frames(kOfferDelay);
  EXPECT_FALSE(offerShown()) << "no further offer once a hand is shown";
  testsupport::screenshot("private_table_hand_view_granted");
}

TEST_F(PrivateTableHandViewTest, AGrantShortOfHeartsOffersTheConfiguredCostAndTheNextGameClearsAll) {
  // One heart against a cost of two, so the seat's consent alone cannot open the hand.
  service->setHeart(kOwn, 1);  // a view costs the configured 2
  ASSERT_NO_FATAL_FAILURE(watchingAGame());
  // This refusal is what the next game has to clear; without it the checks at the end would pass
  // on a list that was never filled.
  ASSERT_NO_FATAL_FAILURE(askAndGetAnswer(kFriend2, false));
  ASSERT_NO_FATAL_FAILURE(askAndGetAnswer(kFriend3, true));
  // The seat agreed, but the view was not paid for, so no player is recorded as shown.
  EXPECT_EQ(gMgr().getPrivateManager()->getShowUid(), std::nullopt);
  EXPECT_TRUE(offerShown()) << "the offer comes back with the heart offer";
  const auto dialogs = tableDialogs();
  EXPECT_NE(std::find(dialogs.begin(), dialogs.end(), AlertId::kPrivateHeartNoEnough), dialogs.end());
  EXPECT_EQ(gMgr().getPrivateManager()->getHeartConfig()->getOnlook(), 2);
  // The heart offer lies over the table and would catch the tap on the offer node.
  table()->getAlertRootLayer()->popAllAlertLayer(true);
  frames(0.3);
  auto picking = openPicking();
  ASSERT_NE(picking, nullptr);
  EXPECT_EQ(picking->getCost(), 2) << "the cost line names what the heart offer asks";
  table()->getAlertRootLayer()->popAllAlertLayer(true);
  frames(0.3);

  // The game ends; the next one starts with nobody refused and the offer back.
  frames(4);
  service->playRound(kHost);
  ASSERT_TRUE(framesUntil([] { return gMgr().getPrivateManager()->getRoomStatus() == S::kRoundOver; }, 4000));
  // Taken once the round is over, so that different data afterwards can only belong to the next
  // game.
  const auto first = gMgr().getSeatManager()->getSeatData();
  // All four seats are scripted here, so the next game starts without any action by the client.
  for (int uid : {kHost, kFriend2, kFriend3, kFriend4}) service->ready(uid);
  ASSERT_TRUE(framesUntil([&] { return gMgr().getSeatManager()->getSeatData() != first; }));
  frames(kOfferDelay);
  EXPECT_EQ(gMgr().getPrivateManager()->getRejectlistDataByUid(kOwn), std::nullopt);
  EXPECT_TRUE(offerShown());
  // The settlement screen still lies over the table; the offer's handler opens the dialog.
  table()->applyCardNodeOnClicked(*table()->getPrivateTableRootLayer());
  picking = nullptr;
  for (const auto& alert : table()->getAlertRootLayer()->getAlertArr()) {
    if (auto found = std::dynamic_pointer_cast<ApplyHandCardLayer>(alert)) picking = found;
  }
  ASSERT_NE(picking, nullptr);
  // This includes kFriend2, who refused in the game before.
  for (const auto& [seat, player] : picking->getPlayers()) EXPECT_TRUE(player->getEnabled()) << seat;
}

TEST_F(PrivateTableHandViewTest, TheSeatedPlayerAnswersAnOnlookerInADialogThatStaysUntilAnswered) {
  ASSERT_NO_FATAL_FAILURE(enterTable(kHost));
  // The own player, the host and these two make four, so the onlooker is entered only with kWatch
  // as his position.
  fillDesk(kHost, {kFriend2, kFriend3});
  ASSERT_NO_FATAL_FAILURE(scriptedEnter(kOnlooker, kHost, kWatch));
  ASSERT_EQ(service->setSeries(kHost, kRounds, 4021, PrivateTableController::kHostPaysAll), 200);
  for (int uid : {kFriend2, kFriend3}) service->confirmSeries(uid, true);
  // The fourth confirmation is the client's own and goes through its manager; the game does not
  // start until it arrives.
  ASSERT_TRUE(gMgr().getPrivateManager()->requestDealSettingInfo(true).ok);
  ASSERT_TRUE(framesUntil([] { return gMgr().getSeatManager()->getSeatData() != nullptr; }));
  table()->getAlertRootLayer()->popAllAlertLayer(true);
  // A first request is made and refused before the own player is asked, so that his dialog has an
  // earlier refuser to list.
  ASSERT_EQ(service->applyHandCard(kOnlooker, kFriend2), 200);
  ASSERT_EQ(service->answerHandCard(kFriend2, kOnlooker, false), 200);

  ASSERT_EQ(service->applyHandCard(kOnlooker, kOwn), 200);
  std::shared_ptr<DealApplyHandCardAlertLayer> answer;
  ASSERT_TRUE(framesUntil([&] {
    for (const auto& alert : table()->getAlertRootLayer()->getAlertArr()) {
      // The assignment inside the condition keeps the dialog for the checks below and ends the
      // search at the first match.
      if ((answer = std::dynamic_pointer_cast<DealApplyHandCardAlertLayer>(alert))) return true;
    }
    return false;
  }));
  EXPECT_EQ(answer->getApplyUid(), kOnlooker);
  ASSERT_EQ(answer->getRefuserHeads().size(), 1u) << "the earlier refuser is listed";
  EXPECT_EQ(answer->getRefuserHeads()[0]->getUid(), kFriend2);
  table()->getAlertRootLayer()->backKeyOnClicked();
  // A tap close to the corner, outside the dialog. Together with the back key it covers both ways
  // of closing without an answer.
  testsupport::tapAt(pf::Vec2(5, 5));
  frames(0.3);
  EXPECT_NE(answer->getParent(), nullptr) << "neither back nor outside closes it";
  // Ignoring counts as an answer: it closes the dialog and sends the refusal checked below.
  testsupport::tap(*answer->getIgnoreButton());
  frames(0.3);
  EXPECT_EQ(answer->getParent(), nullptr);
  ASSERT_EQ(sent(REQUEST_PRIVATE_DEAL_APPLY_HAND_CARD), 1u);
  EXPECT_EQ(lastSent(REQUEST_PRIVATE_DEAL_APPLY_HAND_CARD)["touid"], kOnlooker);
  EXPECT_EQ(lastSent(REQUEST_PRIVATE_DEAL_APPLY_HAND_CARD)["confirm"], false);
  // The service must have dropped the request as well, so the refusal arrived and was not merely
  // sent.
  EXPECT_TRUE(framesUntil([&] { return service->pendingHandViewsOf(kHost).empty(); }));
}

}  // namespace
}  // namespace mj::fixture
