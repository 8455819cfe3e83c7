// "使用" of a bag item on the local hall, as a device meets it over its own socket: the item's row
// says what one use gives, one item leaves the bag, and the new totals are pushed.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "services/configs/ItemIdConfig.h"
#include "services/network/ProtoConfig.h"
#include "tools/LoopbackHallPeersFixture.h"

namespace {

constexpr int kExperienceCard = 1002;  // 500经验卡
constexpr int kHighChest = 7203;       // 高级碎片宝箱
constexpr int kLevelPack = 7102;       // 5级礼包
constexpr int kNewPlayerPack = 7001;

class LoopbackHallItemUseTest : public testsupport::LoopbackHallPeersFixture {
 protected:
  testsupport::LoopbackPeer& connected() {
    testsupport::LoopbackPeer& peer = registered("bag-device");
    peer.connect();
    EXPECT_TRUE(until([&] { return !peer.answers(mj::REQUEST_CONNECT_ENTRY).empty(); }));
    return peer;
  }
  pf::Table use(testsupport::LoopbackPeer& peer, int itemId) {
    return ask(peer, mj::REQUEST_BAG_USE_ITEM, {{"uid", peer.uid()}, {"id", itemId}});
  }
  long long count(const testsupport::LoopbackPeer& peer, int itemId) {
    return hall->wallet().count(static_cast<int>(peer.uid()), itemId);
  }
  void give(const testsupport::LoopbackPeer& peer, int itemId, long long count) {
    hall->wallet().add(static_cast<int>(peer.uid()), pf::Table::array({{{"id", itemId}, {"count", count}}}));
  }
  // The totals of the last items push, by id.
  static std::map<int, long long> lastTotals(const testsupport::LoopbackPeer& peer) {
    std::map<int, long long> totals;
    const auto pushes = peer.pushes(mj::ON_USER_ITEMS);
    if (pushes.empty()) return totals;
    for (const pf::Table& line : pushes.back()["items"]) totals[line.value("id", 0)] = line.value("count", 0LL);
    return totals;
  }
};

// Each usable kind gives what its row says; the used item leaves the bag and both totals are pushed.
TEST_F(LoopbackHallItemUseTest, AUsedItemGivesWhatItsRowSaysAndItsTotalsArePushed) {
  testsupport::LoopbackPeer& peer = connected();
  struct Case {
    int item;
    int gainedId;  // 0: a fragment, whichever the chest gives
    long long gained;
  };
  const Case cases[] = {
      {kExperienceCard, mj::ItemId::kExp, 500},
      {kHighChest, 0, 5},
      {kLevelPack, mj::ItemId::kGold, 5000},
      {kNewPlayerPack, mj::ItemId::kDiamond, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    give(peer, c.item, 1);
    const long long held = count(peer, c.item);
    const pf::Table answer = use(peer, c.item);
    ASSERT_EQ(answer.value("code", 0), 200);
    int gainedId = c.gainedId;
    long long gained = 0;
    for (const pf::Table& line : answer["items"]) {
      const int id = line.value("id", 0);
      if (gainedId == 0 && id / 1000 == 5) gainedId = id;
      if (id == gainedId) gained = line.value("count", 0LL);
    }
    EXPECT_EQ(gained, c.gained) << "the answer names the award: " << answer.dump();
    EXPECT_EQ(count(peer, c.item), held - 1) << "one item leaves the bag";
    ASSERT_TRUE(until([&] { return lastTotals(peer).count(c.item) > 0; })) << "the used item's total is pushed";
    const std::map<int, long long> totals = lastTotals(peer);
    EXPECT_EQ(totals.at(c.item), held - 1);
    ASSERT_TRUE(totals.count(gainedId)) << "the award's total is pushed with it";
    EXPECT_EQ(totals.at(gainedId), count(peer, gainedId));
  }
}

// An item the bag lacks, or one whose row says it cannot be used, is refused and changes nothing.
TEST_F(LoopbackHallItemUseTest, AnItemNotHeldOrNotUsableIsRefusedAndTheBagStaysAsItWas) {
  testsupport::LoopbackPeer& peer = connected();
  give(peer, kExperienceCard, -count(peer, kExperienceCard));
  ASSERT_TRUE(until([&] { return lastTotals(peer).count(kExperienceCard) > 0; }));
  const std::size_t pushed = peer.pushes(mj::ON_USER_ITEMS).size();
  const long long gold = count(peer, mj::ItemId::kGold);
  EXPECT_EQ(use(peer, kExperienceCard).value("code", 0), testsupport::LoopbackItemUse::kNotEnough);
  EXPECT_EQ(use(peer, mj::ItemId::kGold).value("code", 0), testsupport::LoopbackItemUse::kNotUsable)
      << "gold is held but its row says it cannot be used";
  EXPECT_EQ(count(peer, mj::ItemId::kGold), gold);
  EXPECT_EQ(peer.pushes(mj::ON_USER_ITEMS).size(), pushed);
}

// Every player's bag holds two experience cards and a chest to try "使用" with.
TEST_F(LoopbackHallItemUseTest, EveryPlayerHoldsItemsHeCanUse) {
  testsupport::LoopbackPeer& peer = connected();
  EXPECT_EQ(count(peer, kExperienceCard), 2);
  const pf::Table answer = use(peer, 7202);
  ASSERT_EQ(answer.value("code", 0), 200);
  EXPECT_EQ(count(peer, 7202), 0) << "his one chest is used";
  EXPECT_EQ(answer["items"].size(), 1u) << "a fragment chest gives one kind of fragment: " << answer.dump();
}

}  // namespace
