// The local hall's returning-player offer as two players' devices meet it over their own sockets:
// each player has his own, claimed by him alone, and it is new in his first answer only.
#include <gtest/gtest.h>

#include <string>

#include "services/configs/ItemIdConfig.h"
#include "tools/LoopbackHallPeersFixture.h"

namespace {

// Requests travel over each device's socket while until() turns server, peers and hall; gold is
// read straight from the hall's wallet. Asking for the offer changes it, so the order and number
// of offerOf calls matter.
class LoopbackHallOffersTest : public testsupport::LoopbackHallPeersFixture {
 protected:
  testsupport::LoopbackPeer& player(const std::string& device) { return connected(device); }
  pf::Table ask(testsupport::LoopbackPeer& peer, const char* name, const pf::Table& record) {
    // Answers of one name pile up, so the count taken before sending keeps an earlier offer from
    // passing as the new one.
    const std::size_t before = peer.answers(name).size();
    peer.send(name, record);
    EXPECT_TRUE(until([&] { return peer.answers(name).size() > before; })) << name;
    const auto answers = peer.answers(name);
    return answers.size() > before ? answers.back() : pf::Table();
  }
  pf::Table offerOf(testsupport::LoopbackPeer& peer) { return ask(peer, "package_huigui_get_info", {{"uid", peer.uid()}}); }
  // A row without didAward reads as -1, which matches neither 1 (waiting) nor 2 (claimed).
  static int firstDay(const pf::Table& offer) { return offer["awardList"][0].value("didAward", -1); }
  long long goldOf(const testsupport::LoopbackPeer& peer) const {
    return hall->wallet().count(static_cast<int>(peer.uid()), mj::ItemId::kGold);
  }
};

TEST_F(LoopbackHallOffersTest, EachPlayerHasHisOwnReturningOfferNewInHisFirstAnswerOnly) {
  testsupport::LoopbackPeer& first = player("device-a");
  // The fixture holds peers by unique_ptr, so first stays valid when this one is added.
  testsupport::LoopbackPeer& second = player("device-b");
  ASSERT_NE(first.uid(), second.uid());

  const pf::Table offer = offerOf(first);
  ASSERT_EQ(offer.value("code", 0), 200);
  EXPECT_EQ(offer.value("isTrigge", -1), 1) << "new to him: it opens by itself";
  EXPECT_EQ(firstDay(offer), 1) << "today's gold waits";
  const long long before = goldOf(first);
  const pf::Table claimed = ask(first, "package_huigui_get_sign_info", {{"uid", first.uid()}, {"id", 1}});
  ASSERT_EQ(claimed.value("code", 0), 200);
  EXPECT_EQ(goldOf(first), before + 10000) << "the day's gold is paid to him";
  const pf::Table again = offerOf(first);
  EXPECT_EQ(again.value("isTrigge", -1), 0) << "shown once: the next login does not open it";
  EXPECT_EQ(firstDay(again), 2) << "已领取";

  // Asked only after the first player's claim: an offer shared by both would give isTrigge 0 and
  // didAward 2 here.
  const pf::Table theirs = offerOf(second);
  EXPECT_EQ(theirs.value("isTrigge", -1), 1) << "the other player's is new to him";
  EXPECT_EQ(firstDay(theirs), 1) << "not claimed by the first player's claim";
  // No claim came between these two requests, so the answer alone ends the newness.
  EXPECT_EQ(offerOf(second).value("isTrigge", -1), 0);
}

}  // namespace
