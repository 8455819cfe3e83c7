#pragma once
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/TableReader.h"

namespace mj {

class DataBase;

// The declared properties of one record class, built once per class. A derived class starts from a
// copy of its base's schema, so its declared list holds the base's names first.
class DataSchema {
 public:
  using Setter = std::function<void(DataBase&, const pf::Table&)>;
  using Getter = std::function<pf::Table(const DataBase&)>;

  explicit DataSchema(std::string className) : className_(std::move(className)) {}
  // A derived class's schema: the base's properties first.
  DataSchema(std::string className, const DataSchema& base) : DataSchema(base) {
    className_ = std::move(className);
  }

  const std::string& getClassName() const { return className_; }

  // Declares a property stored in `field` (camel-case name, value field N + "_"). A value of
  // another type than the field's is ignored and leaves the field as it was.
  template <class R, class T>
  DataSchema& add(const std::string& name, T R::*field, bool declared = true);
  // A setter written by hand for a key, outside the declared list.
  DataSchema& addSetter(const std::string& name, Setter setter);

  const std::vector<std::string>& getDeclared() const { return declared_; }
  const Setter* findSetter(const std::string& camelName) const;
  const Getter* findGetter(const std::string& camelName) const;

  // vip_level → vipLevel, _uid → uid, a__b → aB; nothing is turned to lower case.
  static std::string toCamelCase(const std::string& name);
  static std::string getPropertyName(const std::string& name) { return name + "_"; }
  static std::string getGetterName(const std::string& name);
  static std::string getSetterName(const std::string& name);

 private:
  std::string checkedName(const std::string& name) const;
  template <class T>
  static bool convert(const pf::Table& value, T& out);

  std::string className_;
  std::vector<std::string> declared_;
  std::unordered_map<std::string, Setter> setters_;
  std::unordered_map<std::string, Getter> getters_;
};

template <class T>
bool DataSchema::convert(const pf::Table& value, T& out) {
  std::optional<T> read = pf::TableReader::as<T>(value);
  if (read) out = std::move(*read);
  return read.has_value();
}

template <class R, class T>
DataSchema& DataSchema::add(const std::string& name, T R::*field, bool declared) {
  const std::string camel = checkedName(name);
  setters_[camel] = [field](DataBase& record, const pf::Table& value) {
    convert(value, static_cast<R&>(record).*field);
  };
  getters_[camel] = [field](const DataBase& record) {
    return pf::Table(static_cast<const R&>(record).*field);
  };
  if (declared) declared_.push_back(camel);
  return *this;
}

}  // namespace mj
