#include "services/utils/LogSecrets.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace mj {

bool isSecretKey(std::string_view key) {
  std::string lower(key);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* word : {"password", "passwd", "token", "secret"}) {
    if (lower.find(word) != std::string::npos) return true;
  }
  return lower == "pwd" || lower == "sign" || lower == "kpwd";
}

pf::Table redactSecrets(const pf::Table& table) {
  if (table.is_array()) {
    pf::Table out = pf::Table::array();
    for (const auto& item : table) out.push_back(redactSecrets(item));
    return out;
  }
  if (!table.is_object()) return table;
  pf::Table out = pf::Table::object();
  for (auto it = table.begin(); it != table.end(); ++it) {
    out[it.key()] = isSecretKey(it.key()) ? pf::Table(kRedactedText) : redactSecrets(it.value());
  }
  return out;
}

}  // namespace mj
