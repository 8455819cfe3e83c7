#include "services/models/base/ModelBase.h"

#include <atomic>

#include "services/utils/DebugSwitches.h"
#include "services/utils/LogSecrets.h"
#include "platform/base/Json.h"

namespace mj {
namespace {

bool hasType(const pf::Table& value, const std::string& type) {
  if (type == "number") return value.is_number();
  if (type == "string") return value.is_string();
  if (type == "boolean") return value.is_boolean();
  if (type == "table") return value.is_object() || value.is_array();
  return true;
}

}  // namespace

std::uint64_t ModelBase::nextRevision() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void ModelBase::build(const pf::Table& table) {
  touch();
  values_ = pf::Table::object();
  for (const auto& field : getSchema()) {
    const pf::Table* given = nullptr;
    if (table.is_object()) {
      auto found = table.find(field.name);
      if (found != table.end() && hasType(*found, field.type)) given = &*found;
    }
    values_[field.name] = given ? *given : field.defaultValue;
  }
}

pf::Table ModelBase::getProperties(const std::vector<std::string>& names) const {
  pf::Table out = pf::Table::object();
  for (const auto& name : names) {
    const pf::Table& value = getField(name);
    if (!value.is_null()) out[name] = value;
  }
  return out;
}

pf::Table ModelBase::getTable() const {
  if (kIsRelease) return ModelBase::toTable();
  return redactSecrets(toTable());
}

std::string ModelBase::getString() const {
  if (kIsRelease) return getClassName();
  const std::string text = tostring();
  const pf::Result<pf::Table> parsed = pf::readJson(text);
  if (!parsed || !parsed.value().is_object()) return text;
  return pf::dumpJson(redactSecrets(parsed.value()));
}

ModelBase::Schema ModelBase::extend(Schema base, const Schema& fields) {
  for (const auto& field : fields) {
    bool replaced = false;
    for (auto& existing : base) {
      if (existing.name == field.name) {
        existing = field;
        replaced = true;
      }
    }
    if (!replaced) base.push_back(field);
  }
  return base;
}

const pf::Table& ModelBase::getField(const std::string& name) const {
  static const pf::Table none;
  auto found = values_.find(name);
  return found == values_.end() ? none : *found;
}

std::string ModelBase::tableText() const {
  return toTable().dump(-1, ' ', false, pf::Table::error_handler_t::replace);
}

}  // namespace mj
