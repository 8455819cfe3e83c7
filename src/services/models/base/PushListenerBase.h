#pragma once

namespace mj {

// What a manager needs of its push objects: dropping their bus listeners. The push base of the
// network layer derives from it.
class PushListenerBase {
 public:
  virtual ~PushListenerBase() = default;
  virtual void clearEventListener() = 0;
};

}  // namespace mj
