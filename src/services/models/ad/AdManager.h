#pragma once
#include "services/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// Recommended-goods offers. Not built yet: no offer is held unless one is set; it keeps whether the
// home screen looked for an offer in this run and how often the current one was shown.
class AdManager : public ManagerBase {
 public:
  bool getIsDidShowAd() const { return didShowAd_; }
  void setIsDidShowAd(bool shown) { didShowAd_ = shown; }
  // The offer to show now; none (null) without one.
  const pf::Table& getCurrentAdData() const { return currentAd_; }
  void setCurrentAdData(pf::Table ad) { currentAd_ = std::move(ad); }
  void didShowAd() { ++showCount_; }
  int getShowCount() const { return showCount_; }

 private:
  bool didShowAd_ = false;
  pf::Table currentAd_;
  int showCount_ = 0;
};

}  // namespace mj
