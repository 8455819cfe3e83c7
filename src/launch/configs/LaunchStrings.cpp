#include "launch/configs/LaunchStrings.h"

#include <optional>

#include "platform/base/Json.h"
#include "platform/base/TableReader.h"
#include "platform/files/FileUtils.h"

namespace mj::launch {
namespace {

std::optional<pf::Table>& table() {
  static std::optional<pf::Table> strings;
  return strings;
}

const pf::Table& strings() {
  auto& loaded = table();
  if (!loaded) {
    loaded = pf::Table::object();
    if (auto content = pf::FileUtils::getInstance().readFile(LaunchStrings::kStringsFile)) {
      pf::Table parsed = pf::readJson(*content).valueOr(nullptr);
      if (parsed.is_object()) loaded = std::move(parsed);
    }
  }
  return *loaded;
}

}  // namespace

std::string LaunchStrings::get(const std::string& name) { return pf::TableReader::fieldOr(strings(), name, ""); }

std::string LaunchStrings::format(const std::string& name, const std::string& first, const std::string& second) {
  return format(name, std::vector<std::string>{first, second});
}

std::string LaunchStrings::format(const std::string& name, const std::vector<std::string>& args) {
  return fill(get(name), args);
}

std::string LaunchStrings::fill(std::string text, const std::vector<std::string>& args) {
  std::size_t from = 0;
  for (const std::string& arg : args) {
    const auto at = text.find("%s", from);
    if (at == std::string::npos) break;
    text.replace(at, 2, arg);
    from = at + arg.size();
  }
  return text;
}

void LaunchStrings::reset() { table().reset(); }

}  // namespace mj::launch
