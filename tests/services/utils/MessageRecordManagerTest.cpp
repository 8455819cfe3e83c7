#include "services/utils/MessageRecordManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "platform/base/Json.h"

namespace mj {
namespace {

constexpr std::int64_t kPeer = 91;

pf::Table message(const std::string& msgId, double time, std::size_t contentBytes = 4) {
  return {{"msgId", msgId}, {"time", time}, {"msgType", 1}, {"content", std::string(contentBytes, 'q')}};
}

// `count` messages "<prefix>0"... one second apart from `from` on.
std::vector<pf::Table> messages(int count, std::size_t contentBytes, const std::string& prefix = "m", double from = 1000) {
  std::vector<pf::Table> out;
  for (int i = 0; i < count; ++i) out.push_back(message(prefix + std::to_string(i), from + i, contentBytes));
  return out;
}

std::vector<std::string> idsOf(const pf::Table& list) {
  std::vector<std::string> ids;
  for (const pf::Table& record : list) ids.push_back(record["msgId"].get<std::string>());
  return ids;
}

// The ids "<prefix>first" to "<prefix>last".
std::vector<std::string> idRange(int first, int last, const std::string& prefix = "m") {
  std::vector<std::string> ids;
  for (int i = first; i <= last; ++i) ids.push_back(prefix + std::to_string(i));
  return ids;
}

class MessageRecordManagerTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    VKData()[kUid] = 81;
  }
};

// Whatever arrives, the list stays in time order, within its bounds, and comes back whole from
// its file after a restart.
TEST_F(MessageRecordManagerTest, ListsStayInTimeOrderWithinTheirBoundsAndReloadAsKept) {
  const std::size_t clip = 60 * 1000;  // a voice clip near the largest a push can carry
  const std::size_t clipsThatFit = MessageRecordManager::kMaxBytes / pf::dumpJson(message("c100", 1100, clip)).size();
  std::vector<pf::Table> late = messages(3, 4);
  std::swap(late[0], late[2]);
  late.push_back(message("same", 1001));  // after the one of its time already there
  late.push_back(message("m1", 5));       // an id stored already: not added again
  struct Case {
    const char* name;
    std::vector<pf::Table> added;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      {"arrivals out of time order", late, {"m0", "m1", "same", "m2"}},
      {"more messages than a list holds", messages(505, 4), idRange(5, 504)},
      {"more clips than a file holds", messages(160, clip, "c"), idRange(static_cast<int>(160 - clipsThatFit), 159, "c")},
  };
  std::int64_t peer = kPeer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++peer;  // a conversation, and file, of its own
    {
      MessageRecordManager records;
      for (const pf::Table& record : c.added) records.addMessageRecordByUid(peer, record);
      EXPECT_EQ(idsOf(records.getMessageRecordByUid(peer)), c.kept);
      advance(0.2);
    }
    MessageRecordManager restarted;
    EXPECT_EQ(idsOf(restarted.getMessageRecordByUid(peer)), c.kept);
  }
}

TEST_F(MessageRecordManagerTest, AFileOfMoreRecordsThanAListHoldsLoadsItsNewest) {
  pf::Table saved = pf::Table::array();
  for (const pf::Table& record : messages(700, 4)) saved.push_back(record);
  std::swap(saved[0], saved[699]);
  auto file = GameState::create(StateFileConfig::kDataXXTEAKey(), MessageRecordManager::filePathOf(kPeer),
                                StateFileConfig::kDataSecretKey());
  ASSERT_TRUE(file->save(saved));
  MessageRecordManager records;
  EXPECT_EQ(idsOf(records.getMessageRecordByUid(kPeer)), idRange(200, 699));
}

}  // namespace
}  // namespace mj
