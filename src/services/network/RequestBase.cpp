/*
 * Takes an answer in a fixed order, code, server clock, conversion, then callback, so the callback
 * reads finished state and the new time.
 */
#include "services/network/RequestBase.h"

#include "services/network/NetServices.h"

namespace mj {

RequestBase::RequestBase(pf::Table requestModel, Callback callback, std::string name)
    : name_(std::move(name)), requestModel_(std::move(requestModel)), callback_(std::move(callback)) {}

void RequestBase::handleResponse(const pf::Table& answer) {
  const pf::Table record = answer.is_object() ? answer : pf::Table::object();
  auto code = record.find("code");
  // A missing or non-integer code, such as the text "5", reads as 0.
  code_ = code != record.end() && code->is_number_integer() ? code->get<int>() : 0;
  auto sysTime = record.find("sysTime");
  if (sysTime != record.end() && sysTime->is_number_integer() && sysTime->get<std::int64_t>() > kMinSysTime) {
    netServices().synTime(sysTime->get<std::int64_t>());
  }
  responseModel_ = responseData2Model(record);
  if (callback_) callback_(*this);
}

pf::Table RequestBase::getResponseTable() const {
  // The pointer form of any_cast gives null on another type instead of throwing.
  const auto* table = std::any_cast<pf::Table>(&responseModel_);
  return table ? *table : pf::Table();
}

}  // namespace mj
