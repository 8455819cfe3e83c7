#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "table/ai/PlayerKParamsData.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// The random-deal statistics: the luck control's per-round draw of deal ids and robot levels run
// many times (one step a frame) under a typed K, QK, hall and deal-id weights, counted and set
// beside what the K table configures.
class TestDealRandomLayer : public TestLayerBase {
 public:
  static constexpr const char* kStartTitle = "开   始";
  static constexpr const char* kNoResult = "无结果";
  static constexpr const char* kClearedK = "已清理固定的k系数";
  static constexpr int kDefaultHall = 10;

  // The counts of a pass: deal id -> rounds, AI level -> seats.
  struct Counts {
    std::map<int, int> playerDeal{{0, 0}, {21, 0}, {22, 0}, {23, 0}};
    std::map<int, int> robotDeal{{0, 0}, {11, 0}, {12, 0}, {13, 0}};
    std::map<int, int> aiLevel{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
  };
  struct Inputs {
    double k = 0, qk = 0;
    int hallId = kDefaultHall;
    int times = 100;
    std::vector<double> qkWeights, robotWeights, playerWeights;  // 11..13; 0, 11..13; 0, 21..23
  };

  static std::shared_ptr<TestDealRandomLayer> create();

  // The eleven result lines for the counts after `steps` of `times`, beside the K row.
  static std::string resultText(const Counts& counts, int steps, int times, const PlayerKParamsData* row, double qk);
  // Counts one answer of newAiParams.
  static void count(Counts& counts, const pf::Table& params);
  // The players of a statistics hall: its lowest room's, else 4 (2 for the two-player key 20).
  static int playerCountOf(int hallId);

  void start();
  void stop();
  void tick();

  const Inputs& getInputs() const { return inputs_; }
  const Counts& getCounts() const { return counts_; }
  int getCurrentTimes() const { return currentTimes_; }
  // The result, its lines joined by line feeds.
  std::string getResultText() const;
  const VKButtonPtr& getStartButton() const { return startButton_; }
  // The boxes in reading order: K, QK, hall, steps, then the three weight rows.
  const std::vector<pf::EditBoxPtr>& getBoxes() const { return boxes_; }
  void close(pf::Node* sender = nullptr) override;

 protected:
  void buildContent() override;

 private:
  void readInputs();
  // One label a line, so that a step lays out only the lines whose text changed.
  void showResult(const std::string& text);

  Inputs inputs_;
  Counts counts_;
  int currentTimes_ = 0;
  bool running_ = false;
  std::vector<pf::EditBoxPtr> boxes_;
  std::vector<pf::TextPtr> resultLines_;
  VKButtonPtr startButton_;
};

}  // namespace mj
