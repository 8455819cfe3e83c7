#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "table/seat/SeatRoundFixture.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatPlayerCardsData.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/Log.h"

namespace mj::test {

// Guiyang rounds of four robot seats (uids 1 to 4, seat order) at a single-play table (hall 105,
// base stake 1), each seat table taking extra keys; rounds are settled locally.
class GuiYangRoundTest : public SeatRoundTest {
 protected:
  static constexpr int A = 1, B = 2, C = 3, D = 4;
  static constexpr int kChicken = 10;

  void TearDown() override {
    Log::reset();
    SeatRoundTest::TearDown();
  }

  // Seat tables by uid: the hand and any extra keys (outList, pairList, isJiaoZui, ...).
  static pf::Table seatTable(std::vector<pf::Table> seats, int bid, pf::Table lastAction,
                             const std::vector<long long>& gold = {}) {
    pf::Table players = pf::Table::array();
    pf::Table cards = pf::Table::array();
    for (std::size_t i = 0; i < seats.size(); ++i) {
      const int uid = static_cast<int>(i) + 1;
      players.push_back({{"uid", uid}, {"isRobot", true}, {"online", true}, {"position", uid},
                         {"gold", i < gold.size() ? gold[i] : 1000000}});
      pf::Table seat = {{"uid", uid}, {"isRobot", true}, {"ready", true}, {"position", uid}};
      seat.update(seats[i]);
      cards.push_back(seat);
    }
    return {{"bid", bid},
            {"status", 2},
            {"gameId", 99},
            {"room", {{"hall", 105}, {"room", 1051}, {"base", 1}, {"gameType", 5}}},
            {"players", players},
            {"playerCards", cards},
            {"lastAction", std::move(lastAction)}};
  }
  static pf::Table hand(const std::vector<int>& tiles) { return {{"handList", tiles}}; }

  static std::shared_ptr<GuiYangZhuoJiSeatData> makeRound(const pf::Table& table) {
    return std::static_pointer_cast<GuiYangZhuoJiSeatData>(GuiYangZhuoJiSeatData::getVariant().create(table));
  }
  static GuiYangZhuoJiSeatPlayerCardsData& seat(const std::shared_ptr<GuiYangZhuoJiSeatData>& round, int uid) {
    return static_cast<GuiYangZhuoJiSeatPlayerCardsData&>(*round->getPlayerCardsDataWithUid(uid));
  }
  // Applies an action in one go; gives whether every seat took it.
  static bool apply(const std::shared_ptr<GuiYangZhuoJiSeatData>& round, pf::Table action) {
    static int number = 100;
    action["number"] = ++number;
    return round->immediateActionData(SeatActionData::create(action));
  }

  // Sends the application log into this test's temp folder and reads it back.
  void captureLog() {
    applyBuildSwitches(false);
    Log::reset();
    Log::load().setUserDataPathProvider([this] { return logDir_.str(); });
  }
  std::string logText() const {
    if (Log* open = Log::get()) open->flush();  // the buffered lines, on disk
    std::string all;
    for (const auto& entry : std::filesystem::directory_iterator(logDir_.path())) {
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      all += text.str();
    }
    return all;
  }

 private:
  testsupport::TempDir logDir_;
};

}  // namespace mj::test
