#pragma once
#include <memory>
#include <string>

#include "services/models/rank/RankAwardData.h"
#include "services/models/rankmatch/RankmatchRankConfigData.h"
#include "ui/uikit/NetImage.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class RankAwardNode;
using RankAwardNodePtr = std::shared_ptr<RankAwardNode>;

// The prize picture at the right end of a leaderboard row: the tier's network image over the loading
// picture; it grows to 1.06 while pressed. Given the tier it already shows, it draws nothing anew.
class RankAwardNode : public VKButton {
 public:
  static constexpr float kSide = 80;

  // {size}.
  static RankAwardNodePtr create(const pf::Table& params = pf::Table::object());
  explicit RankAwardNode(const pf::Table& params);

  void initLayout();
  void resetData(const RankAwardDataPtr& award);
  void resetData(const RankmatchRankConfigDataPtr& tier);
  const RankAwardDataPtr& getData() const { return award_; }
  const RankmatchRankConfigDataPtr& getTierData() const { return tier_; }
  const std::shared_ptr<NetImage>& getImage() const { return image_; }

 private:
  // Without a record the picture stays as it was; with one it shows the URL or hides.
  void show(bool hasRecord, const std::string& url);

  RankAwardDataPtr award_;
  RankmatchRankConfigDataPtr tier_;
  bool given_ = false;
  std::shared_ptr<NetImage> image_;
};

// The ranked-match rows show the same award icon, given a tier.
using RankmatchAwardNode = RankAwardNode;

}  // namespace mj
