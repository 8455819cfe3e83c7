#include "launch/configs/LaunchStrings.h"

#include <optional>

#include "platform/base/Table.h"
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
      pf::Table parsed = pf::Table::parse(*content, nullptr, false);
      if (parsed.is_object()) loaded = std::move(parsed);
    }
  }
  return *loaded;
}

}  // namespace

std::string LaunchStrings::get(const std::string& name) {
  const pf::Table& all = strings();
  auto it = all.find(name);
  return it != all.end() && it->is_string() ? it->get<std::string>() : std::string();
}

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
