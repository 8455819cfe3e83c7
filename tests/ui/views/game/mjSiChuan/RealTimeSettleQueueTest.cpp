// Running payments at a Sichuan table: the seat layer's batching, the overlay's queue of entries
// played one after another, and the gold amount that rises beside a seat.
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/Director.h"
#include "services/configs/DisplayConfig.h"
#include "services/configs/IdConfig.h"
#include "rules/mahjongLogic/MjAction.h"
#include "services/utils/AudioManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/NumberFunctions.h"
#include "services/utils/UserDefaultManager.h"
#include "ui/views/game/mjSiChuan/RealTimeSettleBatcher.h"
#include "ui/views/game/mjSiChuan/SeatRealTimeSettleAnimateNode.h"
#include "ui/views/game/mjSiChuan/SiChuanSeatManagerPlayerLayer.h"
#include "ui/views/game/table/TableFixture.h"

namespace mj::tabletest {
namespace {

namespace A = MjAction;
using Batch = RealTimeSettleBatcher::Batch;

// Gives each test a dealt table with a real overlay and batcher. Tests either feed the batcher and
// go through its collect time, or call showRealTimeSettleArr on the overlay directly when only the
// queue matters.
class RealTimeSettleQueueTest : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    dealHand();
    bottom_ = pf::Node::create();
    middle_ = pf::Node::create();
    top_ = pf::Node::create();
    for (const auto& layer : {bottom_, middle_, top_}) scene_->addChild(layer, 100);
    overlay_ = SeatManagerPlayerLayer::createFor<SiChuanSeatManagerPlayerLayer>({4, true, bottom_, middle_, top_});
    middle_->addChild(overlay_, 1);
    overlay_->resetGameRoomData(single().getGameRoomData(), false);
    host_ = pf::Node::create();
    scene_->addChild(host_);
    // The overlay is handed over as a function, so it is looked up when the batcher calls it and
    // not fixed at construction.
    batcher_ = std::make_unique<RealTimeSettleBatcher>(*host_, [this] { return overlay_; });
    setValue(kSoundState, true);
    // The listener captures this fixture, which the audio manager outlives; TearDown therefore
    // removes it before anything else is released.
    gAudioMgr().setEffectListener([this](const std::string& name) { played_.push_back(name); });
  }
  void TearDown() override {
    gAudioMgr().setEffectListener(nullptr);
    // Goes before host_ and overlay_, because the batcher was built on the first and reaches the
    // second through its callback.
    batcher_.reset();
    host_.reset();
    overlay_.reset();
    TableFixture::TearDown();
  }
  // Tests name seats by direction while records need uids. value() throws if nobody sits in that
  // direction, so the hand must be dealt first.
  static int uidAt(int direction) { return single().getSeatData()->getUidWithDirection(direction).value(); }
  // A record of the action in which `payer` pays each receiver `amount`.
  static SiChuanRealTimeSettleDataPtr pay(int action, int payer, const std::vector<int>& receivers, long long amount) {
    pf::Table settles = pf::Table::array();
    // The payer's row carries the whole sum: 2000 to each of two receivers gives -4000. The cast
    // keeps the product signed; multiplying by the unsigned size() directly would turn the
    // negative amount into a huge positive one.
    settles.push_back({{"uid", payer}, {"status", kLoseStatus}, {"deltaGold", -amount * (long long)receivers.size()}});
    for (int uid : receivers) settles.push_back({{"uid", uid}, {"status", kWinStatus}, {"deltaGold", amount}});
    return SiChuanRealTimeSettleData::createWithTable({{"action", action}, {"settles", settles}});
  }
  std::shared_ptr<SeatRealTimeSettleAnimateNode> nodeAt(int direction) {
    return std::dynamic_pointer_cast<SeatRealTimeSettleAnimateNode>(overlay_->getRealTimeSettleAnimateNode(direction));
  }
  // The amount a side shows while its group is up; empty while it is hidden.
  std::string shownAt(int direction) {
    auto node = nodeAt(direction);
    // The group's visibility is tested before the label is read, so text in a hidden group does
    // not count as shown. A visible group without a string also gives an empty result.
    if (!node->getRootNode()->isVisible()) return "";
    return node->getGoldLabel()->getString().value_or("");
  }
  // Repeats the markup the amount label is expected to hold: the sign picks the set of digit
  // images, one for gains and one for everything else.
  static std::string text(const std::string& code) {
    return formatNumberStr(code, code[0] == '+' ? "#table_word_num_y_" : "#table_word_num_b_");
  }
  // Voices played since the last call, by clip name.
  std::vector<std::string> takeVoices() {
    std::vector<std::string> names;
    for (const auto& file : played_) {
      const auto slash = file.rfind('_');
      // Takes what lies between the last underscore and the last dot, so "a/b_pig2.mp3" gives
      // "pig2". A name without an underscore also works: npos + 1 wraps to 0, and the part before
      // the dot is taken from the start.
      names.push_back(file.substr(slash + 1, file.rfind('.') - slash - 1));
    }
    played_.clear();
    return names;
  }
  void run(float seconds) {
    // Advances in frames of 0.05 s, so chained actions and queue changes get their own updates.
    // The small tolerance stops rounding from adding a frame: 1.4 s is 28 frames. A time that is
    // no multiple of 0.05 is rounded up.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) frame(0.05f);
  }

  pf::NodePtr bottom_, middle_, top_, host_;
  std::shared_ptr<SiChuanSeatManagerPlayerLayer> overlay_;
  std::unique_ptr<RealTimeSettleBatcher> batcher_;
  std::vector<std::string> played_;
};

TEST_F(RealTimeSettleQueueTest, RecordsWithinACollectTimeFormOneBatchAndALaterOneANewBatch) {
  const int left = uidAt(kLeftIndex), right = uidAt(kRightIndex);
  // The records arrive at 0, 0.03 and 0.06 s, and the loop ends at 0.09 s, still inside the
  // collect time that the first record started.
  for (int i = 0; i < 3; ++i) {
    batcher_->handleRealTimeSettle(pay(A::kTuiShui, left, {right}, 100));
    frame(0.03f);
  }
  ASSERT_EQ(batcher_->getTmpRealTimeSettleArr()->size(), 3u);
  frame(0.02f);  // 0.11 s after the first record: the batch is taken
  EXPECT_TRUE(batcher_->getTmpRealTimeSettleArr()->empty());
  frame(0.01f);  // a batch of refunds only goes in the next frame
  ASSERT_TRUE(overlay_->getShowRealTimeSettling());
  EXPECT_EQ(overlay_->getWaitPlayAnimateDataList()->size(), 2u);  // three refund entries, one playing

  batcher_->handleRealTimeSettle(pay(A::kTuiShui, left, {right}, 100));
  frame(0.09f);
  EXPECT_EQ(batcher_->getTmpRealTimeSettleArr()->size(), 1u) << "a new batch waits its own 0.1 s";
  frame(0.02f);
  frame(0.01f);
  // The two entries that were waiting plus the new one; far less than the 1.4 s of one entry has
  // passed, so the first is still playing.
  EXPECT_EQ(overlay_->getWaitPlayAnimateDataList()->size(), 3u);
}

TEST_F(RealTimeSettleQueueTest, AKongBatchWaitsTwoSecondsSoALaterCheckBatchPlaysFirst) {
  const int left = uidAt(kLeftIndex), right = uidAt(kRightIndex), top = uidAt(kTopIndex);
  batcher_->handleRealTimeSettle(pay(A::kMingGang, left, {right}, 500));
  // Times counted from the kong record: its batch is taken at 0.11 s, the check batch at 0.22 s
  // and shown at 0.23 s. The kong batch is due 2 s after it was taken, at 2.11 s.
  frame(0.11f);
  batcher_->handleRealTimeSettle(pay(A::kChaDaJiao, top, {right}, 300));
  frame(0.11f);
  frame(0.01f);
  ASSERT_TRUE(overlay_->getShowRealTimeSettling());
  EXPECT_EQ(shownAt(kTopIndex), text("-300")) << "the check batch is played before the kong batch";
  EXPECT_EQ(shownAt(kLeftIndex), "");
  // The check entry ended at about 1.63 s, so by now the queue is idle and only the batcher's
  // delay can keep the kong hidden.
  run(1.85f);  // 2.08 s after the kong record: the kong batch is still waiting
  EXPECT_EQ(shownAt(kLeftIndex), "");
  // Reaches 2.18 s, past the 2.11 s at which the kong batch is due.
  run(0.1f);
  EXPECT_EQ(shownAt(kLeftIndex), text("-500")) << "the kong batch reaches the overlay 2 s after it was taken";
}

TEST_F(RealTimeSettleQueueTest, KongsAndWinsOfABatchMergeIntoOneEntryWithOneSumPerSeat) {
  struct Case {
    const char* name;
    Batch batch;
    // An empty string means that the side must stay hidden, because the seat has no part in the
    // payment.
    std::map<int, std::string> shown;  // by direction
  };
  const int bottom = uidAt(kBottomIndex), left = uidAt(kLeftIndex), right = uidAt(kRightIndex),
            top = uidAt(kTopIndex);
  // In the first case left pays 1000 once and 2000 twice, which makes -5000; right receives 1000 +
  // 2000 = 3000 and top 2000. In the second, bottom's 800 and 1600 add up to -2400. The sums of a
  // merged entry still cancel out.
  const Case cases[] = {
      {"two kongs paid by the same seat",
       {pay(A::kMingGang, left, {right}, 1000), pay(A::kAnGang, left, {right, top}, 2000)},
       {{kLeftIndex, text("-5000")}, {kRightIndex, text("+3000")}, {kTopIndex, text("+2000")}, {kBottomIndex, ""}}},
      {"one discard won by two players",
       {pay(A::kChowWin, bottom, {right}, 800), pay(A::kChowWin, bottom, {top}, 1600)},
       {{kBottomIndex, text("-2400")}, {kRightIndex, text("+800")}, {kTopIndex, text("+1600")}, {kLeftIndex, ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    overlay_->showRealTimeSettleArr(c.batch);
    // While an entry plays, the list exists and may be empty; once the queue has run dry it has no
    // value at all, as checked below.
    EXPECT_TRUE(overlay_->getWaitPlayAnimateDataList()->empty()) << "one merged entry, already playing";
    frame(0.05f);
    for (const auto& [direction, shown] : c.shown) EXPECT_EQ(shownAt(direction), shown) << direction;
    // Brings the case to 1.5 s, past the 1.4 s of one entry. The cases share the overlay, so each
    // must finish before the next one starts.
    run(1.45f);
    EXPECT_FALSE(overlay_->getWaitPlayAnimateDataList().has_value()) << "the queue is dropped when it runs dry";
    EXPECT_FALSE(overlay_->getShowRealTimeSettling());
  }
}

TEST_F(RealTimeSettleQueueTest, EndOfRoundChecksPlayInTheirOrderWithTheirWordsAndVoices) {
  const int left = uidAt(kLeftIndex), right = uidAt(kRightIndex), top = uidAt(kTopIndex);
  const int bottom = uidAt(kBottomIndex);
  // The records are passed in the reverse of the expected order, so playing them as given would
  // fail the first check.
  overlay_->showRealTimeSettleArr({pay(A::kChaDaJiao, top, {right}, 300), pay(A::kChaHuaZhu, left, {right}, 200),
                                   pay(A::kHuJiaoZhuanYi, bottom, {left}, 100)});
  frame(0.05f);
  EXPECT_EQ(shownAt(kBottomIndex), text("-100")) << "the call transfer comes first";
  EXPECT_TRUE(takeVoices().empty());
  // One playing entry and two waiting ones. The playing entry counts in full although 0.05 s of it
  // has already passed.
  EXPECT_FLOAT_EQ(overlay_->getSettleDelayTime(), 3 * 1.4f);
  run(1.4f);
  EXPECT_EQ(shownAt(kLeftIndex), text("-200"));
  // takeVoices empties the list, so each comparison sees just the voices started since the one
  // before.
  EXPECT_EQ(takeVoices(), std::vector<std::string>{"pig2"});
  run(1.4f);
  EXPECT_EQ(shownAt(kTopIndex), text("-300"));
  EXPECT_EQ(takeVoices(), std::vector<std::string>{"dajiao2"});
  EXPECT_FLOAT_EQ(overlay_->getSettleDelayTime(), 1.4f) << "the last entry plays";
  run(1.4f);
  EXPECT_FLOAT_EQ(overlay_->getSettleDelayTime(), 0) << "idle";
}

TEST_F(RealTimeSettleQueueTest, TheCheckWordsStandAboveTheTableCentreOnAWideWindow) {
  auto& director = pf::Director::getInstance();
  // A frame wider than the 1138 design, with the height fixed at 640, makes the window grow
  // sideways.
  director.setFrameSize(pf::Size(1386, 640));
  director.setDesignSize(pf::Size(1138, 640), pf::ResolutionPolicy::FixedHeight);
  ASSERT_GT(director.getWinSize().width, 1138);
  const int left = uidAt(kLeftIndex), right = uidAt(kRightIndex);
  // The words have no getter, so they are found as the one child that was not there before the
  // call.
  std::set<pf::Node*> before;
  for (const auto& child : overlay_->getChildren()) before.insert(child.get());
  overlay_->showRealTimeSettleArr({pay(A::kChaHuaZhu, left, {right}, 200)});
  std::vector<pf::NodePtr> words;
  for (const auto& child : overlay_->getChildren()) {
    if (!before.count(child.get())) words.push_back(child);
  }
  ASSERT_EQ(words.size(), 1u);
  // The expected point is read from displayTable, which holds the values for the current window,
  // so no centre is written down as a number.
  EXPECT_EQ(words[0]->getPosition(), pf::Vec2(displayTable.cx, displayTable.bottom + 390));
  // The director is shared by the whole process, so the usual size is put back for the tests that
  // follow.
  director.setFrameSize(pf::Size(1138, 640));
  director.setDesignSize(pf::Size(1138, 640));
}

TEST_F(RealTimeSettleQueueTest, TheDelayEstimateCountsEntriesWaitingBehindThePlayingOne) {
  EXPECT_FLOAT_EQ(overlay_->getSettleDelayTime(), 0);
  const int left = uidAt(kLeftIndex), right = uidAt(kRightIndex);
  Batch batch;
  // Refunds are not merged, so four records make four entries. The first starts inside the call
  // itself, without a frame, and leaves three waiting: (1 + 3) * 1.4 = 5.6 s.
  for (int i = 0; i < 4; ++i) batch.push_back(pay(A::kTuiShui, left, {right}, 100));
  overlay_->showRealTimeSettleArr(batch);
  EXPECT_FLOAT_EQ(overlay_->getSettleDelayTime(), 4 * 1.4f) << "three waiting behind the playing one";
  overlay_->showRealTimeSettleArr({pay(A::kTuiShui, left, {right}, 100)});
  EXPECT_EQ(overlay_->getWaitPlayAnimateDataList()->size(), 4u) << "a new batch waits; the playing entry goes on";
}

TEST_F(RealTimeSettleQueueTest, EntriesWithoutRowsOrWithoutNodesAreSkippedAtOnce) {
  const int right = uidAt(kRightIndex);
  // Three kinds of entry: one without settle rows, one whose two uids have no seat, and one where
  // only the receiver is seated. The third still plays for the seat that exists.
  overlay_->showRealTimeSettleArr({SiChuanRealTimeSettleData::createWithTable({{"action", A::kTuiShui}}),
                                   pay(A::kChaHuaZhu, 999999, {424242}, 100),
                                   pay(A::kChaDaJiao, 999999, {right}, 100)});
  frame(0.05f);
  EXPECT_EQ(shownAt(kRightIndex), text("+100")) << "the entry with a seated uid plays at once";
  run(1.4f);
  // 1.45 s have passed, enough for one entry but not for two, so the skipped ones cannot have
  // taken any time of their own.
  EXPECT_FALSE(overlay_->getShowRealTimeSettling());
}

TEST_F(RealTimeSettleQueueTest, AHasWinOrGangListHoldsAKongOrAWin) {
  const int left = uidAt(kLeftIndex), right = uidAt(kRightIndex);
  const Batch checks{pay(A::kTuiShui, left, {right}, 1), pay(A::kChaHuaZhu, left, {right}, 1)};
  // A copy of the list with one win added at the end: a single match among other records is
  // enough, wherever it stands. A null or empty list counts as having none.
  Batch withWin = checks;
  withWin.push_back(pay(A::kGangDrawWin, left, {right}, 1));
  const Batch empty;
  EXPECT_FALSE(RealTimeSettleBatcher::hasWinOrGang(nullptr));
  EXPECT_FALSE(RealTimeSettleBatcher::hasWinOrGang(&empty));
  EXPECT_FALSE(RealTimeSettleBatcher::hasWinOrGang(&checks));
  EXPECT_TRUE(RealTimeSettleBatcher::hasWinOrGang(&withWin));
  const Batch kong{pay(A::kChowGang, left, {right}, 1)};
  EXPECT_TRUE(RealTimeSettleBatcher::hasWinOrGang(&kong));
}

// ---- the rising amount ----

class SeatRealTimeSettleAnimateNodeTest : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    node_ = SeatRealTimeSettleAnimateNode::create();
    scene_->addChild(node_);
  }
  std::shared_ptr<SeatRealTimeSettleAnimateNode> node_;
};

TEST_F(SeatRealTimeSettleAnimateNodeTest, TheSignAndDigitsComeFromTheStatusAndTheBackgroundFitsTheText) {
  struct Case {
    int status;
    std::optional<long long> amount;
    std::string code;
    bool win;
  };
  // The sign follows the status and the digits the absolute amount: a win of -1500 shows "+1500",
  // and a loss of 1500 shows "-1500". Any status but kWinStatus counts as a loss, as the row with
  // 0 shows, and a missing amount reads as 0. The long amount has to stay last, because the check
  // after the loop reads the node as that row left it.
  const Case cases[] = {
      {kWinStatus, 0, "+0", true},           {kLoseStatus, 0, "-0", false},
      {kLoseStatus, std::nullopt, "-0", false}, {kWinStatus, -1500, "+1500", true},
      {kLoseStatus, 1500, "-1500", false},   {0, 20, "-20", false},
      {kWinStatus, 1234567890123LL, "+1234567890123", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // No frame runs in this loop: text, backgrounds and sizes must be set within the call, and
    // each call replaces the one before.
    node_->playAnim(c.status, c.amount);
    const std::string prefix = c.win ? "#table_word_num_y_" : "#table_word_num_b_";
    EXPECT_EQ(node_->getGoldLabel()->getString(), formatNumberStr(c.code, prefix));
    EXPECT_EQ(node_->getWinGoldBg()->isVisible(), c.win);
    EXPECT_EQ(node_->getLoseGoldBg()->isVisible(), !c.win);
    // The text plus 60, but at least 226: a text 100 wide keeps 226, one 200 wide gives 260. Both
    // backgrounds are resized, the hidden one too.
    const float width = std::max(node_->getGoldLabel()->getSize().width + 60, 226.f);
    for (const auto& bg : {node_->getWinGoldBg(), node_->getLoseGoldBg()}) {
      EXPECT_FLOAT_EQ(bg->getContentSize().width, width);
      EXPECT_FLOAT_EQ(bg->getContentSize().height, 56);
    }
  }
  EXPECT_GT(node_->getWinGoldBg()->getContentSize().width, 226) << "a long amount widens the background";
}

TEST_F(SeatRealTimeSettleAnimateNodeTest, TheGroupRisesHoldsAndHidesAndARestartDropsTheFirstCallback) {
  int firstDone = 0, secondDone = 0;
  // The group starts 30 below its place, rises in 0.1 s, holds, and hides 1.4 s after the call,
  // when the callback runs.
  node_->playAnim(kWinStatus, 100, [&](SeatRealTimeSettleAnimateNode&) { ++firstDone; });
  EXPECT_TRUE(node_->getRootNode()->isVisible());
  EXPECT_FLOAT_EQ(node_->getRootNode()->getPositionY(), -30);
  frame(0.1f);
  frame(0.001f);
  EXPECT_FLOAT_EQ(node_->getRootNode()->getPositionY(), 0);
  frame(0.5f);
  // About 0.6 s into the first run. Its callback would have been due some 0.8 s from here, well
  // inside the frames below, so a count of 0 at the end proves that it was dropped.
  node_->playAnim(kLoseStatus, 100, [&](SeatRealTimeSettleAnimateNode&) { ++secondDone; });
  EXPECT_FLOAT_EQ(node_->getRootNode()->getPositionY(), -30) << "a second call starts again from below";
  // 1.3 s after the restart the group is still up; the two frames after the check pass the 1.4 s
  // mark.
  for (int i = 0; i < 13; ++i) frame(0.1f);
  EXPECT_TRUE(node_->getRootNode()->isVisible());
  frame(0.11f);
  frame(0.001f);
  EXPECT_FALSE(node_->getRootNode()->isVisible());
  EXPECT_TRUE(node_->isVisible()) << "the node itself stays";
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(secondDone, 1);
}

}  // namespace
}  // namespace mj::tabletest
