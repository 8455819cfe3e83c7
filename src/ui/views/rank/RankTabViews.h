#pragma once
#include <memory>

#include "services/models/rank/RankData.h"
#include "ui/uikit/ViewTarget.h"

namespace mj {

// What the leaderboard window needs of a tab button made by its view name.
struct RankTabButtonView {
  virtual ~RankTabButtonView() = default;
  virtual void resetData(const RankDataPtr& tab) = 0;
  virtual RankDataPtr getTabData() const = 0;
};

// What the leaderboard window needs of a tab's content view made by its view name.
struct RankContentView {
  virtual ~RankContentView() = default;
  virtual void resetData(const RankDataPtr& tab) = 0;
};

}  // namespace mj
