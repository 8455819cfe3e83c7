/*
 * Fills the setting texts from the settings file in two stages: load() reads and parses,
 * load(settings) checks and assigns. The values are shared globals, so a successful load replaces
 * them for every reader at once.
 */
#include "services/configs/CustomConfig.h"

#include <optional>

#include "services/utils/Log.h"
#include "platform/base/Json.h"
#include "platform/base/TableReader.h"
#include "platform/files/FileUtils.h"

namespace mj {

bool CustomConfig::load() {
  const auto text = pf::FileUtils::getInstance().readFile(kSettingsFile);
  const auto settings = text ? pf::parseJson(*text) : std::nullopt;
  // An unreadable file, text that does not parse and a table without the required texts all end in
  // the one log line below.
  if (settings && load(*settings)) return true;
  print_app("CustomConfig - product settings unusable: \"%s\"", kSettingsFile);
  return false;
}

bool CustomConfig::load(const pf::Table& settings) {
  if (!settings.is_object()) return false;
  const std::string copyright = pf::TableReader::fieldOr(settings, "copyright", "");
  const std::string shareUrl = pf::TableReader::fieldOr(settings, "shareUrl", "");
  // Both required texts are tested as locals before the first assignment, so a refusal cannot
  // leave one new value beside an old one.
  if (copyright.empty() || shareUrl.empty()) return false;
  kCopyright = copyright;
  kShareUrl = shareUrl;
  // Assigned without a check: a later load that names no promotion page clears the address of an
  // earlier one.
  kBankCardUrl = pf::TableReader::fieldOr(settings, "bankCardUrl", "");
  return true;
}

void CustomConfig::reset() {
  kCopyright.clear();
  kShareUrl.clear();
  kBankCardUrl.clear();
}

}  // namespace mj
