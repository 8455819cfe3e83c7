#pragma once
#include "table/ai/AiData.h"

namespace mj {

// The middle robot strength: the base play, counting ready hands by the copies left in the wall
// and rating the Guiyang chicken tile like any other tile.
class NormalAiData : public AiData {
 public:
  explicit NormalAiData(KParamsDataPtr data);

 protected:
  const EvaluationTable& getEvaluationTable() const override;
  bool getTingCountsWall() const override { return true; }
};

}  // namespace mj
