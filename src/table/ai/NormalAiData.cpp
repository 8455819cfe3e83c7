/*
 * Gives a robot the base play with the chicken bonus switched off, in an evaluation table built
 * once on first use.
 */
#include "table/ai/NormalAiData.h"

namespace mj {

NormalAiData::NormalAiData(KParamsDataPtr data) : AiData(std::move(data), "普通") {}

const AiData::EvaluationTable& NormalAiData::getEvaluationTable() const {
  static const EvaluationTable table = [] {
    EvaluationTable t;
    t.chickenBonus = false;
    return t;
  }();
  return table;
}

}  // namespace mj
