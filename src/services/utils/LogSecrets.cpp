/*
 * Masks values before they are logged, working on copies so the caller's data keeps its real
 * values. redactSecrets and redactUrlSecrets both ask isSecretKey about the key in front of a
 * value, while redactPersonalDetails goes by the message name and a fixed set of fields.
 */
#include "services/utils/LogSecrets.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "services/network/ProtoConfig.h"

namespace mj {

bool isSecretKey(std::string_view key) {
  std::string lower(key);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* word : {"password", "passwd", "token", "secret"}) {
    if (lower.find(word) != std::string::npos) return true;
  }
  // These short words must be the whole key: "Sign" is secret but "design" is not, while
  // "accessToken" already matched above by containing "token".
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
    // The key is tested before descending, so an object or array under a secret key is replaced as
    // a whole.
    out[it.key()] = isSecretKey(it.key()) ? pf::Table(kRedactedText) : redactSecrets(it.value());
  }
  return out;
}

pf::Table redactPersonalDetails(std::string_view message, const pf::Table& table) {
  if (message != REQUEST_BAG_EXCHANGE_HUAFEI && message != REQUEST_BAG_EXCHANGE_REAL) return table;
  if (!table.is_object()) return table;
  // Only fields at the top level are masked, and one that is absent is not added.
  pf::Table out = table;
  for (const char* key : {"phone", "name", "address"}) {
    if (out.contains(key)) out[key] = kRedactedText;
  }
  return out;
}

std::string redactUrlSecrets(std::string_view url) {
  const std::size_t query = url.find('?');
  if (query == std::string_view::npos) return std::string(url);
  const std::size_t fragment = url.find('#', query);
  const std::size_t end = fragment == std::string_view::npos ? url.size() : fragment;
  std::string out(url.substr(0, query + 1));
  std::size_t from = query + 1;
  // Each turn copies one pair of the query: "a?token=x&b=1#c" becomes "a?token=***&b=1#c". The
  // bound includes `end` so that an empty last pair, as after a closing "&", still reaches the
  // break.
  while (from <= end) {
    std::size_t next = url.find('&', from);
    // An "&" found past `end` belongs to the fragment, which is appended unchanged after the loop.
    if (next == std::string_view::npos || next > end) next = end;
    const std::string_view pair = url.substr(from, next - from);
    const std::size_t equals = pair.find('=');
    if (equals != std::string_view::npos && isSecretKey(pair.substr(0, equals))) {
      out.append(pair.substr(0, equals + 1)).append(kRedactedText);
    } else {
      out.append(pair);
    }
    if (next == end) break;
    out.push_back('&');
    from = next + 1;
  }
  out.append(url.substr(end));
  return out;
}

}  // namespace mj
