#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatRoundFixture.h"
#include "table/seat/SeatVariantRegistry.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/MsgManager.h"
#include "services/network/SocketClient.h"
#include "services/network/proto/Proto.h"
#include "platform/files/FileUtils.h"
#include "support/ResourcePaths.h"
#include "support/TempDir.h"

namespace mj::test {

// The scripted hands: the first seat holds nine gates in characters with a bamboo 1 drawn; the
// second can neither chow nor peng it, the third holds a pair of it; the last holds a pair of dots 2
// and a characters 5 to let go.
inline const std::vector<int> kNineGates = ids("1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w 1s");
inline const std::vector<int> kHandB = ids("1t 1t 3t 4t 5t 6t 7t E E S S W W");
inline const std::vector<int> kHandC = ids("1s 1s 5s 6s 7s 7t 8t 9t Z Z F F N");
inline const std::vector<int> kHandD = ids("2t 2t 5w 2s 4s 8s B B B 9t W E 6s");
// Four suited hands for the Sichuan games, the first one dealt to the banker.
inline const std::vector<std::vector<int>> kSiChuanHands = {
    ids("1w 2w 3w 4w 5w 1s 2s 3s 6s 7s 2t 5t 8t 9w"),
    ids("6w 7w 8w 4s 5s 8s 9s 1t 3t 4t 6t 7t 9t"),
    ids("1w 2w 3w 4w 1s 2s 3s 6s 1t 2t 5t 8t 9w"),
    ids("6w 7w 8w 4s 5s 8s 9s 1t 3t 4t 6t 7t 9t")};

// The registry's seat driver with its push listeners on the bus and its stored weak game in a temp
// folder; the bus events of interest are recorded.
class SeatManagerTest : public SeatRoundTest {
 protected:
  void SetUp() override {
    SeatRoundTest::SetUp();
    // Requests are encoded even when the socket is closed: the message schemas must be there.
    testsupport::useSourceResources();
    manager = gMgr().getSeatManager();
    gMgr().initPublishListener();  // the push listeners start as at start-up
    manager->setWeakGameStore(std::make_shared<SeatWeakGameStore>(weakGamePath()));
    for (const char* name : {EVENT_PUBLISH_START, EVENT_PUBLISH_LAST_ACTION, EVENT_PUBLISH_HOST, EVENT_RESPONSE_HOST,
                             EVENT_SEAT_ERROR, EVENT_RESPONSE_ACTION, EVENT_SEAT_END}) {
      regMsg(this, [this, name](const std::string&, const BusPayload&) { events.push_back(name); }, name);
    }
  }
  void TearDown() override {
    manager->clear();
    manager.reset();
    SocketClient::reset();
    resetProto();
    pf::FileUtils::reset();
    SeatRoundTest::TearDown();
  }

  std::string weakGamePath() const { return dir.str() + "vk_seat_data.dat"; }
  int count(const std::string& name) const {
    int n = 0;
    for (const auto& event : events) n += event == name;
    return n;
  }
  // Steps the clock until the driver has applied everything queued.
  void settle() {
    for (int i = 0; i < 400 && manager->getIsActioning(); ++i) fire();
  }
  // A seat table of the scripted hands; the first seat is the banker and has just been dealt. The
  // room is the hall's first one (a popular-game room in halls 102 and 202), which gives the
  // variant as a server's table does: the table names no game type.
  static pf::Table scriptedTable(const std::vector<int>& uids, int hall) {
    pf::Table table = seatTable(uids, {kNineGates, kHandB, kHandC, kHandD}, uids[0], gameStart());
    table["room"] = {{"hall", hall}, {"room", hall * 10 + 1}, {"base", 1}};
    return table;
  }
  // The same at an online Sichuan table of the game type (halls 203, 204 and 206): suited hands only.
  static pf::Table siChuanTable(const std::vector<int>& uids, int gameType = kSiChuanXueZhanGame) {
    pf::Table table = seatTable(uids, kSiChuanHands, uids[0], gameStart());
    const int hall = 200 + gameType;
    table["room"] = {{"hall", hall}, {"room", hall * 10 + 1}, {"base", 1}};
    return table;
  }
  void start(const pf::Table& table) { sendMsg(ON_SEAT_START, pf::Table{{"data", table}}); }
  SeatActionDataPtr propose(int uid, int action, int tile = 0, const PairDataPtr& pair = nullptr) {
    return SeatWillAction::createWillAction(manager->getSeatData().get(), uid, action, CardData::create(tile), pair);
  }

  testsupport::TempDir dir;
  std::shared_ptr<SeatManager> manager;
  std::vector<std::string> events;
};

}  // namespace mj::test
