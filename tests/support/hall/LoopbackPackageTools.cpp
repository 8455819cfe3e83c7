/*
 * Answers the two developer package requests on a loopback game server and records the kinds
 * cleared and the gold taken for the test to read. The handlers capture this object, which must
 * outlive their use.
 */
#include "support/hall/LoopbackPackageTools.h"

#include "platform/base/TableReader.h"

namespace testsupport {

LoopbackPackageTools::LoopbackPackageTools(LoopbackGameServer& server) : server_(server) {
  server.setAnswerer("package_clear", [this](const LoopbackGameServer::Received& r) {
    const int pid = pf::TableReader::fieldOr(r.record, "pid", 0);
    // A failure code leaves the kind out of the cleared list.
    if (clearCode_ != 200) return pf::Table{{"code", clearCode_}};
    cleared_.push_back(pid);
    return pf::Table{{"code", 200}, {"pid", pid}};
  });
  server.setAnswerer("package_test_zhuanyun", [this](const LoopbackGameServer::Received& r) {
    const auto delta = pf::TableReader::fieldOr(r.record, "deltaGold", std::int64_t{0});
    // Recorded even when no push follows. A deltaGold of -5000 is pushed as gold 5000.
    taken_.push_back(delta);
    if (zhuanYunGid_ > 0)
      server_.push("on_package_zhuanyun_achieve",
                   {{"gid", zhuanYunGid_}, {"gold", -delta}, {"endTimestamp", zhuanYunEnd_}, {"level", 1}});
    return pf::Table{{"code", 200}};
  });
}

}  // namespace testsupport
