/*
 * Turns a mail entry, whose content is itself a JSON text, into a message record. The decoded
 * fields are merged into a copy of the entry, and both the model fields and the award are read
 * from that one table.
 */
#include "app/models/message/MessageData.h"

#include "platform/base/Json.h"

namespace mj {

const ModelBase::Schema& MessageData::schema() {
  static const Schema fields = {
      {"id", "number", 0},
      {"timestamp", "number", 0},
      {"title", "string", pf::Table()},
      {"message", "string", pf::Table()},
      {"icon", "string", pf::Table()},
      {"items", "table", pf::Table()},
      {"vipItems", "table", pf::Table()},
  };
  return fields;
}

std::shared_ptr<MessageData> MessageData::create(const pf::Table& entry) {
  if (!entry.is_object()) return nullptr;
  const auto content = entry.find("content");
  // Content that is missing, empty or undecodable, or that lacks a title or message key, gives
  // null.
  if (content == entry.end() || !content->is_string() || content->get<std::string>().empty()) return nullptr;
  auto decoded = pf::readJson(content->get<std::string>());
  if (!decoded || !decoded.value().is_object()) return nullptr;
  const pf::Table& body = decoded.value();
  if (!body.contains("title") || !body.contains("message")) return nullptr;
  pf::Table filled = entry;
  // Body values replace entry values of the same key; id and timestamp stay the entry's own.
  for (const char* key : {"title", "message", "icon", "items", "vipItems"}) {
    if (body.contains(key)) filled[key] = body[key];
  }
  auto record = ModelBase::create<MessageData>(filled);
  record->award_ = AwardData::create(filled);
  return record;
}

}  // namespace mj
