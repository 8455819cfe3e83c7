#pragma once
#include "ui/views/public/ProfileNode.h"

namespace mj {

// The private hall's top bar: the head part with "等级" and the full-level text, no guest mark and
// no settings button, and a row of heart, gold and diamond buttons whose heart button counts down
// to the next free heart. Its screen loads the atlas; single mode does not apply.
class PrivateProfileNode : public ProfileNode {
 public:
  static constexpr const char* kFullLevelText = "已满级";

  explicit PrivateProfileNode(const Options& options) : ProfileNode(options) {}

  // The own room's information {heart, showHeart, heartUpdateTime}, or none (null).
  void resetHeartData(const pf::Table& info);

 protected:
  void build() override;
  void didResetRecord(const UserData& data) override;
  RowLayout rowLayout() const override { return {45, 45, 15}; }
};

}  // namespace mj
