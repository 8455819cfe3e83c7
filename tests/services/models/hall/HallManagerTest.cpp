/*
 * Checks which halls the hall manager offers and in what order: the shown lists per mode, the hot
 * hall taken from the online counts, and the list on the home screen. The home list combines a
 * configured hall, the player's id and the entry counts, so those tests rebuild the managers and
 * the local data for each case before asking. The count answers are handed straight to the
 * response method, without a socket.
 */
#include "services/models/hall/HallManager.h"

#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/UmengConfig.h"
#include "services/network/ProtoConfig.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/ServicesFixture.h"
#include "services/utils/VKData.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

std::vector<int> idsOf(const std::vector<HallData>& halls) {
  std::vector<int> ids;
  for (const auto& hall : halls) ids.push_back(hall.getId());
  return ids;
}

class HallManagerTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    testsupport::useSourceResources();
  }
  static HallManager& halls() { return *gMgr().getHallManager(); }
  static pf::Table countAnswer(int code, const pf::Table& halls) { return {{"code", code}, {"halls", halls}}; }
};

// Priority and not the id decides the order. The 17 catalogue entries outnumber the 6 online and 5
// single halls shown, so being in the catalogue does not mean being shown.
TEST_F(HallManagerTest, ShownListsFollowThePriorityWithinEachMode) {
  EXPECT_EQ(idsOf(halls().getShowOnlineHallData()), (std::vector<int>{203, 206, 201, 204, 205, 202}));
  EXPECT_EQ(halls().getShowOnlineHallIdList(), (std::vector<int>{203, 206, 201, 204, 205, 202}));
  EXPECT_EQ(idsOf(halls().getShowSingleHallData()), (std::vector<int>{103, 106, 101, 105, 102}));
  EXPECT_EQ(halls().getHallDataDict().size(), 17u);
  // Private and arena halls are catalogued but never shown.
  ASSERT_NE(halls().getHallWithId(403), nullptr);
  EXPECT_EQ(halls().getHallWithId(403)->getModeType(), 4);
  EXPECT_EQ(halls().getHallWithId(104), nullptr);
}

TEST_F(HallManagerTest, AReloadKeepsTheShownListsOfTheirFirstUse) {
  const std::vector<int> before = idsOf(halls().getShowOnlineHallData());
  halls().setHallDataDict({});  // a reload that finds a different table
  halls().reloadConfig();
  EXPECT_EQ(idsOf(halls().getShowOnlineHallData()), before);
  // The dictionary was emptied above, so 17 entries prove that the reload filled it again while
  // the shown list stayed as it was.
  EXPECT_EQ(halls().getHallDataDict().size(), 17u);
}

TEST_F(HallManagerTest, OnlineCountsSortTheFirstFourShownHallsFirstAndNameTheHotHall) {
  std::vector<std::pair<std::string, pf::Table>> events;
  regMsg(this, [&](const std::string& name, const BusPayload& p) { events.push_back({name, p.data}); },
         EVENT_RESPONSE_HALL_ONLINE_NUM);
  // Without counts the hot hall falls back to the first shown online hall.
  EXPECT_EQ(halls().getHotHall(), 203) << "no answer yet";
  EXPECT_EQ(halls().getHallOnlineNum(202), 0);

  struct Case {
    const char* what;
    int code;
    pf::Table counts;
    int hot;
    std::map<int, int> numbers;
  };
  // The first four shown halls are 203, 206, 201 and 204, and they go ahead of the rest whatever
  // the numbers. So 203 with 100 beats 202 with 900, and 201 with a single player beats both 205
  // and the unknown 999. The counts of the others can still be read.
  const Case cases[] = {
      {"202 is fifth or later, so 203 leads", 200,
       {{{"hall", 202}, {"number", 900}}, {{"hall", 203}, {"number", 100}}, {{"hall", 206}, {"number", 50}}},
       203, {{202, 900}, {203, 100}, {206, 50}, {201, 0}}},
      {"a hall outside the catalogue sorts among the others", 200,
       {{{"hall", 999}, {"number", 5000}}, {{"hall", 205}, {"number", 10}}, {{"hall", 201}, {"number", 1}}},
       201, {{999, 5000}, {205, 10}, {201, 1}}},
      {"a refused answer leaves no counts", 500,
       {{{"hall", 206}, {"number", 70}}}, 203, {{206, 0}}},
  };
  for (const Case& c : cases) {
    events.clear();
    // The cases share one manager. The refused answer therefore also shows that older counts are
    // dropped: the hot hall goes from 201 back to 203.
    halls().responseHallOnlineNum(countAnswer(c.code, c.counts));
    EXPECT_EQ(halls().getHotHall(), c.hot) << c.what;
    for (const auto& [hall, number] : c.numbers) EXPECT_EQ(halls().getHallOnlineNum(hall), number) << c.what << hall;
    // One announcement per answer, a refused one included, so a listener has to look at the code.
    ASSERT_EQ(events.size(), 1u) << c.what;
    EXPECT_EQ(events[0].second["code"], c.code) << c.what;
  }
  // The listener captures the local vector by reference and has to go before the vector does.
  unregAllMsg(this);
}

TEST_F(HallManagerTest, TheHomeListFollowsTheParameterThePlayerAndTheEntryCounts) {
  struct Case {
    const char* what;
    const char* parameter;
    std::optional<int> uid;
    std::map<int, int> entries;
    std::vector<int> expect;
  };
  const std::vector<int> all{203, 206, 201, 204, 205, 202};
  // A plain number names the one hall for everybody; a minus sign limits it to players with an odd
  // id, and the rest see the full list. A null parameter is left out of the saved table, and then
  // the entry counts matter: 202 with 7 entries goes in at the fourth place and pushes 204 and 205
  // back by one.
  const Case cases[] = {
      {"one hall for everybody", "204", 1000002, {}, {204}},
      {"an odd player tries the named hall", "-204", 1000001, {}, {204}},
      {"an even player sees every hall", "-204", 1000002, {}, all},
      {"no player id: every hall", "-204", std::nullopt, {}, all},
      {"text that is no number counts as 0", "20x", 1000001, {}, all},
      {"a hall that is not shown leaves the list empty", "104", 1000001, {}, {}},
      {"the most entered hall moves up to the fourth place", nullptr, 1000001, {{202, 7}, {203, 2}},
       {203, 206, 201, 202, 204, 205}},
      {"five entries are not yet the most", nullptr, 1000001, {{202, 5}}, all},
  };
  for (const Case& c : cases) {
    // Both managers hold on to what they have read, so they are dropped before the new parameter
    // is saved. Resetting the local data takes away the player id of the case before.
    gMgr().clearManager(kHallManagerPath);
    gMgr().clearManager(kOnlineParamManagerPath);
    resetVKData();
    if (c.uid) VKData()[kUid] = *c.uid;
    for (const auto& [hall, count] : c.entries) {
      // Each call adds one entry, so the count is built up by repetition.
      for (int i = 0; i < count; ++i) gMgr().getGameOnlineManager()->addEnterHallCount(hall);
    }
    pf::Table params = pf::Table::object();
    if (c.parameter) params[kConfigHomeShowHallId] = {{"0", c.parameter}};
    gMgr().getOnlineParamManager()->saveParams(1, params);
    EXPECT_EQ(idsOf(halls().getShowOnlineHallDataAtHome()), c.expect) << c.what;
  }
}

// A phone whose package carries its own value of the home hall.
class PackagedHallBridge : public AppMiddleManager {
 public:
  std::optional<std::string> packaged;
  std::string config_getStringForKey(const std::string& key, const std::string& defaultValue) override {
    // The packaged value is given just when the key matches and a value is set; otherwise the
    // caller's default comes back, as if the package had none.
    return key == kConfigHomeShowHallId && packaged ? *packaged : defaultValue;
  }
};

TEST_F(HallManagerTest, TheHomeHallIsAlsoTakenFromTheDevelopersTestValueAndThePackage) {
  struct Case {
    const char* what;
    const char* fetched;
    const char* testValue;
    const char* packaged;
    std::vector<int> expect;
  };
  // The order of precedence is test value, fetched value, packaged value. The sign keeps its
  // meaning whatever the source: "-206" from the package names hall 206 because the player's id
  // 1000001 is odd.
  const Case cases[] = {
      {"the developer's test value", nullptr, "205", nullptr, {205}},
      {"the test value before the fetched one", "204", "205", nullptr, {205}},
      {"the package's value, for an odd player", nullptr, nullptr, "-206", {206}},
      {"the fetched value before the package's", "204", nullptr, "206", {204}},
  };
  for (const Case& c : cases) {
    gMgr().clearManager(kHallManagerPath);
    gMgr().clearManager(kOnlineParamManagerPath);
    auto bridge = std::make_unique<PackagedHallBridge>();
    // The value is set before the move, since the test no longer owns the bridge afterwards.
    if (c.packaged) bridge->packaged = c.packaged;
    setAppMiddleMgr(std::move(bridge));
    gMgr().clearManager(kUserDefaultManagerPath);
    resetVKData();
    gMgr().getUserDefaultManager();
    VKData()[kUid] = 1000001;
    // The switch is written in each case, so it is off again when there is no test value.
    setValue(kOpenTestConfig, c.testValue != nullptr);
    // The test value is plain text under its key, unlike the fetched one, which sits one level
    // deeper under "0".
    if (c.testValue) setValue(kTestConfig, pf::Table{{kConfigHomeShowHallId, c.testValue}});
    pf::Table params = pf::Table::object();
    if (c.fetched) params[kConfigHomeShowHallId] = {{"0", c.fetched}};
    gMgr().getOnlineParamManager()->saveParams(1, params);
    EXPECT_EQ(idsOf(halls().getShowOnlineHallDataAtHome()), c.expect) << c.what;
  }
}

}  // namespace
}  // namespace mj
