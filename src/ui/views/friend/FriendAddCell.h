#pragma once
#include <memory>

#include "services/models/friend/FriendData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/friend/FriendRowFace.h"

namespace mj {

// The search result card: the found player's row face (no chat button, intimacy or highlight of
// its own); the status reads yellow while he is online.
class FriendAddCell : public NodeBase {
 public:
  FriendAddCell();

  void reloadView(const FriendDataPtr& record);
  const FriendDataPtr& getData() const { return data_; }
  const FriendRowFace& getFace() const { return face_; }

 private:
  FriendRowFace face_;
  FriendDataPtr data_;
};

}  // namespace mj
