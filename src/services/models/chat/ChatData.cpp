#include "services/models/chat/ChatData.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/base/Json.h"

namespace mj {

const DataSchema& ChatData::schema() {
  static const DataSchema s = DataSchema("ChatData")
                                  .add("type", &ChatData::type_)
                                  .add("tagId", &ChatData::tagId_)
                                  .add("content", &ChatData::content_);
  return s;
}

namespace {

// A number without a fraction that fits an int (3 and 3.0 alike); none otherwise.
std::optional<int> wholeNumber(const pf::Table& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  if (number != std::floor(number) || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(number);
}

// The keys in camel case, as a record built from the table would read them ("tag_id" is tagId).
pf::Table camelKeys(const pf::Table& table) {
  pf::Table keyed = pf::Table::object();
  for (auto it = table.begin(); it != table.end(); ++it) keyed[DataSchema::toCamelCase(it.key())] = it.value();
  return keyed;
}

}  // namespace

std::shared_ptr<ChatData> ChatData::decode(const pf::Table& given) {
  if (!given.is_object()) return nullptr;
  const pf::Table table = camelKeys(given);
  const std::optional<int> type = wholeNumber(table.value("type", pf::Table(0)));
  const std::optional<int> tagId = wholeNumber(table.value("tagId", pf::Table(0)));
  const pf::Table content = table.value("content", pf::Table(0));
  if (!type || (*type != kChat && *type != kFace) || !tagId) return nullptr;
  if (!content.is_string() && wholeNumber(content) != 0) return nullptr;
  auto chat = std::make_shared<ChatData>();
  chat->setType(*type);
  chat->setTagId(*tagId);
  chat->setContent(content);
  return chat;
}

std::shared_ptr<ChatData> ChatData::decodeText(const std::string& text) {
  auto decoded = pf::readJson(text);
  return decoded ? decode(decoded.value()) : nullptr;
}

}  // namespace mj
