/*
 * Hands out one process-wide instance, built on the first getInstance call.
 */
#include "app/StatisticsStandIn.h"

namespace mj {

StatisticsStandIn& StatisticsStandIn::getInstance() {
  static StatisticsStandIn statistics;
  return statistics;
}

}  // namespace mj
