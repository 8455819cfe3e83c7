// The codec on the message that matters most at a table: the seat-start push with four players
// and all 136 tiles, and the socket client's frame cutting.
#include <benchmark/benchmark.h>

#include "services/network/ProtoConfig.h"
#include "services/network/SocketClient.h"
#include "services/network/proto/Proto.h"
#include "platform/files/FileUtils.h"
#include "platform/sproto/SprotoDecoder.h"
#include "platform/sproto/SprotoEncoder.h"
#include "platform/sproto/SprotoHost.h"
#include "platform/sproto/SprotoPack.h"
#include "platform/sproto/SprotoRecord.h"
#include "support/SourceTree.h"

namespace {

const mj::Proto& proto() {
  static bool searchPath = (pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/res/"), true);
  (void)searchPath;
  return mj::getProto();
}

const pf::SprotoType& seatTableType() { return *proto().socket_s2c->findProtocol(mj::ON_SEAT_START)->request; }

// Four seats: the banker holds 14 tiles, the others 13, and the deal of the wall rides with the
// robot seats, so that all 136 tiles are in the message.
pf::Table seatStart() {
  pf::Table players = pf::Table::array();
  pf::Table cards = pf::Table::array();
  int tile = 0;
  auto nextTiles = [&](int n) {
    pf::Table t = pf::Table::array();
    for (int i = 0; i < n; ++i, ++tile) t.push_back(1 + (tile % 34) + 10 * (tile % 3));
    return t;
  };
  const int dealt[4] = {14, 13, 13, 13};
  const int wall[4] = {0, 28, 28, 27};
  for (int seat = 0; seat < 4; ++seat) {
    const int uid = seat == 0 ? 1234567 : 1000 + seat;
    players.push_back({{"uid", uid},           {"nickname", "玩家" + std::to_string(seat)},
                       {"icon", "head_3.png"}, {"sex", seat % 2},
                       {"gold", 1250000},      {"lv", 12},
                       {"vipLevel", 3},        {"vipPoint", 1500},
                       {"newtitle", 101},      {"wins", 7},
                       {"curWins", 2},         {"ready", true},
                       {"isRobot", seat != 0}, {"position", seat + 1},
                       {"equips", {{{"partId", 1}, {"item", {{"id", 3001}, {"count", 1}}}}}}});
    pf::Table hand = {{"uid", uid}, {"ready", true}, {"handList", nextTiles(dealt[seat])}, {"isRobot", seat != 0},
                      {"chargeStatus", 0}, {"maxDouble", 3}};
    if (seat == 0) hand["draw"] = hand["handList"][13];
    if (wall[seat]) hand["dealCards"] = nextTiles(wall[seat]);
    cards.push_back(std::move(hand));
  }
  return {{"bid", 1234567},
          {"status", 2},
          {"room", {{"hall", 202}, {"room", 2021}, {"base", 500}, {"actionTime", 15}}},
          {"gameId", 88001234},
          {"players", players},
          {"playerCards", cards},
          {"lastTime", 1700000000},
          {"task", {{"id", 2}, {"value", 15}, {"double", 2}}}};
}

void BM_SeatStartEncodeAndPack(benchmark::State& state) {
  const pf::SprotoType& type = seatTableType();
  const pf::Table table = seatStart();
  std::string bytes;
  std::string packed;
  std::string error;
  for (auto _ : state) {
    bytes.clear();
    packed.clear();
    pf::SprotoEncoder::encodeInto(type, table, bytes, error);
    pf::sprotoPackAppend(bytes, packed);
    benchmark::DoNotOptimize(packed.data());
  }
  state.counters["packed bytes"] = static_cast<double>(packed.size());
}
BENCHMARK(BM_SeatStartEncodeAndPack);

void BM_SeatStartUnpackAndDecode(benchmark::State& state) {
  const pf::SprotoType& type = seatTableType();
  const std::string packed = pf::sprotoPack(pf::SprotoEncoder::encode(type, seatStart()).value());
  std::string unpacked;
  std::string error;
  for (auto _ : state) {
    pf::sprotoUnpackInto(packed, unpacked, error);
    auto decoded = pf::SprotoDecoder::decode(type, unpacked);
    benchmark::DoNotOptimize(decoded);
  }
}
BENCHMARK(BM_SeatStartUnpackAndDecode);

// One whole round trip: encode, pack, unpack, decode.
void BM_SeatStartRoundTrip(benchmark::State& state) {
  const pf::SprotoType& type = seatTableType();
  const pf::Table table = seatStart();
  std::string bytes, packed, unpacked, error;
  for (auto _ : state) {
    bytes.clear();
    packed.clear();
    pf::SprotoEncoder::encodeInto(type, table, bytes, error);
    pf::sprotoPackAppend(bytes, packed);
    pf::sprotoUnpackInto(packed, unpacked, error);
    auto decoded = pf::SprotoDecoder::decode(type, unpacked);
    benchmark::DoNotOptimize(decoded);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SeatStartRoundTrip);

// The same round trip decoding into a flat record that is kept from one message to the next, as
// the host does: what reading a push costs before any table is built from it.
void BM_SeatStartRoundTripToRecord(benchmark::State& state) {
  const pf::SprotoType& type = seatTableType();
  const pf::Table table = seatStart();
  std::string bytes, packed, unpacked, error;
  pf::SprotoRecord record;
  std::size_t used = 0;
  for (auto _ : state) {
    bytes.clear();
    packed.clear();
    pf::SprotoEncoder::encodeInto(type, table, bytes, error);
    pf::sprotoPackAppend(bytes, packed);
    pf::sprotoUnpackInto(packed, unpacked, error);
    bool ok = pf::SprotoDecoder::decodeInto(type, unpacked, record, used, error);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(record.node(pf::SprotoRecord::kRoot));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SeatStartRoundTripToRecord);

// For scale: copying and dropping the same record as a plain table, the floor under any decoding
// into one.
void BM_SeatStartTableCopy(benchmark::State& state) {
  const pf::Table table = seatStart();
  for (auto _ : state) {
    pf::Table copy = table;
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_SeatStartTableCopy);

// The socket client cutting a stream of frames (seat-start pushes and small action pushes, read
// in 4 KB pieces) into packages and dispatching them.
void BM_SocketFrameParsing(benchmark::State& state) {
  proto();
  pf::SprotoHost server(proto().socket_c2s);
  server.attach(proto().socket_s2c);
  std::string stream;
  for (int i = 0; i < 20; ++i) {
    stream += *mj::SocketClient::frame(server.request(mj::ON_SEAT_LAST_ACTION,
                                                      {{"uid", 1001}, {"action", 2}, {"cards", {11}}, {"number", i}})
                                           .value());
  }
  stream += *mj::SocketClient::frame(server.request(mj::ON_SEAT_START, seatStart()).value());
  mj::SocketClient& client = mj::gSocketClient();
  for (auto _ : state) {
    for (std::size_t at = 0; at < stream.size(); at += 4096) client.onData(stream.substr(at, 4096));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
  state.SetItemsProcessed(state.iterations() * 21);
}
BENCHMARK(BM_SocketFrameParsing);

}  // namespace
