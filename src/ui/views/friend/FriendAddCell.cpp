/*
 * Keeps the given record and redraws the face; a null record leaves the old face drawn.
 */
#include "ui/views/friend/FriendAddCell.h"

namespace mj {

FriendAddCell::FriendAddCell() : face_(*this) {}

void FriendAddCell::reloadView(const FriendDataPtr& record) {
  data_ = record;
  if (record) face_.reload(*record, pf::Color4B(255, 220, 60, 255));
}

}  // namespace mj
