#pragma once
#include <string_view>
#include <vector>

namespace mj {

// Which channel carries a message: the socket, or an HTTP post to one of three servers. Pushes come
// over the socket.
enum class ProtoChannel { Socket, HttpLogin, HttpGame, HttpResource, Push };

// The message catalogue: one constant per message, whose value is the message's wire name (its key in
// the schemas and, for a push, the bus event it is announced under).
#define MJ_MESSAGE(constant, wire, channel) inline constexpr const char* constant = wire;
#include "services/network/ProtoMessages.inc"
#undef MJ_MESSAGE

// Messages named by their wire name alone.
inline constexpr const char* kKeepaliveMessage = "keepalive";
inline constexpr const char* kHeartbeatMessage = "heartbeat";

struct ProtoMessage {
  const char* constant;
  const char* wireName;
  ProtoChannel channel;
};

const std::vector<ProtoMessage>& protoCatalogue();
const ProtoMessage* findProtoMessage(std::string_view wireName);

}  // namespace mj
