#pragma once
#include <any>
#include <functional>
#include <string>

#include "services/models/base/PushListenerBase.h"
#include "services/utils/BusPayload.h"

namespace mj {

// Receives every push of one name: the socket channel announces each push on the bus under its
// name with the record as `data`, and the local game engine sends the same events in single play.
// The object converts the record and calls its owner back.
class PublishBase : public PushListenerBase {
 public:
  using Callback = std::function<void(PublishBase& push)>;

  // Registers on the bus for the push name.
  PublishBase(Callback callback, std::string name);
  ~PublishBase() override;
  PublishBase(const PublishBase&) = delete;
  PublishBase& operator=(const PublishBase&) = delete;

  void clearEventListener() override;
  // The bus handler: converts the payload's `data` and, when there is a callback, keeps the result
  // and calls it.
  virtual void handleResponse(const BusPayload& payload);
  virtual std::any responseData2Model(const pf::Table& data) { return data; }

  const std::string& getName() const { return name_; }
  const Callback& getCallback() const { return callback_; }
  const std::any& getResponseModel() const { return responseModel_; }
  pf::Table getResponseTable() const;
  // The response model as a T (a record pointer), or T{} when it holds something else or nothing.
  template <class T>
  T getResponseModelAs() const {
    const auto* model = std::any_cast<T>(&responseModel_);
    return model ? *model : T{};
  }

 private:
  std::string name_;
  Callback callback_;
  std::any responseModel_;
};

}  // namespace mj
