#pragma once
#include <string>

#include "platform/base/Table.h"

namespace mj {

// One card-back skin: its atlas and the frame-name pattern of its twelve back images.
class CardBackgroundData {
 public:
  static CardBackgroundData fromTable(const pf::Table& row);

  int getId() const { return id_; }
  const std::string& getPlistPath() const { return plistPath_; }
  const std::string& getFrameName() const { return frameName_; }
  // The pattern with the back image number put in; a record without a pattern uses "%d" alone.
  std::string frameNameFor(int bgImage) const;

  bool operator==(const CardBackgroundData&) const = default;

 private:
  int id_ = 0;
  std::string plistPath_;
  std::string frameName_;
};

}  // namespace mj
