#include "services/models/base/DataSchema.h"

#include <stdexcept>

namespace mj {
namespace {
std::string upperFirst(const std::string& name) {
  std::string out = name;
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}
}  // namespace

DataSchema& DataSchema::addSetter(const std::string& name, Setter setter) {
  setters_[checkedName(name)] = std::move(setter);
  return *this;
}

const DataSchema::Setter* DataSchema::findSetter(const std::string& camelName) const {
  auto found = setters_.find(camelName);
  return found == setters_.end() ? nullptr : &found->second;
}

const DataSchema::Getter* DataSchema::findGetter(const std::string& camelName) const {
  auto found = getters_.find(camelName);
  return found == getters_.end() ? nullptr : &found->second;
}

std::string DataSchema::toCamelCase(const std::string& name) {
  std::string out;
  bool first = true;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('_', start);
    if (end == std::string::npos) end = name.size();
    const std::string piece = name.substr(start, end - start);
    if (!piece.empty()) {
      out += first ? piece : upperFirst(piece);
      first = false;
    }
    start = end + 1;
  }
  return out;
}

std::string DataSchema::getGetterName(const std::string& name) { return "get" + upperFirst(name); }

std::string DataSchema::getSetterName(const std::string& name) { return "set" + upperFirst(name); }

std::string DataSchema::checkedName(const std::string& name) const {
  const std::string camel = toCamelCase(name);
  if (camel.empty()) throw std::invalid_argument(className_ + ":GetterAndSetter() - invalid property");
  return camel;
}

}  // namespace mj
