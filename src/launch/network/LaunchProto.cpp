#include "launch/network/LaunchProto.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/files/FileUtils.h"

namespace mj::launch {
namespace {

std::optional<LaunchProto>& instance() {
  static std::optional<LaunchProto> proto;
  return proto;
}

std::shared_ptr<const pf::SprotoSchema> parseDirection(const std::string& direction) {
  std::string joined;
  for (const char* module : {"launch_http", "launch_res_server"}) {
    const std::string name = std::string("launch/proto/") + module + "." + direction + ".sproto";
    std::optional<std::string> text = pf::FileUtils::getInstance().readFile(name);
    if (!text) throw std::runtime_error("launcher schema missing: " + name);
    joined += *text + "\n";
  }
  auto schema = pf::SprotoSchema::parse(joined);
  if (!schema) throw std::runtime_error("launcher schema " + direction + ": " + schema.error());
  return schema.value();
}

}  // namespace

const LaunchProto& LaunchProto::get() {
  auto& proto = instance();
  if (!proto) proto = LaunchProto{parseDirection("c2s"), parseDirection("s2c")};
  return *proto;
}

void LaunchProto::reset() { instance().reset(); }

}  // namespace mj::launch
