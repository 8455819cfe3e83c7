#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "services/models/base/DataBase.h"
#include "platform/base/Table.h"

// Records from the plain tables of server messages and back, and a loose comparison of lists.
namespace mj {

namespace detail {
template <class T>
std::shared_ptr<T> recordFrom(const pf::Table& element) {
  if constexpr (std::is_base_of_v<DataBase, T>) {
    return DataBase::create<T>(element);
  } else {
    return std::make_shared<T>(element);
  }
}
}  // namespace detail

// One record per element of the list (elements that give none are left out); nothing for a
// value that is not a list and for an empty list.
template <class T>
std::optional<std::vector<std::shared_ptr<T>>> newList(const pf::Table& list) {
  if (!list.is_array() || list.empty()) return std::nullopt;
  std::vector<std::shared_ptr<T>> records;
  for (const auto& element : list) {
    if (auto record = detail::recordFrom<T>(element)) records.push_back(std::move(record));
  }
  return records;
}

// The same over a map, keys kept; an empty map gives an empty map.
template <class T>
std::optional<std::map<std::string, std::shared_ptr<T>>> newMap(const pf::Table& map) {
  if (!map.is_object()) return std::nullopt;
  std::map<std::string, std::shared_ptr<T>> records;
  for (const auto& [key, element] : map.items()) {
    if (auto record = detail::recordFrom<T>(element)) records.emplace(key, std::move(record));
  }
  return records;
}

// Plain tables of records (their totable); records that are missing are left out.
template <class T>
std::optional<pf::Table> newTableList(const std::optional<std::vector<std::shared_ptr<T>>>& records) {
  if (!records) return std::nullopt;
  pf::Table list = pf::Table::array();
  for (const auto& record : *records) {
    if (record) list.push_back(record->totable());
  }
  return list;
}

template <class T>
std::optional<pf::Table> newTableMap(const std::optional<std::map<std::string, std::shared_ptr<T>>>& records) {
  if (!records) return std::nullopt;
  pf::Table map = pf::Table::object();
  for (const auto& [key, record] : *records) {
    if (record) map[key] = record->totable();
  }
  return map;
}

// True when both hold as many entries and every value of b occurs among the values of a; keys,
// order and repeats are not compared, and a value that is itself a table never matches.
bool equal(const pf::Table& a, const pf::Table& b);

}  // namespace mj
