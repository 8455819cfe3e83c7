#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "services/ManagerRegistry.h"
#include "table/games/GameRoomData.h"
#include "table/seat/SeatRoundFixture.h"
#include "table/seat/SeatVariantRegistry.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "platform/base/Random.h"

namespace mj::tabletest {

// Seat tables in the notation of the round tests.
struct SeatTables : test::SeatRoundTest {
  using SeatRoundTest::gameStart;
  using SeatRoundTest::kOwnUid;
  using SeatRoundTest::seatTable;
};

// A running scene with the table art on the search paths, the own uid set, and the server clock
// running with the virtual scheduler clock in whole seconds from kStart on.
class CompassFixture : public testsupport::SeatViewFixture {
 protected:
  static constexpr std::int64_t kStart = 1700000000;
  static constexpr int kOwn = SeatTables::kOwnUid, kB = 11, kC = 12, kD = 13;

  void SetUp() override {
    SeatViewFixture::SetUp();
    resetVKData();
    VKData()[kUid] = kOwn;
    VKTime::reset();
    VKTime::setDeviceClock([] { return kStart + static_cast<std::int64_t>(std::floor(clock())); });
    for (const char* atlas : {"res/texture/table_public.plist", "res/texture/table_num_font.plist"}) {
      pf::SpriteFrameCache::getInstance().addSpriteFramesWithFile(atlas);
    }
  }
  void TearDown() override {
    VKTime::setDeviceClock(nullptr);
    VKTime::reset();
    pf::setRandom(nullptr);
    resetVKData();
    SeatViewFixture::TearDown();
  }

  static double clock() { return pf::Director::getInstance().getScheduler().getTime(); }
  static std::int64_t now() { return VKTime::GetCurrentTime(); }
  // Frames of 1/128 s (exact in binary) until `seconds` have passed.
  static void run(double seconds) {
    const long frames = std::lround(seconds * 128);
    for (long i = 0; i < frames; ++i) pf::Director::getInstance().mainLoopStep(1.0f / 128);
  }

  // A playing round: the seats in order at positions 1.., the banker, the last action with its
  // time, and the variant's rules. The table gives its room a 10 s action time.
  static std::shared_ptr<SeatData> round(const std::vector<int>& uids, int bid, pf::Table lastAction,
                                         std::optional<std::int64_t> lastTime, int gameType = kGuoBiaoDaZhongGame,
                                         int status = kSeatPlaying) {
    std::vector<int> positions;
    for (std::size_t i = 0; i < uids.size(); ++i) positions.push_back(static_cast<int>(i) + 1);
    pf::Table table = SeatTables::seatTable(uids, {}, bid, std::move(lastAction), positions);
    table["room"]["actionTime"] = 10;
    table["status"] = status;
    if (lastTime) table["lastTime"] = *lastTime;
    auto made = SeatVariantRegistry::createSeatData(gameType, table);
    EXPECT_NE(made, nullptr);
    return made;
  }
  static std::shared_ptr<SeatData> fourSeats(int bid, pf::Table lastAction, std::optional<std::int64_t> lastTime) {
    return round({kOwn, kB, kC, kD}, bid, std::move(lastAction), lastTime);
  }
  // The last action of a seat whose turn it now is (a draw), or a claim window opened by a discard.
  static pf::Table turnOf(int uid, int number = 5) {
    return {{"uid", uid}, {"action", MjAction::kDraw}, {"cards", test::ids("1w")}, {"nextUids", {uid}},
            {"number", number}};
  }
  static pf::Table claimWindow(int uid, std::vector<int> next) {
    return {{"uid", uid}, {"action", MjAction::kDiscard}, {"cards", test::ids("1w")}, {"nextUids", next},
            {"number", 6}};
  }
  // The room model of the round: its players with their directions.
  static std::shared_ptr<GameRoomData> roomOf(const SeatData& seat) {
    auto room = std::make_shared<GameRoomData>();
    room->setPlayerDataArr(seat.getPlayerDataArr());
    return room;
  }
};

}  // namespace mj::tabletest
