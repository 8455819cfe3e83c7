/*
 * Turns a notice table into a record and decodes its two JSON texts once, in create(), so that
 * later readers get ready tables.
 */
#include "services/models/notice/NoticeData.h"

#include "services/utils/Log.h"
#include "platform/base/Json.h"

namespace mj {

namespace {

pf::Table decoded(const std::string& text) {
  // An absent text is normal and gives null without a log entry.
  if (text.empty()) return pf::Table();
  auto table = pf::readJson(text);
  if (!table) {
    print_manager("json error %s", text);
    return pf::Table();
  }
  return table.value();
}

}  // namespace

const ModelBase::Schema& NoticeData::schema() {
  static const Schema fields = {
      {"id", "number", 0},
      {"model", "number", pf::Table()},
      {"content", "string", pf::Table()},
      {"btnTitle", "string", pf::Table()},
      {"actionInfo", "string", pf::Table()},
  };
  return fields;
}

std::shared_ptr<NoticeData> NoticeData::create(const pf::Table& table) {
  if (!table.is_object()) return nullptr;
  auto notice = ModelBase::create<NoticeData>(table);
  notice->contentTable_ = decoded(notice->getContent());
  notice->actionInfoTable_ = decoded(notice->getActionInfo());
  return notice;
}

pf::Table NoticeData::toRecordTable() const { return getProperties({"id", "model", "content", "btnTitle", "actionInfo"}); }

}  // namespace mj
