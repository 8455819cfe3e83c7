// The local hall's arena as its first player meets it, the running client over the real socket to
// the hall's whole world on the virtual clock: 幺鸡's invitation accepted from its dialog, 九筒
// joining, the match, the three tables on the hall's timetable and the final settlement. The
// money and the points move as a real server moves them: the entry gold is taken at the match,
// the own table's result and the red envelope are paid, and the arena home reads the points the
// standings showed, with the share of players beaten; the player is drawn as the woman she is.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "services/configs/IdConfig.h"
#include "services/models/arena/ArenaLevelData.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/guide/GuideManager.h"
#include "services/models/st/STManager.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "support/hall/LoopbackArenaTeamScript.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "ui/controllers/ArenaHomeController.h"
#include "ui/controllers/ArenaTeamController.h"
#include "ui/controllers/GameArenaController.h"
#include "ui/controllers/HallClientFixture.h"
#include "ui/scenes/SceneBase.h"
#include "ui/views/arena/ArenaHomeLevelNode.h"
#include "ui/views/arena/ArenaHomeRootLayer.h"
#include "ui/views/arena/ArenaLevelWinrateNode.h"
#include "ui/views/arena/ArenaTeamInviteAlertLayer.h"
#include "ui/views/arena/team/ArenaTeamMembersPanel.h"
#include "ui/views/arena/team/ArenaTeamMemberNode.h"
#include "ui/views/arena/team/ArenaTeamNode.h"
#include "ui/views/arena/team/ArenaTeamRootLayer.h"
#include "ui/views/game/arena/GameArenaRootLayer.h"
#include "ui/views/game/arena/RedEnvelopeOpenAmin.h"
#include "ui/views/game/arena/RedEnvelopeReceiveInfoAlertLayer.h"
#include "ui/views/game/arena/SituationGroupCell.h"
#include "ui/views/game/arena/SituationGroupListView.h"
#include "platform/ui/Text.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/game/arena/SituationSettleLayer.h"
#include "ui/views/game/settle/SettleLayer.h"
#include "ui/views/game/table/GameSeatLayerBase.h"

namespace mj::fixture {
namespace {

using Team = LoopbackArenaTeamScript;

class HallArenaEndToEndTest : public HallClientFixture {
 protected:
  void SetUp() override {
    HallClientFixture::SetUp();
    setValue(ArenaManager::kArenaOpenKey, true);
    ASSERT_NO_FATAL_FAILURE(logIn());
    // A player who leaves the first-login guide by its link: the guide is done and the statistics
    // tell the hall, which then starts its invitations.
    gVKSTMgr()->stLEGuideFinished(-1);
    gMgr().getGuideManager()->setMainlineGuideFinish();
    ASSERT_NO_FATAL_FAILURE(enterHome());
  }
  static std::string sceneName() {
    auto* scene = running<SceneBase>();
    return scene ? scene->getSceneName() : "";
  }
  template <class C>
  static C* screen() {
    auto* scene = running<SceneBase>();
    return scene ? dynamic_cast<C*>(scene->getController().get()) : nullptr;
  }
  static GameArenaManager& session() { return *gMgr().getGameArenaManager(); }
  // Quarter-second frames until `done`, for at most `seconds` of the clock.
  bool until(const std::function<bool()>& done, double seconds) {
    for (int frame = 0; !done() && frame < seconds * 4; ++frame) this->frame(0.25f);
    return done();
  }
  template <class T>
  static std::shared_ptr<T> openDialog(ControllerBase& controller) {
    for (const auto& alert : controller.getAlertRootLayer()->getAlertArr()) {
      if (auto found = std::dynamic_pointer_cast<T>(alert)) return found;
    }
    return nullptr;
  }
  // The text a rich label shows, its images left out.
  static std::string shownText(const RichLabel& label) {
    std::string text;
    label.walkElements([&text](pf::Node& element, int) {
      if (auto* run = dynamic_cast<pf::Text*>(&element)) text += run->getString();
      return false;
    });
    return text;
  }
  template <class Node>
  static std::shared_ptr<Node> shownOnTable() {
    auto* table = screen<GameArenaController>();
    if (!table) return nullptr;
    for (const auto& child : table->getArenaRootLayer()->getChildren()) {
      if (auto node = std::dynamic_pointer_cast<Node>(child)) return node;
    }
    return nullptr;
  }
};

TEST_F(HallArenaEndToEndTest, AnArenaTakesTheEntryGoldPaysTheTableAndTheEnvelopeAndMovesThePoints) {
  // 幺鸡's invitation, accepted in its dialog, opens his team's lobby.
  // The player closes whatever else opens at home meanwhile (the returning-player offer, 东家's
  // invitation to his friend room).
  std::shared_ptr<ArenaTeamInviteAlertLayer> invitation;
  ASSERT_TRUE(until([&] {
    HomeController* home = homeController();
    if (!home) return false;
    invitation = openDialog<ArenaTeamInviteAlertLayer>(*home);
    if (invitation) return true;
    const auto& open = home->getAlertRootLayer()->getAlertArr();
    if (!open.empty()) open.back()->close();
    return false;
  }, 90)) << "the invitation 40 s after the guide's statistics reached the hall";
  frames(0.5);
  // The storage box's guide points at the treasure bowl over the dialog: its button is pressed.
  const VKButtonPtr& accept = invitation->getAcceptButton();
  accept->getClickedListener()(*accept, false);
  ASSERT_TRUE(until([] { return sceneName() == "ArenaTeamScene" && screen<ArenaTeamController>(); }, 10)) << sceneName();
  auto* lobby = screen<ArenaTeamController>();
  const auto& places = lobby->getArenaTeamRootLayer()->getTeamNode()->getMembersPanel()->getMemberNodes();
  ASSERT_TRUE(until([&] { return places[2]->getData() != nullptr; }, 10)) << "九筒 joins 5 s after the player";
  EXPECT_EQ(places[1]->getData()->getUid(), kOwn);
  EXPECT_EQ(places[1]->getData()->getSex(), kFemale) << "the player is drawn as a woman";
  EXPECT_EQ(places[0]->getData()->getSex(), kMale);
  EXPECT_EQ(places[2]->getData()->getSex(), kFemale);
  testsupport::screenshot("hall_arena_lobby");

  // The match: the entry gold is taken at once.
  const long long before = hallGold();
  VKButton match;
  lobby->arenaTeamNodeDidClickedMatch(*lobby->getArenaTeamRootLayer()->getTeamNode(), match);
  ASSERT_TRUE(until([] { return screen<GameArenaController>() != nullptr; }, 10)) << sceneName();
  const long long entry = session().getMatchGold();
  ASSERT_GT(entry, 0);
  ASSERT_TRUE(until([&] { return hallGold() == before - entry && gMgr().getUserManager()->getGold() == hallGold(); }, 5))
      << hallGold();

  // The three tables and the final settlement, on the hall's timetable; the level change, then the
  // red envelope.
  // The player goes on from his table's settlement screen to the standings. Every seat of his
  // table, and so every settlement card, is of the sex the match screen gave its player.
  bool cardsSeen = false;
  ASSERT_TRUE(until([&] {
    auto* table = screen<GameArenaController>();
    if (!table) return false;
    const auto settlement = openDialog<SettleLayer>(*table);
    if (settlement && settlement->getIsLayerShow() && !settlement->getIsBottomMoving()) {
      if (!cardsSeen) {
        cardsSeen = true;
        int seats = 0;
        for (const auto& player : *session().getGameRoomData()->getPlayerDataArr()) {
          const auto matched = session().getGroupPlayerInfoByUid(player->getUid());
          EXPECT_NE(matched, nullptr) << player->getUid();
          if (matched) EXPECT_EQ(player->getSex(), matched->getSex()) << "the seat of " << player->getUid();
          ++seats;
        }
        EXPECT_EQ(seats, 4);
        testsupport::screenshot("hall_arena_settlement_cards");
      }
      table->getArenaRootLayer()->getSeatLayer()->settleLayerDidClickedContinue(*settlement);
    }
    return shownOnTable<RedEnvelopeOpenAmin>() != nullptr;
  }, 150)) << "the arena ends";
  const long long envelope = session().getSelfRedEnvelopeReward();
  EXPECT_GT(envelope, 0) << "the team won every table";
  ArenaMemberDataPtr own;
  for (const auto& member : session().getMyGroupPlayerDataArr()) {
    if (member->getUid() == kOwn) own = member;
  }
  ASSERT_NE(own, nullptr);
  const long long tableGold = own->getDeltaGold();
  const long long added = own->getAddArenaPoint();
  EXPECT_GT(tableGold, 0);
  EXPECT_EQ(added, 20);
  screen<GameArenaController>()->getAlertRootLayer()->popAllAlertLayer(true);
  auto opening = shownOnTable<RedEnvelopeOpenAmin>();
  frames(0.5);
  opening->touchOpen();
  frames(1.0);
  testsupport::screenshot("hall_arena_envelope_opened");
  const auto& members = session().getMyGroupPlayerDataArr();
  ASSERT_EQ(members.size(), 3u);
  for (const auto& member : members) EXPECT_EQ(member->getRedEnvelopeGold(), envelope) << member->getUid();
  ASSERT_TRUE(until([] { return shownOnTable<RedEnvelopeOpenAmin>() == nullptr; }, 10));
  EXPECT_TRUE(until([&] { return hallGold() == before - entry + tableGold + envelope; }, 5)) << hallGold();
  EXPECT_TRUE(until([&] { return gMgr().getUserManager()->getGold() == hallGold(); }, 5));

  // Each envelope of the standings tells what its member received.
  auto* table = screen<GameArenaController>();
  const auto standings = table->getArenaRootLayer()->getSituationSettleLayer();
  ASSERT_NE(standings, nullptr);
  int told = 0;
  for (const auto& cell : standings->getListView()->getCells()) {
    for (const auto& button : cell->getRedEnvelopes()) {
      if (!button || !button->isVisible()) continue;
      table->clickedSituationSettleLayerGroupRedEnvelope(*cell, *button);
      const auto receipt = openDialog<RedEnvelopeReceiveInfoAlertLayer>(*table);
      ASSERT_NE(receipt, nullptr);
      EXPECT_EQ(shownText(*receipt->getAmountLabel()), "+" + std::to_string(envelope));
      if (told++ == 0) {
        frames(0.5);
        testsupport::screenshot("hall_arena_envelope_receipt");
      }
      table->getAlertRootLayer()->popAllAlertLayer(true);
      frames(0.2);
    }
  }
  EXPECT_EQ(told, 3) << "the envelopes of the team that won";

  // The arena home reads the points the standings showed.
  const auto level = gMgr().getArenaManager()->getArenaLevelData();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->getPoint(), 1050 + added) << "the level change after the arena";
  ASSERT_TRUE(app_->enterScene("ArenaHomeScene", std::nullopt, "", 0));
  ASSERT_TRUE(until([] { return sceneName() == "ArenaHomeScene"; }, 5)) << sceneName();
  frames(1.0);
  EXPECT_EQ(gMgr().getArenaManager()->getArenaLevelData()->getPoint(), 1050 + added) << "the server's points";
  auto* home = screen<ArenaHomeController>();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->getArenaHomeRootLayer()->getLevelNode()->getWinrateNode()->getRateLabel()->getString(),
            ArenaLevelWinrateNode::rateText(85))
      << "the share of players beaten that the server gives";
  testsupport::screenshot("hall_arena_home_after");
}

}  // namespace
}  // namespace mj::fixture
