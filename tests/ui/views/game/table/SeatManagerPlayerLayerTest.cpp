// The seat overlay binds its per-seat marks to the seated players, shows each action's word, burst
// event and voice, and keeps the ready flags in step with the round.
#include "ui/views/game/table/SeatManagerPlayerLayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "services/configs/IdConfig.h"
#include "table/seat/SeatActionData.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "services/utils/AudioManager.h"
#include "services/configs/PlatformConfig.h"
#include "platform/audio/AudioEngine.h"
#include "services/utils/GameSpeaker.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "ui/views/game/seat/SeatAnimBase.h"
#include "ui/views/game/table/SeatActionAnimateNode.h"
#include "ui/views/game/table/SeatAnGangAnim.h"
#include "ui/views/game/table/SeatMingGangAnim.h"
#include "ui/views/game/table/SeatTitleAnimateNode.h"
#include "ui/views/game/table/TableFixture.h"
#include "platform/base/Random.h"
#include "platform/render/Sprite.h"
#include "support/Screenshot.h"

namespace mj::tabletest {
namespace {

namespace A = MjAction;

// One tile event as the overlay sent it. An event without a card compares unequal to one with a
// card, so a card that should not be there fails the test.
struct SideEvent {
  std::string name;
  int targetDir;
  std::optional<int> card;
  bool operator==(const SideEvent&) const = default;
};
// GoogleTest finds this by argument lookup and uses it to print both sides of a failed comparison.
void PrintTo(const SideEvent& e, std::ostream* os) {
  *os << e.name << " to " << e.targetDir;
  if (e.card) *os << " on " << *e.card;
}

// Tests change the models of a dealt table, pass them to the overlay through reload() or
// showAction(), and then read its nodes or the two recordings: played_ for voice files and events_
// for tile events. Both recordings grow until a test clears them.
class SeatManagerPlayerLayerTest : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    // The hand must be dealt before the overlay is made, because makeOverlay() passes the table's
    // room and seat models on at once.
    dealHand();
    overlay_ = makeOverlay<SeatManagerPlayerLayer>(4);
    setValue(kSoundState, true);
    gAudioMgr().setEffectListener([this](const std::string& name) { played_.push_back(name); });
    for (const char* name : {"show_hupai_anim", "show_fangpao_anim", "show_shangpai_anim"}) {
      // Registered under this fixture as owner; TearDown() removes the same names for the same
      // owner, since the handler writes to events_.
      regMsg(this, [this](const std::string& event, const BusPayload& payload) {
        const auto& data = payload.data;
        // The bus hands over its own spelling of the name; names compare without case.
        std::string name = event;
        // The cast to unsigned char is needed because tolower() is undefined for negative values
        // other than EOF.
        for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // A missing side is recorded as -1, which matches no direction, so the comparison fails
        // instead of taking it for the bottom side.
        events_.push_back({name, data.value("targetDir", -1),
                           data.contains("card") ? std::optional<int>(data["card"].get<int>()) : std::nullopt});
      }, name);
    }
  }
  // Undoes what outlives the fixture: the handlers and the effect listener hold a pointer to it,
  // and a fixed random source would reach into the next test. The overlay is released while the
  // base fixture still stands.
  void TearDown() override {
    for (const char* name : {"show_hupai_anim", "show_fangpao_anim", "show_shangpai_anim"}) unregMsg(this, name);
    gAudioMgr().setEffectListener(nullptr);
    pf::setRandom(nullptr);
    overlay_.reset();
    TableFixture::TearDown();
  }

  // An overlay over three fresh seat layers on the scene, bound to the table's players.
  template <class Overlay>
  std::shared_ptr<Overlay> makeOverlay(int playerCount) {
    // The members now name the new layers. After a second call, bottom_ and its siblings belong to
    // the second overlay, while overlay_ still uses the first three.
    bottom_ = pf::Node::create();
    middle_ = pf::Node::create();
    top_ = pf::Node::create();
    for (const auto& layer : {bottom_, middle_, top_}) scene_->addChild(layer, 100);
    auto overlay = SeatManagerPlayerLayer::createFor<Overlay>({playerCount, true, bottom_, middle_, top_});
    middle_->addChild(overlay, 1);
    overlay->setGameType(kGuoBiaoDaZhongGame);
    // The room model comes first, as in the seat layer's own reload, since it is what binds each
    // uid to its side.
    overlay->resetGameRoomData(single().getGameRoomData(), false);
    overlay->resetSeatData(seat(), false);
    return overlay;
  }
  // The seat layer's reload calls, in its order.
  void reload(bool isDealing) {
    // Kept apart from the two resets because the overlay remembers it: a later resetSeatData() on
    // its own still counts as part of the deal.
    overlay_->setIsDealing(isDealing);
    overlay_->resetGameRoomData(single().getGameRoomData(), isDealing);
    overlay_->resetSeatData(seat(), isDealing);
  }
  static std::shared_ptr<SeatData> seat() { return single().getSeatData(); }
  // Throws when nobody sits there, so a test on a wrong direction stops at once.
  static int uidAt(int direction) { return seat()->getUidWithDirection(direction).value(); }
  // Returns the room's own record and not a copy: a change made through it reaches the overlay
  // with the next reload. Null when no player has that direction.
  static std::shared_ptr<SeatPlayerData> playerAt(int direction) {
    for (const auto& player : *single().getGameRoomData()->getPlayerDataArr()) {
      if (player->getDirection() == direction) return player;
    }
    return nullptr;
  }
  // A table that gives no record is reported with its content, since the overlay silently ignores
  // a null record.
  static SeatActionDataPtr action(const pf::Table& table) {
    auto record = SeatActionData::create(table);
    EXPECT_NE(record, nullptr) << table.dump();
    return record;
  }
  // The flag of a direction: the flag the uid at that direction is bound to.
  pf::NodePtr flagAt(int direction) const { return overlay_->getTingFlagNodeUidMap().at(uidAt(direction)); }
  // The words playing on a side's word node, by the name of the word's picture.
  std::vector<std::string> wordsAt(int direction) {
    // Only effects at order 0 or above are read, as bursts lie behind the word at -1. The name is
    // the picture's file name without folder and extension, such as node_table_hu_fonts.
    std::vector<std::string> words;
    for (const auto& child : overlay_->getActionAnimateNode(direction)->getChildren()) {
      const auto effect = std::dynamic_pointer_cast<SeatAnimBase>(child);
      if (!effect || child->getLocalZOrder() < 0) continue;
      const auto word = std::dynamic_pointer_cast<pf::Sprite>(effect->getResourceNode()->getChildByName("word"));
      if (!word) continue;
      const std::string& key = word->getTexture()->key();
      words.push_back(std::filesystem::path(key).stem().string());
    }
    return words;
  }
  // The burst behind a side's word: "minggang", "angang" or nothing.
  std::string burstAt(int direction) {
    for (const auto& child : overlay_->getActionAnimateNode(direction)->getChildren()) {
      // The order is what tells a burst from a word; the first child at -1 decides the answer.
      if (child->getLocalZOrder() != -1) continue;
      if (std::dynamic_pointer_cast<SeatMingGangAnim>(child)) return "minggang";
      if (std::dynamic_pointer_cast<SeatAnGangAnim>(child)) return "angang";
      // Matches no expected value, so an unknown node behind the word makes a test fail.
      return "other";
    }
    return "";
  }
  // Changes the round model only; the flag follows when the overlay is next given the model.
  void setTing(int direction, bool ting) { seat()->getPlayerCardsDataWithDirection(direction)->setTing(ting); }

  pf::NodePtr bottom_, middle_, top_;
  std::shared_ptr<SeatManagerPlayerLayer> overlay_;
  std::vector<std::string> played_;
  std::vector<SideEvent> events_;
};

TEST_F(SeatManagerPlayerLayerTest, EverySeatedPlayerIsBoundToTheElementsOfItsDirection) {
  ASSERT_EQ(overlay_->getDirectionList(), (std::vector<int>{kBottomIndex, kRightIndex, kTopIndex, kLeftIndex}));
  for (int direction : overlay_->getDirectionList()) {
    const int uid = uidAt(direction);
    const auto flag = overlay_->getTingFlagNodeUidMap().at(uid);
    // The map by uid and the getter by direction must lead to the same node, otherwise an action
    // would move another seat's flag.
    EXPECT_EQ(flag, overlay_->getTingFlagNode(direction)) << direction;
    EXPECT_EQ(flag->getParent(), bottom_.get());
    EXPECT_EQ(overlay_->getSpeakerUidMap().at(uid), overlay_->getSpeaker(direction));
    EXPECT_EQ(overlay_->getTitleAnimateNodeUidMap().at(uid), overlay_->getTitleAnimateNode(direction));
  }
  // Seats that change hands: the new player addresses the old seat's elements at once.
  const auto right = playerAt(kRightIndex);
  const int rightUid = right->getUid();
  // An offset of 5000 gives a uid that no other seat is expected to have.
  right->setUid(rightUid + 5000);
  reload(false);
  // The old uid must be gone, not merely joined by the new one.
  EXPECT_EQ(overlay_->getSpeakerUidMap().count(rightUid), 0u);
  EXPECT_EQ(overlay_->getSpeakerUidMap().at(rightUid + 5000), overlay_->getSpeaker(kRightIndex));
  // The record belongs to the table, so the uid is put back before the fixture takes the table
  // down.
  right->setUid(rightUid);
}

TEST_F(SeatManagerPlayerLayerTest, ATwoPlayerTableHasOnlyTheBottomAndTopElements) {
  // The table itself keeps its four players; only the overlay is made for two, so the left and
  // right players must stay unbound.
  const auto two = makeOverlay<SeatManagerPlayerLayer>(2);
  EXPECT_EQ(two->getDirectionList(), (std::vector<int>{kBottomIndex, kTopIndex}));
  EXPECT_EQ(bottom_->getChildrenCount(), 2u) << "two ready flags";
  std::set<int> bound;
  // Turns each bound uid back into its direction through the seat model, which makes the check
  // independent of the uids dealt.
  for (const auto& [uid, speaker] : two->getSpeakerUidMap()) bound.insert(*seat()->getDirectionWithUid(uid));
  EXPECT_EQ(bound, (std::set<int>{kBottomIndex, kTopIndex}));
  EXPECT_EQ(two->getTingFlagNodeUidMap().size(), 2u);
  EXPECT_EQ(two->getTitleAnimateNodeUidMap().size(), 2u);
}

TEST_F(SeatManagerPlayerLayerTest, ReadyFlagsShowForTheSeatsThatDeclaredTingWhileTheTableIsPlaying) {
  ASSERT_EQ(seat()->getStatus(), kSeatPlaying);
  // Two seats are ready and two are not, so a flag that follows the wrong seat shows up.
  setTing(kRightIndex, true);
  setTing(kTopIndex, true);
  reload(false);
  for (int direction : overlay_->getDirectionList()) {
    EXPECT_EQ(flagAt(direction)->isVisible(), direction == kRightIndex || direction == kTopIndex) << direction;
  }

  // A deal hides them all and the reloads of the deal change nothing.
  reload(true);
  for (int direction : overlay_->getDirectionList()) EXPECT_FALSE(flagAt(direction)->isVisible()) << direction;
  // This reset says it is no deal, yet the flags stay hidden, because the setIsDealing(true) of
  // the reload above is still in force.
  overlay_->resetSeatData(seat(), false);
  EXPECT_FALSE(flagAt(kRightIndex)->isVisible());
  reload(false);
  EXPECT_TRUE(flagAt(kRightIndex)->isVisible()) << "the next ordinary reload shows them again";

  // Out of play, and without a round model, every flag is hidden.
  seat()->setStatus(kSeatLack);
  overlay_->resetSeatData(seat(), false);
  EXPECT_FALSE(flagAt(kRightIndex)->isVisible());
  // Back in play before the null model is passed, so that the hiding can only come from the
  // missing model.
  seat()->setStatus(kSeatPlaying);
  overlay_->resetSeatData(nullptr, false);
  EXPECT_FALSE(flagAt(kTopIndex)->isVisible());
}

TEST_F(SeatManagerPlayerLayerTest, ReadyFlagsTakeTheirSidesPictureScaleAndPlace) {
  // Places are measured from the table's centre column at 569: the side flags stand 85 to either
  // side, at 654 and 484. The left flag uses the right one's picture, mirrored.
  struct Case {
    int direction;
    float x, y, scale;
    const char* frame;
    bool mirrored;
  };
  const Case cases[] = {{kBottomIndex, 569, 298, 0.58f, "table_tingpai_big.png", false},
                        {kRightIndex, 654, 380, 0.5f, "table_tingpai_2.png", false},
                        {kTopIndex, 569, 445, 0.48f, "table_tingpai_big.png", false},
                        {kLeftIndex, 484, 380, 0.5f, "table_tingpai_2.png", true}};
  for (const auto& c : cases) {
    const auto flag = std::dynamic_pointer_cast<pf::Sprite>(overlay_->getTingFlagNode(c.direction));
    ASSERT_NE(flag, nullptr);
    EXPECT_FLOAT_EQ(flag->getPositionX(), c.x) << c.direction;
    EXPECT_FLOAT_EQ(flag->getPositionY(), c.y) << c.direction;
    EXPECT_FLOAT_EQ(flag->getScale(), c.scale) << c.direction;
    EXPECT_EQ(flag->getLocalZOrder(), 3);
    EXPECT_EQ(flag->isFlippedX(), c.mirrored) << c.direction;
    EXPECT_EQ(overlay_->getTingFlagNodeCenter(c.direction).frameName, c.frame);
    // A frame that cannot be found is replaced by a placeholder, which would still pass the checks
    // on place and scale.
    EXPECT_FALSE(flag->getSpriteFrame()->isPlaceholder()) << c.frame << " comes from the table's atlas";
  }
}

// Follows the flight step by step: to the overlay at 250 from the centre, five turns, a wait, then
// the move to its own place at 85 from the centre and the return to the seat layer.
TEST_F(SeatManagerPlayerLayerTest, AFlyInSpinsTheFlagFromItsStartAndSettlesItBackInTheSeatLayer) {
  const int uid = uidAt(kRightIndex);
  const auto flag = flagAt(kRightIndex);
  overlay_->playTingFlagNodeAnimate(uid);
  EXPECT_EQ(flag->getParent(), overlay_.get()) << "it flies over the overlay";
  EXPECT_FLOAT_EQ(flag->getPositionX(), 569 + 250);
  EXPECT_FLOAT_EQ(flag->getScale(), 0.9f);
  frame(0.25f);
  EXPECT_TRUE(flag->isVisible());
  // Five turns are 1800 degrees; 900 after 0.25 s means the spin takes half a second.
  EXPECT_NEAR(flag->getRotation(), 900, 1) << "half of five turns";
  // Now 0.55 s in: the turns are done, but the flag has not left its starting point.
  frame(0.3f);
  EXPECT_FLOAT_EQ(flag->getPositionX(), 569 + 250) << "it waits before it moves";
  // Small frames let each step of the sequence start in its turn; together they bring the time to
  // 0.75 s.
  for (int i = 0; i < 4; ++i) frame(0.05f);
  EXPECT_EQ(flag->getParent(), bottom_.get());
  EXPECT_EQ(flag->getLocalZOrder(), 3);
  EXPECT_FLOAT_EQ(flag->getPositionX(), 569 + 85);
  EXPECT_FLOAT_EQ(flag->getScale(), 0.5f);
}

TEST_F(SeatManagerPlayerLayerTest, ATingHoldsItsFlagBackUntilTheWordHasPlayedThenFliesItIn) {
  const int right = uidAt(kRightIndex);
  const auto flag = flagAt(kRightIndex);
  // The model is ready before the word starts, so each reload from here on has a reason to show
  // the flag, and only the playing word holds it back.
  setTing(kRightIndex, true);
  overlay_->showAction(seat(), action({{"uid", right}, {"action", A::kTing}, {"cards", {9}}}));
  EXPECT_EQ(wordsAt(kRightIndex), std::vector<std::string>{"node_table_ting_fonts"});
  EXPECT_TRUE(overlay_->getIsShowingTingWord());
  // The reload that follows the action finds the seat ready, but the word is still playing.
  reload(false);
  EXPECT_FALSE(flag->isVisible());
  frame(0.7f);
  reload(false);
  EXPECT_FALSE(flag->isVisible());
  EXPECT_EQ(flag->getParent(), bottom_.get());
  // The time is now 0.76 s, just past the 0.75 s that 45 frames last at 60 a second; at 0.7 s the
  // flag was still held back.
  frame(0.06f);  // the word's 45 frames have played
  EXPECT_FALSE(overlay_->getIsShowingTingWord());
  EXPECT_EQ(flag->getParent(), overlay_.get()) << "flying in";
  EXPECT_TRUE(flag->isVisible());
  // Runs the whole flight, after which the flag is back in the seat layer and stays visible.
  for (int i = 0; i < 7; ++i) frame(0.1f);
  EXPECT_EQ(flag->getParent(), bottom_.get());
  EXPECT_TRUE(flag->isVisible());
  EXPECT_FLOAT_EQ(flag->getPositionY(), 320 + 60);
}

TEST_F(SeatManagerPlayerLayerTest, ATingWhoseWordCannotPlayFliesTheFlagInAtOnce) {
  auto& files = pf::FileUtils::getInstance();
  const auto paths = files.getSearchPaths();
  // With no search path the word's resource cannot be found. The paths are put back right after
  // the action, because the later steps need their pictures again.
  files.setSearchPaths({});
  setTing(kTopIndex, true);
  overlay_->showAction(seat(), action({{"uid", uidAt(kTopIndex)}, {"action", A::kTing}, {"cards", {9}}}));
  files.setSearchPaths(paths);
  // The hold on the flags normally ends with the word. When no word plays it must not stay set, or
  // no reload would show a flag again.
  EXPECT_FALSE(overlay_->getIsShowingTingWord()) << "the other flags keep following the round";
  EXPECT_EQ(flagAt(kTopIndex)->getParent(), overlay_.get());
  // Another seat is used to prove it, as the top flag is still in flight.
  setTing(kLeftIndex, true);
  reload(false);
  EXPECT_TRUE(flagAt(kLeftIndex)->isVisible());
}

TEST_F(SeatManagerPlayerLayerTest, ActionsShowTheirWordBurstAndTileEventAtTheirSeats) {
  const int right = uidAt(kRightIndex), top = uidAt(kTopIndex), left = uidAt(kLeftIndex);
  struct Case {
    pf::Table record;
    std::vector<std::string> words;  // by direction: bottom, right, top, left
    std::string burst;               // behind the word
    // Claims and kongs burst at the claimer, a self-drawn win and a robbed kong at the winner, and
    // a win on a discard after a kong at the discarder. Only the added kong carries its tile, 7,
    // since it has no fromUid.
    std::vector<SideEvent> events;
  };
  const std::string none;
  // Builds the four expected words with just one filled in; the direction serves as the index.
  const auto at = [](int direction, const char* word) {
    std::vector<std::string> words(4);
    words[direction] = word;
    return words;
  };
  const std::vector<Case> cases = {
      {{{"uid", right}, {"action", A::kPeng}, {"cards", {5, 5, 5}}, {"fromUid", top}},
       at(kRightIndex, "node_table_peng_fonts"), none, {{"show_shangpai_anim", kRightIndex, std::nullopt}}},
      {{{"uid", left}, {"action", A::kChow}, {"cards", {1, 2, 3}}, {"fromUid", top}},
       at(kLeftIndex, "node_table_chi_fonts"), none, {{"show_shangpai_anim", kLeftIndex, std::nullopt}}},
      // An added kong names the pung it grew from.
      {{{"uid", top}, {"action", A::kMingGang}, {"cards", {7, 7, 7, 7}}},
       at(kTopIndex, "node_table_gang_fonts"), "minggang", {{"show_shangpai_anim", kTopIndex, 7}}},
      {{{"uid", top}, {"action", A::kChowGang}, {"cards", {8, 8, 8, 8}}, {"fromUid", left}},
       at(kTopIndex, "node_table_gang_fonts"), "minggang", {{"show_shangpai_anim", kTopIndex, std::nullopt}}},
      {{{"uid", right}, {"action", A::kAnGang}, {"cards", {9, 9, 9, 9}}},
       at(kRightIndex, "node_table_angang_fonts"), "angang", {{"show_shangpai_anim", kRightIndex, std::nullopt}}},
      {{{"uid", right}, {"action", A::kDrawWin}, {"cards", {9}}, {"hu", {{"uid", right}, {"action", A::kDrawWin}}}},
       at(kRightIndex, "node_table_zimo_fonts"), none, {{"show_hupai_anim", kRightIndex, std::nullopt}}},
      {{{"uid", left}, {"action", A::kQiangGangWin}, {"cards", {9}}, {"fromUid", top},
        {"hu", {{"uid", left}, {"action", A::kQiangGangWin}}}},
       at(kLeftIndex, "node_table_hu_fonts"), none, {{"show_hupai_anim", kLeftIndex, std::nullopt}}},
      {{{"uid", left}, {"action", A::kDiscardGangWin}, {"cards", {9}}, {"fromUid", top},
        {"hu", {{"uid", left}, {"action", A::kDiscardGangWin}}}},
       at(kLeftIndex, "node_table_hu_fonts"), none, {{"show_fangpao_anim", kTopIndex, std::nullopt}}},
      // A win on a kong's replacement draw reads as self-drawn and bursts no tile.
      {{{"uid", top}, {"action", A::kGangDrawWin}, {"cards", {9}}, {"hu", {{"uid", top}, {"action", A::kGangDrawWin}}}},
       at(kTopIndex, "node_table_zimo_fonts"), none, {}},
      {{{"uid", top}, {"action", A::kDouble}}, at(kTopIndex, "node_table_jiabei_fonts"), none, {}},
      {{{"uid", top}, {"action", A::kDiscard}, {"cards", {9}}}, std::vector<std::string>(4), none, {}},
      {{{"uid", top}, {"action", A::kDraw}, {"cards", {9}}}, std::vector<std::string>(4), none, {}},
      {{{"uid", top}, {"action", A::kPass}}, std::vector<std::string>(4), none, {}},
  };
  for (const auto& c : cases) {
    // The events of the case before must not count for this one.
    events_.clear();
    overlay_->showAction(seat(), action(c.record));
    // A short frame lets the word and its burst start, far from the end of either.
    frame(0.1f);
    EXPECT_EQ(events_, c.events) << c.record.dump();
    // All four sides are read each time, so a word at the wrong seat is caught as well as a
    // missing one.
    for (int direction : overlay_->getDirectionList()) {
      const auto words = wordsAt(direction);
      EXPECT_EQ(words, c.words[direction].empty() ? std::vector<std::string>{} : std::vector<std::string>{c.words[direction]})
          << c.record.dump() << " at " << direction;
      // A burst is expected only at the side that also has the word.
      const std::string expected = c.words[direction].empty() ? none : c.burst;
      EXPECT_EQ(burstAt(direction), expected) << c.record.dump() << " at " << direction;
    }
    // Long enough for every word and burst to finish, which also clears the nodes for the next
    // case.
    frame(1);
    for (int direction : overlay_->getDirectionList()) {
      EXPECT_TRUE(wordsAt(direction).empty()) << "played words and bursts remove themselves";
      EXPECT_EQ(burstAt(direction), none);
    }
  }
}

TEST_F(SeatManagerPlayerLayerTest, AnUnboundSeatShowsNoWordButItsTileStillBursts) {
  // The offset makes a uid that no seat has, so the overlay finds no word node for it.
  const int stranger = uidAt(kTopIndex) + 7000;
  overlay_->showAction(seat(), action({{"uid", stranger}, {"action", A::kPeng}, {"cards", {5, 5, 5}}}));
  for (int direction : overlay_->getDirectionList()) EXPECT_TRUE(wordsAt(direction).empty());
  EXPECT_EQ(events_, (std::vector<SideEvent>{{"show_shangpai_anim", kBottomIndex, std::nullopt}}))
      << "a uid without a seat names the own side";
}

TEST_F(SeatManagerPlayerLayerTest, ADiscardWonByTwoPlayersBurstsTheDiscardersSideTwiceAndBothSpeak) {
  const int right = uidAt(kRightIndex), top = uidAt(kTopIndex), left = uidAt(kLeftIndex);
  // Several winners come in huList and the record has no uid of its own; words and voices must be
  // taken from the list.
  const auto win = action({{"action", A::kChowWin},
                           {"cards", {9}},
                           {"fromUid", top},
                           {"huList", {{{"uid", right}}, {{"uid", left}}}}});
  overlay_->showAction(seat(), win);
  overlay_->speakAction(seat(), win);
  for (int direction : {kRightIndex, kLeftIndex}) {
    EXPECT_EQ(wordsAt(direction), std::vector<std::string>{"node_table_hu_fonts"}) << direction;
  }
  EXPECT_TRUE(wordsAt(kTopIndex).empty());
  EXPECT_TRUE(wordsAt(kBottomIndex).empty());
  // One event for each winner, both aimed at the discarder, as that is where the winning tile
  // lies.
  EXPECT_EQ(events_, (std::vector<SideEvent>{{"show_fangpao_anim", kTopIndex, std::nullopt},
                                             {"show_fangpao_anim", kTopIndex, std::nullopt}}));
  ASSERT_EQ(played_.size(), 2u);
  // Only the ending is compared, because the sexes of the two players are not set here. It still
  // excludes hu2 and hu3, which belong to later wins.
  for (const auto& file : played_) EXPECT_NE(file.find("_hu.mp3"), std::string::npos) << file;
}

TEST_F(SeatManagerPlayerLayerTest, EachActionSpeaksItsClip) {
  const int top = uidAt(kTopIndex);
  // The sex chooses folder and prefix, and the speaker learns it with the reload that follows.
  playerAt(kTopIndex)->setSex(kMale);
  reload(false);
  struct Case {
    std::optional<int> gameType;
    int kind;
    // The answer of the random source. Where a clip has two recordings, 1 gives the plain name and
    // 2 the one ending in 2.
    int draw;
    std::optional<std::string> clip;
  };
  // The kong clips depend on the game: in the Sichuan games listed an exposed kong is heard as
  // wind2 and a concealed one as rain2, while the other games say kong for both. Discard, draw and
  // pass have no clip here.
  const Case cases[] = {
      {kGuoBiaoDaZhongGame, A::kChow, 1, "chow"},
      {kGuoBiaoDaZhongGame, A::kPeng, 1, "pong"},
      {kGuoBiaoDaZhongGame, A::kPeng, 2, "pong2"},
      {kGuoBiaoDaZhongGame, A::kTing, 1, "ting"},
      {kGuoBiaoDaZhongGame, A::kTing, 2, "ting2"},
      {kGuoBiaoDaZhongGame, A::kDouble, 1, "double"},
      {kGuoBiaoDaZhongGame, A::kMingGang, 1, "kong"},
      {kGuoBiaoDaZhongGame, A::kChowGang, 1, "kong"},
      {kGuoBiaoDaZhongGame, A::kAnGang, 1, "kong"},
      {kSiChuanXueLiuGame, A::kMingGang, 1, "wind2"},
      {kSiChuanFengKuangGame, A::kChowGang, 1, "wind2"},
      {kSiChuanXueZhanGame, A::kAnGang, 1, "rain2"},
      {kGuiYangZhuoJiGame, A::kAnGang, 1, "kong"},
      {kGuoBiaoDaZhongGame, A::kDiscard, 1, std::nullopt},
      {kGuoBiaoDaZhongGame, A::kDraw, 1, std::nullopt},
      {kGuoBiaoDaZhongGame, A::kPass, 1, std::nullopt},
  };
  for (const auto& c : cases) {
    played_.clear();
    // Installed anew for each case, before the action that draws from it.
    pf::setRandom(std::make_shared<aitest::FixedRandom>(c.draw));
    overlay_->setGameType(c.gameType);
    overlay_->speakAction(seat(), action({{"uid", top}, {"action", c.kind}, {"cards", {5, 5, 5}}}));
    // An empty list means that nothing at all may be played.
    const std::vector<std::string> expected =
        c.clip ? std::vector<std::string>{"voice/man/m_" + *c.clip + ".mp3"} : std::vector<std::string>{};
    EXPECT_EQ(played_, expected) << c.kind << " in game " << c.gameType.value_or(0);
  }
}

TEST_F(SeatManagerPlayerLayerTest, AFemalePungPlaysEitherWomansRecording) {
  const int right = uidAt(kRightIndex);
  playerAt(kRightIndex)->setSex(kFemale);
  reload(false);
  // The same record twice with a different draw, so only the random source can account for the
  // second recording.
  for (int draw : {1, 2}) {
    pf::setRandom(std::make_shared<aitest::FixedRandom>(draw));
    overlay_->speakAction(seat(), action({{"uid", right}, {"action", A::kPeng}, {"cards", {5, 5, 5}}}));
  }
  EXPECT_EQ(played_, (std::vector<std::string>{"voice/woman/w_pong.mp3", "voice/woman/w_pong2.mp3"}));
}

TEST_F(SeatManagerPlayerLayerTest, AWinSpeaksByTheNumberOfTilesTheWinnerHasWon) {
  const int left = uidAt(kLeftIndex);
  playerAt(kLeftIndex)->setSex(kMale);
  reload(false);
  const auto hand = seat()->getPlayerCardsDataWithUid(left);
  struct Case {
    int kind;
    // Tiles the winner has already won. No list at all and a list of one tile must sound the same.
    std::optional<std::size_t> won;
    const char* clip;
    std::optional<int> recordKind = std::nullopt;  // the win record's own kind, when it is not the action's
  };
  // None or one tile gives hu, two give hu2, and three or more give hu3. A win on a kong's
  // replacement draw keeps flowerkong even with three tiles.
  const Case cases[] = {{A::kDrawWin, std::nullopt, "hu"}, {A::kDrawWin, 1, "hu"},   {A::kChowWin, 2, "hu2"},
                        {A::kQiangGangWin, 3, "hu3"},      {A::kDiscardGangWin, 4, "hu3"},
                        {A::kGangDrawWin, 3, "flowerkong"},
                        // A record of a kind no word shows is still a win and is heard as one.
                        {A::kChowWin, 2, "hu2", A::kWin}, {A::kDrawWin, 1, "hu", A::kTuiShui}};
  for (const auto& c : cases) {
    played_.clear();
    // Only the number of tiles matters, so the list repeats one id: a count of 3 gives {9, 9, 9}.
    hand->setDidWinCardDataArr(c.won ? std::optional<CardDataArr>(CardData::createArr(std::vector<int>(*c.won, 9)))
                                     : std::nullopt);
    // The inner record normally repeats the action's kind. The last two cases give it another one,
    // and the clip must still be the same.
    overlay_->speakAction(seat(), action({{"uid", left}, {"action", c.kind}, {"cards", {9}},
                                          {"hu", {{"uid", left}, {"action", c.recordKind.value_or(c.kind)}}}}));
    EXPECT_EQ(played_, std::vector<std::string>{std::string("voice/man/m_") + c.clip + ".mp3"})
        << c.kind << " recorded as " << c.recordKind.value_or(c.kind);
  }
  // Leaves the hand as it was dealt, without won tiles.
  hand->setDidWinCardDataArr(std::nullopt);
}

// Every claim and win is heard by name and sounds from the package, in either voice, under each
// platform's suffix: the audio engine (on the dummy driver) loads and starts the file it names.
TEST_F(SeatManagerPlayerLayerTest, EveryClaimAndWinSoundsFromThePackageInBothVoices) {
  const int left = uidAt(kLeftIndex);
  // The suffix is a global that the loop overwrites, so its value is kept and put back at the end.
  const std::string suffix = kAudioFileSuffix;
  ASSERT_TRUE(pf::AudioEngine::getInstance().isAvailable()) << "the dummy audio driver must open";
  struct Case {
    std::optional<int> gameType;
    int kind;
    int draw;
    const char* clip;
  };
  const Case cases[] = {
      {kGuoBiaoDaZhongGame, A::kChow, 1, "chow"},       {kGuoBiaoDaZhongGame, A::kPeng, 1, "pong"},
      {kGuoBiaoDaZhongGame, A::kPeng, 2, "pong2"},      {kGuoBiaoDaZhongGame, A::kMingGang, 1, "kong"},
      {kGuoBiaoDaZhongGame, A::kTing, 1, "ting"},       {kGuoBiaoDaZhongGame, A::kTing, 2, "ting2"},
      {kGuoBiaoDaZhongGame, A::kDouble, 1, "double"},   {kSiChuanXueLiuGame, A::kMingGang, 1, "wind2"},
      {kSiChuanXueZhanGame, A::kAnGang, 1, "rain2"},    {kGuoBiaoDaZhongGame, A::kDrawWin, 1, "hu"},
      {kGuoBiaoDaZhongGame, A::kGangDrawWin, 1, "flowerkong"},
  };
  pf::AudioEngine::getInstance().stopAllEffects();  // a looping effect left by an earlier screen holds a channel
  for (const char* platformSuffix : {"mp3", "ogg"}) {
    kAudioFileSuffix = platformSuffix;
    for (const int sex : {kMale, kFemale}) {
      // Set once per voice and followed by a reload, because the speaker does not read the
      // player's record at the moment it speaks.
      playerAt(kLeftIndex)->setSex(sex);
      reload(false);
      const std::string voice = sex == kFemale ? "voice/woman/w_" : "voice/man/m_";
      for (const auto& c : cases) {
        SCOPED_TRACE(voice + c.clip + "." + platformSuffix);
        played_.clear();
        pf::setRandom(std::make_shared<aitest::FixedRandom>(c.draw));
        overlay_->setGameType(c.gameType);
        pf::Table record = {{"uid", left}, {"action", c.kind}, {"cards", {5, 5, 5}}};
        // Both win kinds get a win record that names the winner; the claims go without one.
        if (c.kind == A::kDrawWin || c.kind == A::kGangDrawWin) record["hu"] = {{"uid", left}, {"action", c.kind}};
        overlay_->speakAction(seat(), action(record));
        // Must stop the test on failure, because the next line takes the first entry of the list.
        ASSERT_EQ(played_, std::vector<std::string>{voice + c.clip + "." + platformSuffix});
        // Starts the named file directly: a name for which no file can be loaded returns
        // kNoEffect, which the name check alone would not reveal.
        EXPECT_NE(pf::AudioEngine::getInstance().playEffect(played_.front()), pf::AudioEngine::kNoEffect);
        pf::AudioEngine::getInstance().stopAllEffects();  // the mixer's channels stay free for the next
      }
    }
  }
  kAudioFileSuffix = suffix;
}

TEST_F(SeatManagerPlayerLayerTest, ADiscardedTileIsSpokenForTheDiscarder) {
  const int bottom = uidAt(kBottomIndex);
  playerAt(kBottomIndex)->setSex(kFemale);
  overlay_->setGameType(kGuiYangZhuoJiGame);
  reload(false);
  // Tile 10 is the first of the second suit, as ids 1 to 9 fill the first one, so the clip is
  // 1tiao2.
  overlay_->speakCard(bottom, 10);
  // This call and the next two must stay silent: no such tile, no uid, and a uid that no seat has.
  overlay_->speakCard(bottom, 0);
  overlay_->speakCard(std::nullopt, 10);
  overlay_->speakCard(bottom + 999, 10);
  overlay_->speak(bottom, "dingque");
  overlay_->speak(bottom, std::nullopt);
  // Two files from six calls, which proves the silent ones as well as the spoken ones.
  EXPECT_EQ(played_, (std::vector<std::string>{"voice/woman/w_1tiao2.mp3", "voice/woman/w_dingque.mp3"}));
}

TEST_F(SeatManagerPlayerLayerTest, WithoutARoomRecordNoSeatIsBoundAndNothingSpeaks) {
  overlay_->resetGameRoomData(nullptr, true);
  EXPECT_TRUE(overlay_->getSpeakerUidMap().empty());
  EXPECT_TRUE(overlay_->getTingFlagNodeUidMap().empty());
  // The speakers outlive the binding, so they must also forget the sex of the player who sat
  // there.
  for (int direction : overlay_->getDirectionList()) EXPECT_EQ(overlay_->getSpeaker(direction)->getSex(), std::nullopt);
  overlay_->speak(uidAt(kTopIndex), "hu");
  EXPECT_TRUE(played_.empty());
  // Nothing happens without a round model or an action record.
  overlay_->showAction(nullptr, action({{"uid", uidAt(kTopIndex)}, {"action", A::kPeng}, {"cards", {5, 5, 5}}}));
  // A missing record must be ignored by the showing and the speaking call alike.
  overlay_->showAction(seat(), nullptr);
  overlay_->speakAction(seat(), nullptr);
  EXPECT_TRUE(events_.empty());
}

// Records the titles it is asked to play.
class RecordingTitleNode : public SeatTitleAnimateNode {
 public:
  // Takes the place of the real animation, so the test sees which titles were asked for, and how
  // often, without drawing them.
  void playAnim(int titleId) override { played.push_back(titleId); }
  std::vector<int> played;
};

// Swaps in the recording node through the overlay's own factory method; binding and reloads stay
// as in the real class.
class TitledOverlay : public SeatManagerPlayerLayer {
 public:
  using SeatManagerPlayerLayer::SeatManagerPlayerLayer;
  TitleNodePtr newTitleAnimateNode(const pf::Table&) override { return NodeBase::create<RecordingTitleNode>(); }
};

TEST_F(SeatManagerPlayerLayerTest, ADealPlaysTheTitleOfEveryPlayerWearingOne) {
  const auto titled = makeOverlay<TitledOverlay>(4);
  // Indexed by direction. 0 and -1 both stand for no title and must not reach playAnim().
  const int titles[] = {7, 0, -1, 12};  // bottom, right, top, left
  for (int direction : titled->getDirectionList()) playerAt(direction)->setNewtitle(titles[direction]);
  // An ordinary reload first: if it played too, the lists below would hold the title twice.
  titled->resetGameRoomData(single().getGameRoomData(), false);
  titled->resetGameRoomData(single().getGameRoomData(), true);
  for (int direction : titled->getDirectionList()) {
    const auto node = std::dynamic_pointer_cast<RecordingTitleNode>(titled->getTitleAnimateNode(direction));
    const std::vector<int> expected = titles[direction] > 0 ? std::vector<int>{titles[direction]} : std::vector<int>{};
    EXPECT_EQ(node->played, expected) << "only the deal's reload plays, and only worn titles: " << direction;
  }
}

TEST_F(SeatManagerPlayerLayerTest, TitlesStandAtTheirEdgeOfTheHeadBox) {
  struct Case {
    int direction;
    // The shifts are 45 points at the scale of the box: 45 at 1, 42.75 at 0.95 and 38.25 at 0.85.
    // So the bottom title stands at 225 + 45 = 270, and the left one at 535 - 38.25 - 17.
    float x, y, scale;
  };
  // Head boxes: bottom centre (225, 180) at 1; right (988, 225) at 0.95; top (823, 540) and left
  // (240, 535) at 0.85; the left title hangs 20 × 0.85 below its box.
  const Case cases[] = {{kBottomIndex, 270, 180, 0.74f},
                        {kRightIndex, 988, 225 + 42.75f, 0.7f},
                        {kTopIndex, 823 - 38.25f, 540, 0.6f},
                        {kLeftIndex, 240, 535 - 38.25f - 17, 0.7f}};
  for (const auto& c : cases) {
    const auto place = overlay_->getTitleAnimateNodeCenter(c.direction);
    EXPECT_FLOAT_EQ(place.center.x, c.x) << c.direction;
    EXPECT_FLOAT_EQ(place.center.y, c.y) << c.direction;
    EXPECT_FLOAT_EQ(place.scale, c.scale) << c.direction;
  }
}

// A variant that keeps a queue of running-settlement animations.
class QueuingOverlay : public SeatManagerPlayerLayer {
 public:
  using SeatManagerPlayerLayer::SeatManagerPlayerLayer;
  // Set by the test. No value means that there is no queue, which differs from a queue with
  // nothing in it.
  std::optional<std::size_t> queued;

 protected:
  std::optional<std::size_t> getWaitPlayAnimateCount() const override { return queued; }
};

TEST_F(SeatManagerPlayerLayerTest, TheSettleDelayWaitsForEveryQueuedAnimationAndOneMore) {
  EXPECT_FLOAT_EQ(overlay_->getSettleDelayTime(), 0);
  const auto queuing = makeOverlay<QueuingOverlay>(4);
  struct Case {
    std::optional<std::size_t> queued;
    float seconds;
  };
  // The delay is 1.4 s for each queued animation and one more: (0 + 1) × 1.4 = 1.4 and (2 + 1) ×
  // 1.4 = 4.2. Without a queue there is no wait.
  for (const Case& c : {Case{std::nullopt, 0}, Case{0, 1.4f}, Case{2, 4.2f}}) {
    queuing->queued = c.queued;
    EXPECT_FLOAT_EQ(queuing->getSettleDelayTime(), c.seconds);
  }
}


TEST_F(SeatManagerPlayerLayerTest, WordsAndReadyFlagsStandOverTheTable) {
  const int bottom = uidAt(kBottomIndex), right = uidAt(kRightIndex), top = uidAt(kTopIndex), left = uidAt(kLeftIndex);
  // All flags are shown before the words start, and none of the actions below is a ting, which
  // would hold them back.
  for (int direction : overlay_->getDirectionList()) setTing(direction, true);
  reload(false);
  // Together the four actions put a word at each side: a pung on the right, a win at the top, a
  // concealed kong on the left and a doubling at the bottom.
  overlay_->showAction(seat(), action({{"uid", right}, {"action", A::kPeng}, {"cards", {5, 5, 5}}, {"fromUid", top}}));
  overlay_->showAction(seat(), action({{"action", A::kChowWin}, {"cards", {9}}, {"fromUid", left},
                                       {"huList", {{{"uid", top}}}}}));
  overlay_->showAction(seat(), action({{"uid", left}, {"action", A::kAnGang}, {"cards", {9, 9, 9, 9}}}));
  overlay_->showAction(seat(), action({{"uid", bottom}, {"action", A::kDouble}}));
  frame(0.25f);  // the words have grown to their size
  const pf::Image shot = testsupport::screenshot("seat_overlay_words_and_flags");
  // The samples below use scene points as pixels, which only works when the picture has exactly
  // the scene's size.
  ASSERT_EQ(shot.width(), 1138);
  ASSERT_EQ(shot.height(), 640);
  // Turns scene heights, counted from the bottom, into image rows, counted from the top.
  auto at = [&](float x, float y) { return shot.pixel(static_cast<int>(x), 640 - static_cast<int>(y)); };
  // Every ready flag shows its gold: the badges across the table above their word, the side
  // pennants on their emblems (5 points towards the pole, mirrored on the left).
  for (const auto& [x, y] : std::vector<std::pair<float, float>>{{569, 298 + 26}, {569, 445 + 22}, {649, 380}, {489, 380}}) {
    const auto gold = at(x, y);
    // High red and green with low blue is gold; the green felt fails on red, and a white stroke
    // would fail on blue.
    EXPECT_GT(gold.r, 200) << x << "," << y;
    EXPECT_GT(gold.g, 150) << x << "," << y;
    EXPECT_LT(gold.b, 120) << x << "," << y;
  }
  // Each word covers the felt around its seat's word place.
  const auto felt = at(300, 450);
  for (int direction : overlay_->getDirectionList()) {
    // Asks the overlay for the place, so the check moves along when the layout changes.
    const auto place = overlay_->getActionAnimateNodeCenter(direction).center;
    int covered = 0;
    for (int dy = -30; dy < 30; ++dy)
      for (int dx = -30; dx < 30; ++dx) {
        const auto p = at(place.x + dx, place.y + dy);
        // Adds one for each pixel whose three channels differ from the felt by more than 90 in
        // total, which leaves out slight shading of the cloth.
        covered += std::abs(p.r - felt.r) + std::abs(p.g - felt.g) + std::abs(p.b - felt.b) > 90;
      }
    // The square has 60 × 60 = 3600 pixels, so a word has to cover more than a sixth of it.
    EXPECT_GT(covered, 600) << direction;
  }
}

}  // namespace
}  // namespace mj::tabletest
