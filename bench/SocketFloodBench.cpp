// The socket client under a flood of small frames: 1, 2 and 4 MiB handed to onData at once and in
// the pieces one receive tick reads. The time per byte must stay the same as the flood grows (the
// fitted complexity is O(N)), well above 100 MB/s.
#include <benchmark/benchmark.h>

#include "services/network/ProtoConfig.h"
#include "services/network/SocketClient.h"
#include "services/network/base/SocketTCP.h"
#include "services/network/proto/Proto.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/sproto/SprotoHost.h"
#include "support/SourceTree.h"

namespace {

const mj::Proto& proto() {
  static bool searchPath = (pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/res/"), true);
  (void)searchPath;
  return mj::getProto();
}

// At least `bytes` of framed pushes from the server, each a few bytes long.
std::string flood(std::size_t bytes, const std::string& name, const pf::Table& record) {
  pf::SprotoHost server(proto().socket_c2s);
  server.attach(proto().socket_s2c);
  const std::string frame = *mj::SocketClient::frame(server.request(name, record).value());
  std::string out;
  out.reserve(bytes + frame.size());
  while (out.size() < bytes) out += frame;
  return out;
}

// Each piece is handled over as many frames as its budget needs before the next comes.
void run(benchmark::State& state, const std::string& stream, std::size_t piece) {
  mj::SocketClient& client = mj::gSocketClient();
  pf::Scheduler& frames = pf::Director::getInstance().getScheduler();
  for (auto _ : state) {
    for (std::size_t at = 0; at < stream.size(); at += piece) {
      client.onData(stream.substr(at, piece));
      while (client.getBacklog() > 0) frames.update(1.0f / 60);
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
  state.SetComplexityN(static_cast<std::int64_t>(stream.size()));
}

// Heartbeats: the smallest frames there are, handled without leaving the client.
void BM_SocketFloodOfHeartbeats(benchmark::State& state) {
  const std::string stream = flood(static_cast<std::size_t>(state.range(0)) << 20, mj::kHeartbeatMessage, pf::Table());
  run(state, stream, stream.size());
}
BENCHMARK(BM_SocketFloodOfHeartbeats)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Small seat pushes, each decoded and broadcast on the bus, in the pieces of one receive tick.
void BM_SocketFloodOfPushes(benchmark::State& state) {
  const std::string stream =
      flood(static_cast<std::size_t>(state.range(0)) << 20, mj::ON_SEAT_HOST, pf::Table{{"uid", 1001}});
  run(state, stream, mj::SocketTCP::kReadAhead);
}
BENCHMARK(BM_SocketFloodOfPushes)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
