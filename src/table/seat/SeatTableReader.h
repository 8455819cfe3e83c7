#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Table.h"

namespace mj {

// Reads the keys of one record's table form and checks them as it goes. Tables arrive from the
// server, from stored weak games and from local games: a key of the wrong type or a tile id
// without a tile makes the whole record refused. The first fault is kept as the error text
// ("SeatOutData: card is not a number"). A key that is absent or null takes the default.
class SeatTableReader {
 public:
  SeatTableReader(const pf::Table& table, std::string className);

  bool ok() const { return error_.empty(); }
  const std::string& getError() const { return error_; }
  // Records a fault found by the caller; keeps the first one.
  void fail(const std::string& what);
  // Prefixes a nested record's error with the key it sits under.
  void failNested(const std::string& key, const std::string& nestedError);

  bool has(const std::string& key) const;
  // A whole number (integral value).
  long long number(const std::string& key, long long def = 0);
  std::optional<long long> optNumber(const std::string& key);
  int integer(const std::string& key, int def = 0);
  std::optional<int> optInteger(const std::string& key);
  bool boolean(const std::string& key, bool def = false);
  std::optional<bool> optBoolean(const std::string& key);
  std::optional<std::string> optString(const std::string& key);
  // A tile id: 0 or an id of the tile table.
  int tile(const std::string& key);
  // A list of whole numbers; an empty object counts as an empty list.
  std::optional<std::vector<int>> intList(const std::string& key);
  // A list of tile ids; ids below 1 are refused unless allowHidden, which lets 0 and below
  // stand for a tile not shown.
  std::optional<std::vector<int>> tileList(const std::string& key, bool allowHidden = false);
  // An object (a nested record's table).
  std::optional<pf::Table> object(const std::string& key);
  // A list of objects.
  std::optional<std::vector<pf::Table>> objectList(const std::string& key);
  // Any value, kept as it came.
  std::optional<pf::Table> raw(const std::string& key);

  static bool isTileId(int id);

  // A record of class T read from the table with T::readTable: none for an absent table, and
  // none with the error text for a table with a fault.
  template <class T>
  static std::shared_ptr<T> build(const pf::Table& table, const char* className, std::string* error);

 private:
  const pf::Table* find(const std::string& key) const;
  static bool isWhole(const pf::Table& value);
  // The list under the key, or none; a value that is neither a list nor an empty object fails.
  const pf::Table* list(const std::string& key);

  const pf::Table& table_;
  std::string className_;
  std::string error_;
};

template <class T>
std::shared_ptr<T> SeatTableReader::build(const pf::Table& table, const char* className,
                                          std::string* error) {
  if (table.is_null()) return nullptr;
  SeatTableReader reader(table, className);
  auto record = std::make_shared<T>();
  record->readTable(reader);
  if (reader.ok()) return record;
  if (error) *error = reader.getError();
  return nullptr;
}

}  // namespace mj
