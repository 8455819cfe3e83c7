#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "table/seat/SeatLocalSettleData.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/settle/SettleCell.h"
#include "platform/base/Random.h"
#include "platform/render/Label.h"

namespace testsupport {

// The strings of the labels, in order.
inline std::vector<std::string> texts(const std::vector<pf::LabelPtr>& labels) {
  std::vector<std::string> out;
  for (const auto& label : labels) out.push_back(label->getString());
  return out;
}

// The label's text colour without its alpha.
inline pf::Color3B colourOf(const pf::LabelPtr& label) {
  const pf::Color4B c = label->getTextColor();
  return {c.r, c.g, c.b};
}

// Every draw gives the same jitter, so a count can be made to overshoot or fall short.
class FixedJitter : public pf::Random {
 public:
  explicit FixedJitter(int jitter) : jitter_(jitter) {}
  int next(int, int) override { return jitter_; }

 private:
  int jitter_;
};

// The image names of a markup under a prefix, the prefix and ".png" cut off.
inline std::vector<std::string> imageNames(const std::string& markup, const std::string& prefix) {
  std::vector<std::string> names;
  const std::regex tag("<img src='([^']*)'");
  for (auto it = std::sregex_iterator(markup.begin(), markup.end(), tag); it != std::sregex_iterator(); ++it) {
    const std::string src = (*it)[1];
    if (src.rfind(prefix, 0) == 0) names.push_back(src.substr(prefix.size(), src.size() - prefix.size() - 4));
  }
  return names;
}

// An empty node of that size, for a cell part to lay itself out in.
inline pf::NodePtr panel(float width, float height) {
  auto node = pf::Node::create();
  node->setContentSize(pf::Size(width, height));
  return node;
}

// The table's resources with the settlement atlases, and rows made from a few fields.
class SettleFixture : public SeatViewFixture {
 protected:
  static mj::SeatLocalSettlePlayerDataPtr row(int uid, int winStatus, int currentWins = 0, long long deltaGold = 0,
                                              const std::string& nickname = "玩家") {
    return mj::SeatLocalSettlePlayerData::create({{"uid", uid},
                                                  {"winStatus", winStatus},
                                                  {"currentWins", currentWins},
                                                  {"deltaGold", deltaGold},
                                                  {"nickname", nickname}});
  }
  // A record of `count` rows: the first wins, the others lose, gold changes summing to zero.
  static mj::SeatLocalSettleDataPtr record(int count) {
    mj::SeatLocalSettleData::RowArr rows;
    for (int i = 1; i <= count; ++i)
      rows.push_back(row(-i, i == 1 ? 1 : -1, i == 1 ? 12 : 0, i == 1 ? 3000LL * (count - 1) : -3000, "玩家" + std::to_string(i)));
    return std::make_shared<mj::SeatLocalSettleData>(-1, nullptr, 1, rows);
  }
  static float cardWidth() { return mj::SettleCell::create(row(1, 1), 2)->getContentSize().width; }
};

}  // namespace testsupport
