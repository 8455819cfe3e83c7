#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/mahjongLogic/PointDataBase.h"
#include "platform/base/TableReader.h"

namespace mj {

// One win inside an action record: the kind, the winner, the payer (0 for a self-drawn win), the
// matched pattern ids and the total points. Table form {action, uid, fromUid, points, allPoint}.
class SeatWinData {
 public:
  using PointDataList = std::vector<std::shared_ptr<PointDataBase>>;
  // Makes the pattern record of an id, or none when the family has no such pattern.
  using PointCreator = std::function<std::shared_ptr<PointDataBase>(int)>;

  static std::shared_ptr<SeatWinData> create(const pf::Table& table);
  // The record (none for an absent table), or why the table is refused.
  static pf::Result<std::shared_ptr<SeatWinData>> read(const pf::Table& table);

  void readTable(pf::TableReader& reader);
  pf::Table toTable() const;
  std::string tostring() const { return toTable().dump(); }

  int getAction() const { return action_; }
  void setAction(int action) { action_ = action; }
  int getUid() const { return uid_; }
  void setUid(int uid) { uid_ = uid; }
  int getFromUid() const { return fromUid_; }
  void setFromUid(int fromUid) { fromUid_ = fromUid; }
  const std::optional<std::vector<int>>& getPoints() const { return points_; }
  void setPoints(std::optional<std::vector<int>> points) { points_ = std::move(points); }
  int getAllPoint() const { return allPoint_; }
  void setAllPoint(int allPoint) { allPoint_ = allPoint; }

  // The pattern records of `points`, skipping ids without a pattern. The three readers share
  // one list: the first one asked fixes it for the life of the record.
  const PointDataList& getGuoBiaoPointDataArr();
  const PointDataList& getSichuanPointDataArr();
  const PointDataList& getGuiYangZhuoJiPointDataArr();

  // The pattern makers of the rule families, installed by those families when they register.
  static void setGuoBiaoPointCreator(PointCreator creator);
  static void setSichuanPointCreator(PointCreator creator);
  static void setGuiYangZhuoJiPointCreator(PointCreator creator);
  static bool hasGuoBiaoPointCreator();
  static bool hasSichuanPointCreator();
  static bool hasGuiYangZhuoJiPointCreator();

 private:
  const PointDataList& getPointDataArr(const PointCreator& creator);

  int action_ = 0;
  int uid_ = 0;
  int fromUid_ = 0;
  std::optional<std::vector<int>> points_;
  int allPoint_ = 0;
  std::optional<PointDataList> pointDataArr_;
};

using SeatWinDataPtr = std::shared_ptr<SeatWinData>;

}  // namespace mj
