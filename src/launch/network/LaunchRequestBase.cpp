#include "launch/network/LaunchRequestBase.h"

namespace mj::launch {

void LaunchRequestBase::handleResponse(const pf::Table& result) {
  auto code = result.is_object() ? result.find("code") : result.end();
  code_ = result.is_object() && code != result.end() && code->is_number_integer() ? code->get<int>() : 0;
  responseModel_ = responseData2Model(result);
  if (callback_) callback_(shared_from_this());
}

}  // namespace mj::launch
