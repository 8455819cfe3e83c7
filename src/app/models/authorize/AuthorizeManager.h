#pragma once
#include <string>

#include "app/models/base/ManagerBase.h"

namespace mj {

// The game's view of the store channel's own account. So far it gives the channel account's
// nickname and head image address, both from the native layer (empty when there is none).
class AuthorizeManager : public ManagerBase {
 public:
  std::string getNickname() const;
  std::string getHeadUrl() const;
};

}  // namespace mj
