// The private table's heart counter follows the item push of the running client: the bag manager
// passes the new total on and announces it, and the table asks for the hearts' refill state.
#include <gtest/gtest.h>

#include "services/configs/ItemIdConfig.h"
#include "services/network/ProtoConfig.h"
#include "ui/controllers/PrivateTableFixture.h"

namespace mj::fixture {
namespace {

class PrivateTableHeartPushTest : public PrivateTableFixture {};

TEST_F(PrivateTableHeartPushTest, AHeartPushSetsTheCounterAndTheTableAsksForTheHeartState) {
  ASSERT_NO_FATAL_FAILURE(enterTable(kOwn));
  service->setHeart(kOwn, 21);
  const std::size_t heartRequests = sent(REQUEST_PRIVATE_HEART_INFO);
  const auto connection = server->connectionOf(kOwn);
  ASSERT_TRUE(connection.has_value());
  server->pushTo(*connection, ON_USER_ITEMS,
                 {{"uid", kOwn}, {"items", pf::Table::array({{{"id", ItemId::kHeart}, {"count", 21}}})}});
  ASSERT_TRUE(framesUntil([] { return gMgr().getPrivateHallManager()->getHeart() == 21; }));
  EXPECT_TRUE(framesUntil([&] { return sent(REQUEST_PRIVATE_HEART_INFO) > heartRequests; }));
}

}  // namespace
}  // namespace mj::fixture
