/*
 * Expands the message list into one table, built on the first call and shared afterwards, and
 * searches it by wire name.
 */
#include "services/network/ProtoConfig.h"

namespace mj {

const std::vector<ProtoMessage>& protoCatalogue() {
  static const std::vector<ProtoMessage> catalogue = {
#define MJ_MESSAGE(constant, wire, channel) {#constant, wire, ProtoChannel::channel},
#include "services/network/ProtoMessages.inc"
#undef MJ_MESSAGE
  };
  return catalogue;
}

const ProtoMessage* findProtoMessage(std::string_view wireName) {
  // Linear scan by text; the first match wins.
  for (const auto& m : protoCatalogue()) {
    if (wireName == m.wireName) return &m;
  }
  return nullptr;
}

}  // namespace mj
