#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Table.h"

namespace mj::launch {

// One message of the launcher's HTTP channel: its name, its data, the callback and, once answered,
// the result code and the answer.
class LaunchRequestBase : public std::enable_shared_from_this<LaunchRequestBase> {
 public:
  using Callback = std::function<void(const std::shared_ptr<LaunchRequestBase>&)>;

  LaunchRequestBase(pf::Table requestModel, Callback callback, std::string name)
      : name_(std::move(name)), requestModel_(std::move(requestModel)), callback_(std::move(callback)) {}
  virtual ~LaunchRequestBase() = default;

  // The message data of the request model; unchanged unless a subclass converts it.
  pf::Table getRequestData() const { return model2RequestData(requestModel_); }
  virtual pf::Table model2RequestData(const pf::Table& model) const { return model; }
  virtual pf::Table responseData2Model(const pf::Table& data) const { return data; }
  // Keeps the answer's code (0 when it has none) and model, then calls the callback.
  void handleResponse(const pf::Table& result);

  const std::string& getName() const { return name_; }
  void setName(const std::string& name) { name_ = name; }
  const pf::Table& getRequestModel() const { return requestModel_; }
  void setRequestModel(const pf::Table& model) { requestModel_ = model; }
  const Callback& getCallback() const { return callback_; }
  void setCallback(Callback callback) { callback_ = std::move(callback); }
  const pf::Table& getResponseModel() const { return responseModel_; }
  void setResponseModel(const pf::Table& model) { responseModel_ = model; }
  int getCode() const { return code_; }
  void setCode(int code) { code_ = code; }

 private:
  std::string name_;
  pf::Table requestModel_;
  Callback callback_;
  pf::Table responseModel_;
  int code_ = 0;
};

}  // namespace mj::launch
