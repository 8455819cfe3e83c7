#include "platform/sproto/SprotoHost.h"

#include "platform/sproto/SprotoDecoder.h"
#include "platform/sproto/SprotoEncoder.h"
#include "platform/sproto/SprotoPack.h"

namespace pf {

SprotoHost::SprotoHost(std::shared_ptr<const SprotoSchema> schema, std::string headerType)
    : schema_(std::move(schema)) {
  if (schema_) header_ = schema_->findType(headerType);
}

void SprotoHost::attach(std::shared_ptr<const SprotoSchema> outgoing) { outgoing_ = std::move(outgoing); }

SprotoResult<std::string> SprotoHost::package(const Table& header, const SprotoType* bodyType, const Table& body) {
  if (!header_) return SprotoResult<std::string>::failure("no package header type");
  std::string error;
  scratch_.clear();
  if (!SprotoEncoder::encodeInto(*header_, header, scratch_, error)) return SprotoResult<std::string>::failure(error);
  if (bodyType && !SprotoEncoder::encodeInto(*bodyType, body, scratch_, error)) {
    return SprotoResult<std::string>::failure(error);
  }
  return SprotoResult<std::string>::success(sprotoPack(scratch_));
}

SprotoResult<std::string> SprotoHost::request(std::string_view name, const Table& args,
                                              std::optional<std::int64_t> session) {
  const SprotoProtocol* protocol = outgoing_ ? outgoing_->findProtocol(name) : nullptr;
  if (!protocol) return SprotoResult<std::string>::failure(std::string(name) + " not found");
  Table header = {{"type", protocol->tag}};
  if (session) header["session"] = *session;
  auto result = package(header, protocol->request, args);
  if (result && session) sessions_[*session] = protocol->response;
  return result;
}

SprotoResult<std::string> SprotoHost::response(const SprotoProtocol& protocol, std::int64_t session,
                                               const Table& args) {
  return package(Table{{"session", session}}, protocol.response, args);
}

// A header field that reads back as an integer (not a fixed-point number).
std::optional<std::int64_t> SprotoHost::headerInteger(std::string_view name) const {
  const SprotoRecord::Node* member = headerRecord_.findMember(SprotoRecord::kRoot, name);
  if (!member || member->type != SprotoRecord::Type::Integer || member->field->decimalScale) return std::nullopt;
  return member->integer;
}

SprotoResult<SprotoMessage> SprotoHost::dispatch(std::string_view packed) {
  using Result = SprotoResult<SprotoMessage>;
  if (!header_) return Result::failure("no package header type");
  std::string error;
  if (!sprotoUnpackInto(packed, scratch_, error)) return Result::failure(error);
  std::size_t used = 0;
  if (!SprotoDecoder::decodeInto(*header_, scratch_, headerRecord_, used, error)) return Result::failure(error);
  const std::string_view body = std::string_view(scratch_).substr(used);

  SprotoMessage message;
  message.session = headerInteger("session");
  const SprotoType* bodyType = nullptr;
  if (auto type = headerInteger("type")) {
    message.kind = SprotoMessage::Kind::Request;
    message.protocol = schema_->findProtocol(*type);
    if (!message.protocol) return Result::failure("unknown protocol tag " + std::to_string(*type));
    message.name = message.protocol->name;
    bodyType = message.protocol->request;
  } else {
    message.kind = SprotoMessage::Kind::Response;
    if (!message.session) return Result::failure("session not found");
    auto it = sessions_.find(*message.session);
    if (it == sessions_.end()) return Result::failure("unknown session " + std::to_string(*message.session));
    bodyType = it->second;
    sessions_.erase(it);
  }
  if (bodyType) {
    if (!SprotoDecoder::decodeInto(*bodyType, body, bodyRecord_, used, error)) return Result::failure(error);
    message.record = bodyRecord_.toTable();
  }
  return Result::success(std::move(message));
}

}  // namespace pf
