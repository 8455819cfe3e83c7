#include "services/configs/CustomConfig.h"

#include <optional>

#include "services/utils/Log.h"
#include "platform/base/Json.h"
#include "platform/files/FileUtils.h"

namespace mj {
namespace {

std::optional<std::string> textOf(const pf::Table& settings, const char* key) {
  auto it = settings.find(key);
  if (it == settings.end() || !it->is_string() || it->get<std::string>().empty()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

bool CustomConfig::load() {
  const auto text = pf::FileUtils::getInstance().readFile(kSettingsFile);
  const auto settings = text ? pf::parseJson(*text) : std::nullopt;
  if (settings && load(*settings)) return true;
  print_app("CustomConfig - product settings unusable: \"%s\"", kSettingsFile);
  return false;
}

bool CustomConfig::load(const pf::Table& settings) {
  if (!settings.is_object()) return false;
  const auto copyright = textOf(settings, "copyright");
  const auto shareUrl = textOf(settings, "shareUrl");
  if (!copyright || !shareUrl) return false;
  kCopyright = *copyright;
  kShareUrl = *shareUrl;
  return true;
}

void CustomConfig::reset() {
  kCopyright.clear();
  kShareUrl.clear();
}

}  // namespace mj
