#pragma once
#include <optional>
#include <string>
#include <vector>

#include "services/models/ad/AdData.h"
#include "services/models/base/ManagerBase.h"

namespace mj {

// The goods adverts the home screen offers once per run: the advert table's rows in order, each
// counted on the device every time it is shown. The counters live in the local data by advert id,
// apart from the list, so a rebuilt list keeps them, and all accounts on the device share them.
class AdManager : public ManagerBase {
 public:
  using AdDataArr = std::vector<AdDataPtr>;

  void initConfig() override;
  void reloadConfig() override;
  void didUpdateConfig(const std::string& configName) override;

  const AdDataArr& getAdDataArr();
  void setAdDataArr(AdDataArr ads) {
    ads_ = std::move(ads);
    built_ = true;
  }
  AdDataPtr getAdDataWithId(std::optional<int> id);
  // The first advert, in table order, still below its limit; none with the ads switch off.
  virtual AdDataPtr getCurrentAdData();
  void didShowAd(const AdDataPtr& ad);
  int getAdTimes(std::optional<int> id) const;
  void setAdTimes(std::optional<int> id, std::optional<int> count);

  // Whether the home screen looked for an advert in this run; set once, never cleared.
  bool getIsDidShowAd() const { return didShowAd_; }
  void setIsDidShowAd(bool shown) { didShowAd_ = shown; }

 private:
  static std::string timesKey(int id);

  AdDataArr ads_;
  bool built_ = false;
  bool didShowAd_ = false;
};

}  // namespace mj
