#pragma once
#include "table/ai/AiData.h"

namespace mj {

// The weakest robot: it declares ting on the first ready discard, doubles by its K row alone and
// weighs its discards loosely.
class BadAiData : public AiData {
 public:
  explicit BadAiData(KParamsDataPtr data);

  SeatActionDataPtr getDoubleAction(SeatData& round, SeatPlayerCardsData& hand) override;
  TingChoice getTingAction(SeatData& round, SeatPlayerCardsData& hand) override;

 protected:
  const EvaluationTable& getEvaluationTable() const override;
};

}  // namespace mj
