#include "devtools/TestProtocolDump.h"

#include <algorithm>
#include <vector>

namespace mj {

namespace {

struct Entry {
  pf::Table key;
  const pf::Table* value;
};

std::string plainText(const pf::Table& value) {
  if (value.is_string()) return value.get<std::string>();
  return TestProtocolDump::textOf(value);
}

bool keyBefore(const Entry& a, const Entry& b) {
  if (a.key.is_number() && b.key.is_number()) return a.key.get<double>() < b.key.get<double>();
  const std::string x = plainText(a.key), y = plainText(b.key);
  return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char l, char r) {
    return static_cast<unsigned char>(l) < static_cast<unsigned char>(r);
  });
}

bool isTable(const pf::Table& value) { return value.is_object() || value.is_array(); }

std::vector<Entry> entriesOf(const pf::Table& table) {
  std::vector<Entry> entries;
  if (table.is_array()) {
    for (std::size_t i = 0; i < table.size(); ++i) entries.push_back({pf::Table(static_cast<long long>(i + 1)), &table[i]});
  } else {
    for (auto it = table.begin(); it != table.end(); ++it) entries.push_back({pf::Table(it.key()), &it.value()});
  }
  std::stable_sort(entries.begin(), entries.end(), keyBefore);
  return entries;
}

void dumpInto(std::string& out, const std::string& indent, const std::string& keyText, std::size_t width,
              const pf::Table& value) {
  if (!isTable(value)) {
    out += "\n" + indent + keyText + std::string(width - keyText.size(), ' ') + " = " + TestProtocolDump::textOf(value);
    return;
  }
  out += "\n" + indent + keyText + " = {";
  const std::vector<Entry> entries = entriesOf(value);
  std::size_t widest = 0;
  for (const Entry& e : entries) widest = std::max(widest, TestProtocolDump::textOf(e.key).size());
  for (const Entry& e : entries) dumpInto(out, indent + "    ", TestProtocolDump::textOf(e.key), widest, *e.value);
  out += "\n" + indent + "}";
}

}  // namespace

std::string TestProtocolDump::textOf(const pf::Table& value) {
  if (value.is_null()) return "nil";
  if (value.is_string()) return "\"" + value.get<std::string>() + "\"";
  return value.dump();
}

// The top key is written as every other string key is: quoted.
std::string TestProtocolDump::dump(const std::string& key, const pf::Table& value) {
  const std::string keyText = textOf(pf::Table(key));
  std::string out;
  dumpInto(out, "", keyText, keyText.size(), value);
  return out;
}

}  // namespace mj
