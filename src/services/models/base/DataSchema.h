#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/base/Table.h"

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
  if constexpr (std::is_same_v<T, pf::Table>) {
    out = value;
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
  } else if constexpr (std::is_arithmetic_v<T>) {
    if (!value.is_number()) return false;
    out = value.get<T>();
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
  } else {
    try {
      out = value.get<T>();
      return true;
    } catch (const pf::Table::exception&) {
      return false;
    }
  }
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
