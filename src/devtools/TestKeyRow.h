#pragma once
#include <string>

#include "platform/base/Table.h"

namespace mj {

// One stored value as a key editor shows it: a switch (isBool), else an item picker (a non-empty
// pickerDataSource of picker records), else an edit box whose text converts by isNumber, then
// isDate ("%04d-%02d-%02d %02d:%02d"), then isJson, else stays text. The default is shown while
// the store holds nothing or the empty text.
struct TestKeyRow {
  std::string key;
  std::string title;
  pf::Table defaultValue;
  bool isBool = false;
  bool isNumber = false;
  bool isDate = false;
  bool isJson = false;
  pf::Table pickerDataSource{};  // an array, or null

  bool isPicker() const { return pickerDataSource.is_array() && !pickerDataSource.empty(); }
};

}  // namespace mj
