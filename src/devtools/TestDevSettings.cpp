/*
 * Keeps one optional table for the whole process, filled from the file on first use by the
 * getters, while set() and reset() replace or empty it.
 */
#include "devtools/TestDevSettings.h"

#include <optional>

#include "platform/base/TableReader.h"
#include "platform/files/FileUtils.h"

namespace mj {

namespace {
std::optional<pf::Table>& stored() {
  static std::optional<pf::Table> settings;
  return settings;
}
}  // namespace

const pf::Table& TestDevSettings::get() {
  auto& settings = stored();
  if (!settings) {
    const std::string text = pf::FileUtils::getInstance().getStringFromFile(kFile);
    pf::Table table = pf::Table::parse(text, nullptr, false);
    // A list or a bare value at the top level counts as broken too, and the empty object kept
    // instead stops further reads.
    settings = table.is_object() ? table : pf::Table::object();
  }
  // The reference lasts only until reset() destroys the table.
  return *settings;
}

void TestDevSettings::set(pf::Table settings) { stored() = std::move(settings); }

void TestDevSettings::reset() { stored().reset(); }

std::string TestDevSettings::text(const std::string& key) { return pf::TableReader::fieldOr(get(), key, ""); }

std::string TestDevSettings::siteWord(const std::string& site) {
  const pf::Table& settings = get();
  const auto sites = settings.find("sites");
  return sites != settings.end() && sites->is_object() ? pf::TableReader::fieldOr(*sites, site, "") : "";
}

}  // namespace mj
