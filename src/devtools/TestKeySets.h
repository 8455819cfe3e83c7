#pragma once
#include <vector>

#include "platform/base/Table.h"
#include "devtools/TestKeyRow.h"

namespace mj {

// The key rows of the persisted-key editors, in the order they are shown.
class TestKeySets {
 public:
  static std::vector<TestKeyRow> user();
  static std::vector<TestKeyRow> authorize();
  static std::vector<TestKeyRow> package();
  static std::vector<TestKeyRow> seat();
  static std::vector<TestKeyRow> dealCard();
  // The per-day sets.
  static std::vector<TestKeyRow> aiToday();
  static std::vector<TestKeyRow> normalToday();
  static std::vector<TestKeyRow> packageToday();

  // Picker records: "不调试" (the empty id) first, then the tiles 1 to 34 by name.
  static pf::Table tileRecords();
  static pf::Table noDebugRecord();

  // Row builders.
  static TestKeyRow switchRow(const std::string& key, const std::string& title, const pf::Table& defaultValue);
  static TestKeyRow numberRow(const std::string& key, const std::string& title, const pf::Table& defaultValue);
  static TestKeyRow textRow(const std::string& key, const std::string& title, const pf::Table& defaultValue);
  static TestKeyRow pickerRow(const std::string& key, const std::string& title, const pf::Table& defaultValue,
                              pf::Table records, bool isNumber = true);
  // The stored player id as text, for keys followed by it.
  static std::string uidText();
};

}  // namespace mj
