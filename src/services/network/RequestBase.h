#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Table.h"

namespace mj {

// One request to a server and its one answer. A manager builds it with the request data, an answer
// callback and the message name, and hands it to a channel; the channel reads the name and the data
// to send, and later hands the decoded answer record to handleResponse. Subclasses named after their
// message convert the outgoing data and the answer.
class RequestBase : public std::enable_shared_from_this<RequestBase> {
 public:
  using Callback = std::function<void(RequestBase& request)>;

  RequestBase(pf::Table requestModel, Callback callback, std::string name);
  virtual ~RequestBase() = default;

  // The data to put on the wire, taken at the moment of sending; null when there is none (the
  // channels then refuse the request).
  pf::Table getRequestData() const { return model2RequestData(requestModel_); }
  virtual pf::Table model2RequestData(const pf::Table& model) const { return model; }

  // Stores the code, re-bases the server clock on a `sysTime` above 100000000, converts the answer
  // and calls the callback. An answer that is not a record counts as an empty one.
  void handleResponse(const pf::Table& answer);
  virtual std::any responseData2Model(const pf::Table& answer) { return answer; }

  const std::string& getName() const { return name_; }
  const pf::Table& getRequestModel() const { return requestModel_; }
  // Nothing (an empty std::any) until an answer has been handled.
  const std::any& getResponseModel() const { return responseModel_; }
  // The response model when it is a plain table, else null.
  pf::Table getResponseTable() const;
  int getCode() const { return code_; }
  const Callback& getCallback() const { return callback_; }

  // No message class carries schema text of its own.
  virtual bool needUpdateHttpProto() const { return false; }
  virtual bool needUpdateSocketProto() const { return false; }
  virtual std::string getRequestProtoString() const { return {}; }

  // Context a manager keeps with the request for its answer handler; never sent.
  pf::Table& context() { return context_; }

 private:
  std::string name_;
  pf::Table requestModel_;
  Callback callback_;
  int code_ = 0;
  std::any responseModel_;
  pf::Table context_ = pf::Table::object();
};

using RequestPtr = std::shared_ptr<RequestBase>;

// What a manager passes on to its listeners about an answer: its code and data.
inline pf::Table answerPayload(int code, pf::Table data) { return {{"code", code}, {"data", std::move(data)}}; }

// Clock values at or below this are not times and never touch the server clock.
inline constexpr std::int64_t kMinSysTime = 100000000;

}  // namespace mj
