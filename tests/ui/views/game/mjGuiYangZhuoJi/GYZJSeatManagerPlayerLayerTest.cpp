// The Guiyang overlay at a single-play Guiyang table: the words and centre animations of each
// action, the flying bean, the charging-chicken queue and flags, and the tips they raise.
#include "ui/views/game/mjGuiYangZhuoJi/GYZJSeatManagerPlayerLayer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "services/configs/EventConfig.h"
#include "table/seat/SeatActionData.h"
#include "table/seat/SeatOutData.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjDiscardStatus.h"
#include "rules/mahjongLogic/PairData.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatPlayerCardsData.h"
#include "ui/views/game/seat/SeatAnimBase.h"
#include "ui/views/game/table/GameSeatLayerBase.h"
#include "ui/views/game/table/SeatActionAnimateNode.h"
#include "ui/views/game/table/TableFixture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/ui/LayoutReader.h"

namespace mj::tabletest {
namespace {

namespace A = MjAction;
using Hand = GuiYangZhuoJiSeatPlayerCardsData;

// The layouts playing on a holder, by file stem.
std::vector<std::string> layoutsOn(const pf::Node& holder) {
  std::vector<std::string> names;
  for (const auto& child : holder.getChildren()) {
    // Other kinds of children are skipped. The stem drops folder and extension, so a path ending
    // in node_table_mendou.x is listed as node_table_mendou.
    if (const auto effect = std::dynamic_pointer_cast<SeatAnimBase>(child)) {
      names.push_back(std::filesystem::path(effect->getResourceFilename()).stem().string());
    }
  }
  return names;
}

// Whether the sprite shows the atlas frame "#name".
bool showsFrame(const pf::Sprite& sprite, const std::string& frameName) {
  // The cache knows frames without the leading sign, so "#abc" is looked up as "abc". The name
  // must not be empty, or substr(1) throws. A frame that is not cached gives false, even for a
  // sprite that has no frame either.
  const auto frame = pf::SpriteFrameCache::getInstance().getSpriteFrameByName(frameName.substr(1));
  return frame && sprite.getSpriteFrame() == frame;
}

// One bus event in the form the cases compare: its name in lower case and the direction it points
// at, or -1 if the payload gives none.
struct SideEvent {
  std::string name;
  int targetDir;
  bool operator==(const SideEvent&) const = default;
};
// GoogleTest finds this by its name and argument type, so a failed comparison prints
// "show_hupai_anim to 3" instead of raw bytes.
void PrintTo(const SideEvent& e, std::ostream* os) { *os << e.name << " to " << e.targetDir; }

// Runs the overlay at a dealt table whose robots stand still. A case prepares the round through
// handAt() and lastDiscard(), passes an action to showAction(), advances the clock and reads the
// layouts, events and tips. The round is prepared first because the overlay reads hands and
// discards from it while showing an action.
class GYZJSeatManagerPlayerLayerTest : public TableFixture {
 protected:
  // Set in the constructor because that runs before SetUp, so the base fixture's own preparation
  // already sees these ids.
  GYZJSeatManagerPlayerLayerTest() {
    hallId_ = 105;  // a Guiyang room
    roomId_ = 1053;
  }
  void SetUp() override {
    TableFixture::SetUp();
    dealHand();
    sendMsg(EVENT_STOP_GAMEAI);  // the robots wait; the test sets the round
    // The cast succeeds if the table built the Guiyang kind of layer. Otherwise the assertion
    // leaves SetUp here and the test body does not run.
    overlay_ = std::dynamic_pointer_cast<GYZJSeatManagerPlayerLayer>(root_->getSeatLayer()->getManagerPlayerLayer());
    ASSERT_NE(overlay_, nullptr);
    for (const char* name : {"show_hupai_anim", "show_fangpao_anim", "show_shangpai_anim"}) {
      regMsg(this, [this](const std::string& event, const BusPayload& payload) {
        // Folded to lower case so that it compares equal to the names in the cases. The inner cast
        // is needed because tolower is undefined for negative char values.
        std::string lower = event;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        events_.push_back({lower, payload.data.value("targetDir", -1)});
      }, name);
    }
    regMsg(this, [this](const std::string&, const BusPayload& payload) { tips_.push_back(payload.data.value("id", 0)); },
           EVENT_SHOW_TUTORIAL_TIPS);
  }
  void TearDown() override {
    // The callbacks capture this, so they must be gone before the test object is. The overlay is
    // let go after them and ahead of the base, which takes the table down.
    for (const char* name : {"show_hupai_anim", "show_fangpao_anim", "show_shangpai_anim", EVENT_SHOW_TUTORIAL_TIPS}) {
      unregMsg(this, name);
    }
    overlay_.reset();
    TableFixture::TearDown();
  }
  static std::shared_ptr<SeatData> seat() { return single().getSeatData(); }
  static int uidAt(int direction) { return seat()->getUidWithDirection(direction).value(); }
  // Returns the live hand, so changes made through it reach the round itself. The cast to a
  // reference throws if the round holds another kind of hand.
  static Hand& handAt(int direction) { return dynamic_cast<Hand&>(*seat()->getPlayerCardsDataWithDirection(direction)); }
  static SeatActionDataPtr action(const pf::Table& table) {
    auto record = SeatActionData::create(table);
    // Reports the rejected table, since a null record alone would not tell which case it came
    // from.
    EXPECT_NE(record, nullptr) << table.dump();
    return record;
  }
  // The seat's last discard becomes the tile with the status.
  static void lastDiscard(int direction, int tile, int status) {
    // value_or yields a copy, so the new discard reaches the hand only through setOutDataArr. A
    // seat without discards starts from an empty list.
    auto outs = handAt(direction).getOutDataArr().value_or(SeatPlayerCardsData::OutDataArr{});
    outs.push_back(SeatOutData::create(pf::Table{{"card", tile}, {"status", status}}));
    handAt(direction).setOutDataArr(outs);
  }
  std::vector<std::string> wordsAt(int direction) { return layoutsOn(*overlay_->getActionAnimateNode(direction)); }
  std::vector<std::string> centre() { return layoutsOn(*overlay_->getCenterActionAnimateNode()); }
  // The beans in flight: sprites straight on the overlay.
  std::vector<pf::SpritePtr> flyingBeans() {
    std::vector<pf::SpritePtr> beans;
    for (const auto& child : overlay_->getChildren()) {
      if (auto bean = std::dynamic_pointer_cast<pf::Sprite>(child)) beans.push_back(bean);
    }
    return beans;
  }
  // Lets every word, centre animation and bean flight end.
  void settleAnims() {
    // Thirty short frames, 3 s in all, rather than one long one: whatever starts when another
    // animation ends, such as a bean's flight, still gets frames of its own.
    for (int i = 0; i < 30; ++i) frame(0.1f);
  }

  std::shared_ptr<GYZJSeatManagerPlayerLayer> overlay_;
  std::vector<SideEvent> events_;
  std::vector<int> tips_;
};

TEST_F(GYZJSeatManagerPlayerLayerTest, EachActionPlaysItsGuiyangWordsAndCentreAnimation) {
  const int right = uidAt(kRightIndex), top = uidAt(kTopIndex), left = uidAt(kLeftIndex);
  struct Case {
    pf::Table record;
    std::vector<std::string> words;  // by direction: bottom, right, top, left
    std::vector<std::string> centre;
    std::vector<SideEvent> events;
  };
  // Makes one slot for each direction and leaves the unnamed ones empty, which the loop below
  // reads as no word there. A case that names the top seat thus also demands silence from the
  // other three.
  const auto at = [](std::vector<std::pair<int, const char*>> placed) {
    std::vector<std::string> words(4);
    for (const auto& [direction, word] : placed) words[direction] = word;
    return words;
  };
  const std::vector<std::string> bean{"node_table_mendou"};
  // The event's direction depends on the action. Where a win puts words at two seats,
  // show_fangpao_anim points at the seat in fromUid. The robbed kong has a word for the winner
  // alone and points show_hupai_anim at it. Pungs and kongs point at the seat that acts, while
  // discards, the ting and the draw send nothing.
  const std::vector<Case> cases = {
      {{{"uid", right}, {"action", A::kDiscardGangWin}, {"cards", {9}}, {"fromUid", top},
        {"hu", {{"uid", right}, {"action", A::kDiscardGangWin}}}},
       at({{kRightIndex, "node_table_repao_fonts"}, {kTopIndex, "node_table_dianrepao_fonts"}}), {},
       {{"show_fangpao_anim", kTopIndex}}},
      {{{"uid", left}, {"action", A::kQiangGangWin}, {"cards", {9}}, {"fromUid", top},
        {"hu", {{"uid", left}, {"action", A::kQiangGangWin}}}},
       at({{kLeftIndex, "node_table_qianggh_fonts"}}), {}, {{"show_hupai_anim", kLeftIndex}}},
      {{{"uid", left}, {"action", A::kChowWin}, {"cards", {9}}, {"fromUid", top},
        {"hu", {{"uid", left}, {"action", A::kChowWin}}}},
       at({{kLeftIndex, "node_table_hu_fonts"}, {kTopIndex, "node_table_dianpao_fonts"}}), {},
       {{"show_fangpao_anim", kTopIndex}}},
      {{{"uid", right}, {"action", A::kPeng}, {"cards", {5, 5, 5}}, {"fromUid", top}},
       at({{kRightIndex, "node_table_peng_fonts"}}), {}, {{"show_shangpai_anim", kRightIndex}}},
      {{{"uid", top}, {"action", A::kChowGang}, {"cards", {8, 8, 8, 8}}, {"fromUid", left}},
       at({{kTopIndex, "node_table_gang_fonts"}}), bean, {{"show_shangpai_anim", kTopIndex}}},
      {{{"uid", top}, {"action", A::kMingGang}, {"cards", {7, 7, 7, 7}}},
       at({{kTopIndex, "node_table_gang_fonts"}}), bean, {{"show_shangpai_anim", kTopIndex}}},
      {{{"uid", right}, {"action", A::kAnGang}, {"cards", {9, 9, 9, 9}}},
       at({{kRightIndex, "node_table_angang_fonts"}}), bean, {{"show_shangpai_anim", kRightIndex}}},
      // A concealed kong of ones of bamboos before any was discarded charges the chicken.
      {{{"uid", right}, {"action", A::kAnGang}, {"cards", {10, 10, 10, 10}}},
       at({{kRightIndex, "node_table_chongfengji_fonts"}}), bean, {{"show_shangpai_anim", kRightIndex}}},
      {{{"uid", top}, {"action", A::kDiscard}, {"cards", {10}}}, at({}), {"node_chicken_cx"}, {}},
      {{{"uid", top}, {"action", A::kDiscard}, {"cards", {5}}}, at({}), {}, {}},
      {{{"uid", right}, {"action", A::kTing}, {"cards", {3}}}, at({{kRightIndex, "node_table_tianting_fonts"}}), {}, {}},
      {{{"uid", top}, {"action", A::kDraw}, {"cards", {9}}}, at({}), {}, {}},
  };
  for (const auto& c : cases) {
    events_.clear();
    overlay_->showAction(seat(), action(c.record));
    // Long enough for the layouts to be on their holders and far too short for them to end.
    frame(0.05f);
    EXPECT_EQ(events_, c.events) << c.record.dump();
    EXPECT_EQ(centre(), c.centre) << c.record.dump();
    // The flag has to follow the centre alone: a pung plays a word at its seat and still leaves it
    // false.
    EXPECT_EQ(overlay_->getIsCenterAnimPlay(), !c.centre.empty()) << c.record.dump();
    for (int direction : overlay_->getDirectionList()) {
      const auto words = wordsAt(direction);
      EXPECT_EQ(words, c.words[direction].empty() ? std::vector<std::string>{} : std::vector<std::string>{c.words[direction]})
          << c.record.dump() << " at " << direction;
      for (const auto& child : overlay_->getActionAnimateNode(direction)->getChildren()) {
        EXPECT_GE(child->getLocalZOrder(), 0) << "Guiyang kong words play without the burst behind them";
      }
    }
    // Words left on a holder would be counted in the next case, and a busy centre could hold back
    // its animation.
    settleAnims();
    EXPECT_TRUE(centre().empty()) << c.record.dump();
    EXPECT_FALSE(overlay_->getIsCenterAnimPlay()) << c.record.dump();
    EXPECT_TRUE(flyingBeans().empty()) << "a landed bean leaves the overlay";
  }
  EXPECT_TRUE(tips_.empty()) << "no tip for the others' actions";
}

TEST_F(GYZJSeatManagerPlayerLayerTest, AKongsBeanPopsInTheCentreAndFliesToItsSeatsRows) {
  struct Case {
    int action;
    int kind;  // of bean
  };
  // The tiles are 21, 22 and 23, so every pass adds a kong of another tile and expects one bean of
  // its own kind.
  for (const Case c : {Case{A::kAnGang, 1}, Case{A::kMingGang, 2}, Case{A::kChowGang, 3}}) {
    SCOPED_TRACE(c.action);
    auto& right = handAt(kRightIndex);
    // The kong goes into the round before it is shown, because the count checked at the end of the
    // pass is drawn from the round and not from the action.
    right.addGangPair(std::make_shared<PairData>(c.action, std::vector<int>{20 + c.kind}));
    overlay_->showAction(seat(), action({{"uid", uidAt(kRightIndex)}, {"action", c.action},
                                         {"cards", {20 + c.kind, 20 + c.kind, 20 + c.kind, 20 + c.kind}},
                                         {"fromUid", uidAt(kTopIndex)}}));
    frame(0.05f);
    ASSERT_EQ(centre(), std::vector<std::string>{"node_table_mendou"});
    const auto layout = std::dynamic_pointer_cast<SeatAnimBase>(overlay_->getCenterActionAnimateNode()->getChildren()[0]);
    const auto bean = std::dynamic_pointer_cast<pf::Sprite>(pf::LayoutReader::findChild(*layout->getResourceNode(), "douSP"));
    ASSERT_NE(bean, nullptr);
    EXPECT_TRUE(showsFrame(*bean, SeatDouNode::getFrameName(c.kind))) << "the kind's bean";
    EXPECT_TRUE(flyingBeans().empty()) << "the bean flies when the centre animation ends";

    // Fifty frames at 60 a second, about 0.83 s, on top of the 0.05 s already run. The short frame
    // after it lets the flight begin without carrying the bean far.
    frame(50 / 60.0f);  // the centre animation's timeline
    frame(0.01f);
    const auto beans = flyingBeans();
    ASSERT_EQ(beans.size(), 1u);
    EXPECT_TRUE(beans[0]->isVisible());
    EXPECT_TRUE(showsFrame(*beans[0], SeatDouNode::getFrameName(c.kind)));
    frame(0.3f);
    // The bean is a direct child of the overlay, so its position is compared with the landing
    // point as it is, without conversion.
    const auto landing = GYZJSeatManagerPlayerLayer::getDouNodePosMap(kRightIndex).end;
    EXPECT_NEAR(beans[0]->getPositionX(), landing.x, 0.5f);
    EXPECT_NEAR(beans[0]->getPositionY(), landing.y, 0.5f);
    EXPECT_LT(beans[0]->getScale(), 1) << "shrinking towards the rows";
    // At 0.3 s the bean had arrived but was still a child of the overlay; this second stretch
    // covers its removal and the redrawing of the rows.
    frame(0.3f);
    EXPECT_TRUE(flyingBeans().empty());
    const auto rows = overlay_->getDouNode(kRightIndex);
    EXPECT_TRUE(rows->isVisible());
    EXPECT_EQ(rows->getShowDouArr(c.kind), 1) << "the landing redraws the rows from the round";
  }
}

TEST_F(GYZJSeatManagerPlayerLayerTest, AKongTheOwnSeatPassedShowsOnlyItsWordAndEvent) {
  // Tile 6 is the one the left seat then kongs. Without this entry the same two kinds of kong play
  // the bean layout in the centre, as the first test expects.
  handAt(kBottomIndex).addPassGangArr(PairData::createAnGang(6));
  for (int kind : {A::kAnGang, A::kMingGang}) {
    events_.clear();
    overlay_->showAction(seat(), action({{"uid", uidAt(kLeftIndex)}, {"action", kind}, {"cards", {6, 6, 6, 6}}}));
    frame(0.05f);
    EXPECT_TRUE(centre().empty()) << kind;
    EXPECT_EQ(wordsAt(kLeftIndex).size(), 1u) << kind;
    EXPECT_EQ(events_.size(), 1u) << kind;
    settleAnims();
  }
}

TEST_F(GYZJSeatManagerPlayerLayerTest, ALostChargingChickenWaitsForTheAnnouncementThenTipsItsOldHolder) {
  namespace S = MjDiscardStatus;
  const int own = uidAt(kBottomIndex), right = uidAt(kRightIndex), top = uidAt(kTopIndex);
  // The top seat discards the charging chicken: its word and the centre announcement.
  lastDiscard(kTopIndex, 10, S::kChongFengJi);
  // The record gives just the tile. That this discard charges the chicken comes from the status of
  // the seat's last discard, so the hand was prepared first; the same record without that status
  // plays node_chicken_cx.
  overlay_->showAction(seat(), action({{"uid", top}, {"action", A::kDiscard}, {"cards", {10}}}));
  frame(0.05f);
  EXPECT_EQ(wordsAt(kTopIndex), std::vector<std::string>{"node_table_chongfengji_fonts"});
  EXPECT_EQ(centre(), std::vector<std::string>{"node_chicken_cf01"});
  ASSERT_TRUE(overlay_->getIsCenterAnimPlay());

  // The right seat pungs it meanwhile: the loss waits in the queue.
  overlay_->showAction(seat(), action({{"uid", right}, {"action", A::kPeng}, {"cards", {10, 10, 10}}, {"fromUid", top}}));
  frame(0.05f);
  // The queue holds a pointer to the member function to run once the centre is free, and beside it
  // the uid it concerns: the seat that loses the chicken, not the one that claimed it.
  EXPECT_EQ(overlay_->getNextAnim(), &GYZJSeatManagerPlayerLayer::showCFJFailAnim);
  EXPECT_EQ(overlay_->getTempShowUid(), top);
  EXPECT_EQ(wordsAt(kTopIndex), std::vector<std::string>{"node_table_chongfengji_fonts"}) << "not yet";

  // Ninety frames at 60 a second make 1.5 s, enough for the announcement but not for the loss that
  // follows it.
  frame(90 / 60.0f);  // the announcement ends and runs the queued loss
  frame(0.01f);
  EXPECT_TRUE(centre().empty());
  auto words = wordsAt(kTopIndex);
  // Searched for instead of compared as a whole list, so another word still playing at the seat
  // does no harm.
  EXPECT_NE(std::find(words.begin(), words.end(), "node_chicken_cf02"), words.end());
  EXPECT_TRUE(overlay_->getIsCenterAnimPlay()) << "the loss holds the stage while it plays";
  settleAnims();
  EXPECT_FALSE(overlay_->getIsCenterAnimPlay());
  EXPECT_EQ(overlay_->getNextAnim(), nullptr) << "the queue empties when the loss has played";
  EXPECT_TRUE(tips_.empty()) << "the old holder is a robot";

  // The own seat's charging chicken claimed in a kong: the loss plays at once, the claimer's
  // beans update without a flying bean, and the own seat is told what it costs.
  lastDiscard(kBottomIndex, 10, S::kChongFengJi);
  handAt(kRightIndex).addGangPair(PairData::createChowGang(10));
  // settleAnims() has freed the centre, so this loss has nothing to wait for and skips the queue.
  overlay_->showAction(seat(), action({{"uid", right}, {"action", A::kChowGang}, {"cards", {10, 10, 10, 10}}, {"fromUid", own}}));
  frame(0.05f);
  EXPECT_TRUE(centre().empty()) << "no bean for a kong of the charging chicken";
  // Kind 3 is the kong claimed from a discard, the pair put into the hand just before. With no
  // bean to land, the rows have to be redrawn by the action itself.
  EXPECT_EQ(overlay_->getDouNode(kRightIndex)->getShowDouArr(3), 1) << "updated at once";
  words = wordsAt(kBottomIndex);
  EXPECT_NE(std::find(words.begin(), words.end(), "node_chicken_cf02"), words.end());
  settleAnims();
  EXPECT_TRUE(flyingBeans().empty());
  // The list was empty after the robot's loss, so this single entry belongs to the own seat's.
  EXPECT_EQ(tips_, std::vector<int>{GYZJSeatManagerPlayerLayer::kCFJLostTip});

  // A pung of a one of bamboos that is not the charging chicken loses nothing.
  lastDiscard(kTopIndex, 10, S::kNormal);
  // The top seat now has two discards of tile 10, a charging one and a plain one after it. The
  // later one decides, so an old charge does not count against a new discard.
  overlay_->showAction(seat(), action({{"uid", right}, {"action", A::kPeng}, {"cards", {10, 10, 10}}, {"fromUid", top}}));
  frame(0.05f);
  words = wordsAt(kTopIndex);
  EXPECT_EQ(std::find(words.begin(), words.end(), "node_chicken_cf02"), words.end());
}

TEST_F(GYZJSeatManagerPlayerLayerTest, TheOwnTingTipsAfterItsWordAndATingOnTheChargingChickenAnnouncesIt) {
  namespace S = MjDiscardStatus;
  const int own = uidAt(kBottomIndex);
  const auto ting = action({{"uid", own}, {"action", A::kTing}, {"cards", {10}}});
  // The sum carries both marks in one number: the ting mark goes with the word at the seat, the
  // charging one with the announcement in the centre.
  ting->getFirstCard()->setDiscardStatus(S::kTing + S::kChongFengJi);  // as the round marks it
  overlay_->showAction(seat(), ting);
  frame(0.05f);
  EXPECT_EQ(wordsAt(kBottomIndex), std::vector<std::string>{"node_table_tianting_fonts"});
  EXPECT_EQ(centre(), std::vector<std::string>{"node_chicken_cf01"});
  EXPECT_TRUE(overlay_->getIsShowingTingWord());
  EXPECT_TRUE(tips_.empty()) << "the tip waits for the word";
  settleAnims();
  EXPECT_FALSE(overlay_->getIsShowingTingWord());
  EXPECT_EQ(tips_, std::vector<int>{GYZJSeatManagerPlayerLayer::kTianTingTip});
}

TEST_F(GYZJSeatManagerPlayerLayerTest, TheChargingChickenFlagShowsOnceAGameAtItsHolder) {
  // Passes the round to the overlay again. The steps below change the hands or the status first
  // and look at the flags after this call.
  auto reload = [this] { overlay_->resetSeatData(seat(), false); };
  // This is the lasting holder at the seat, fetched once. getFlagNode() is the drawing on it and
  // is null while no flag is shown.
  const auto flag = overlay_->getCFJFlagNode(kRightIndex);
  reload();
  EXPECT_EQ(flag->getFlagNode(), nullptr);
  handAt(kRightIndex).setIsHasCFJ(true);
  reload();
  ASSERT_NE(flag->getFlagNode(), nullptr);
  EXPECT_TRUE(flag->isVisible());
  const auto image = pf::LayoutReader::findChild(*flag->getFlagNode(), "Image_1");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(flag->getContentSize().width, image->getContentSize().width) << "the flag takes its picture's size";
  EXPECT_GT(flag->getContentSize().width, 0);

  // Taken away, the flag goes and does not come back in this game.
  handAt(kRightIndex).setIsHasCFJ(false);
  // The chicken changes hands within one reload: the right seat loses its drawing, and the top
  // seat, which has not shown one yet, still may.
  handAt(kTopIndex).setIsHasCFJ(true);
  reload();
  EXPECT_EQ(flag->getFlagNode(), nullptr);
  EXPECT_NE(overlay_->getCFJFlagNode(kTopIndex)->getFlagNode(), nullptr);
  // The right seat holds the chicken again, so a missing flag can come only from the memory that
  // it was shown before.
  handAt(kRightIndex).setIsHasCFJ(true);
  reload();
  EXPECT_EQ(flag->getFlagNode(), nullptr) << "once a game";

  // Leaving play clears every flag and rearms it.
  seat()->setStatus(kSeatLack);
  reload();
  EXPECT_FALSE(flag->isVisible());
  EXPECT_FALSE(flag->getIsShowCFJ());
  // The right hand still carries the mark set earlier, so returning to play is enough to bring the
  // flag back. This proves that leaving play wiped the memory and not just the picture.
  seat()->setStatus(kSeatPlaying);
  reload();
  EXPECT_NE(flag->getFlagNode(), nullptr);
  // Lowered first so that the next call is a change into dealing, whatever the state was before.
  overlay_->setIsDealing(false);
  overlay_->setIsDealing(true);
  EXPECT_FALSE(flag->getIsShowCFJ()) << "a deal clears it";
  EXPECT_FALSE(flag->isVisible());
}

TEST_F(GYZJSeatManagerPlayerLayerTest, BeanRowsFollowTheRoundAndOnlyEmptyOutsidePlay) {
  auto reload = [this] { overlay_->resetSeatData(seat(), false); };
  auto& left = handAt(kLeftIndex);
  // A concealed kong gives a bean of kind 1 and an exposed one a bean of kind 2, hence the total
  // of 2.
  left.addGangPair(PairData::createAnGang(3));
  left.addGangPair(PairData::createMingGang(4));
  reload();
  const auto rows = overlay_->getDouNode(kLeftIndex);
  EXPECT_EQ(rows->getShowDouNum(), 2);
  EXPECT_EQ(rows->getContentSize().height, 58);
  seat()->setStatus(kSeatLack);
  reload();
  // Leaving play takes away the drawn beans but keeps the counts, so the two are checked apart.
  EXPECT_TRUE(rows->getInnerNode()->getChildren().empty()) << "the drawing empties";
  EXPECT_EQ(rows->getShowDouArr(1), 1) << "the counters stay";
  // Called without seat data, this resets the counts as well and hides the rows, which the change
  // of status did not do to the counts.
  overlay_->resetDouNode(nullptr, {}, std::nullopt);
  EXPECT_EQ(rows->getShowDouNum(), 0) << "without a round every node clears";
  EXPECT_FALSE(rows->isVisible());
}

}  // namespace
}  // namespace mj::tabletest
