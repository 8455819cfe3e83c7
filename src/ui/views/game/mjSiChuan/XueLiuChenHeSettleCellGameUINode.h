#pragma once
#include <string>
#include <vector>

#include "table/seat/mjSiChuan/SiChuanSeatLocalSettlePlayerData.h"
#include "ui/views/game/settle/SettleCellGameUINode.h"
#include "platform/render/Label.h"

namespace mj {

// The blood-flowing part of a card: the seat's end status at the bottom of the win-action panel,
// and in the special panel how often it won, blew wind or made rain, and how often it suffered
// them. The blood-battle part derives from it for its own first line and status.
class XueLiuChenHeSettleCellGameUINode : public SettleCellGameUINode {
 public:
  static constexpr float kDefaultPanelWidth = 236, kDefaultWinActionHeight = 30, kDefaultSpecialHeight = 76;
  static constexpr float kStatusSize = 19, kLineSize = 15;
  static constexpr float kLeftX = 28, kRightGap = 16;
  static inline const pf::Color3B kGainColor{254, 247, 63};
  static inline const pf::Color3B kLossColor{173, 212, 230};

  // What the seat's point lines add up to.
  struct Counts {
    int wins = 0;
    int wind = 0;
    int rain = 0;
    int wonAgainst = 0;
    int windPaid = 0;
    int rainPaid = 0;
    // Blood-battle only: the multiple and the name of the seat's (last) winning line.
    int winPoints = 0;
    std::string winName;
  };
  struct Line {
    std::string text;
    pf::Color3B colour;
  };

  void initLayout(const Params& params) override;

  const pf::LabelPtr& getStatusLabel() const { return statusLabel_; }
  const std::vector<pf::LabelPtr>& getLineLabels() const { return lineLabels_; }

  // The counts over the row's lines; the win count is the number of won tiles.
  virtual Counts count(const SiChuanSeatLocalSettlePlayerData& row) const;
  // The special panel's lines, in their order, only the counts that are not 0.
  virtual std::vector<Line> lines(const Counts& counts) const;
  virtual std::string statusText(const SiChuanSeatLocalSettlePlayerData& row, const Counts& counts) const;
  virtual bool isWinner(const Counts& counts) const { return counts.wins > 0; }

 protected:
  // The wind, rain and suffered lines both variants share, after the variant's first line.
  static void addSharedLines(const Counts& counts, std::vector<Line>& lines);
  // Counts the kong lines and the wins suffered; true when the line was one of them.
  static bool countSharedLine(const SiChuanRealTimeSettlePlayerData& line, Counts& counts);

 private:
  pf::LabelPtr statusLabel_;
  std::vector<pf::LabelPtr> lineLabels_;
};

}  // namespace mj
