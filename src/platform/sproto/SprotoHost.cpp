/*
 * Builds and reads RPC packages, each a header struct followed directly by an optional body
 * struct, packed as one. Outgoing calls meet in package; incoming ones go through read, which
 * tells requests from answers by the header's type field and finds an answer's body type in
 * sessions_, where request left it. Both directions use scratch_ for the unpacked bytes, and
 * decoded records read from it, so they hold only until it is filled again.
 */
#include "platform/sproto/SprotoHost.h"

#include "platform/sproto/SprotoDecoder.h"
#include "platform/sproto/SprotoEncoder.h"
#include "platform/sproto/SprotoPack.h"

namespace pf {

SprotoHost::SprotoHost(std::shared_ptr<const SprotoSchema> schema, std::string headerType)
    : schema_(std::move(schema)) {
  // If the schema or the type is missing, header_ stays null; package and read then fail and
  // requestTag gives none.
  if (schema_) header_ = schema_->findType(headerType);
  if (header_) {
    typeField_ = header_->findName("type");
    sessionField_ = header_->findName("session");
  }
}

void SprotoHost::attach(std::shared_ptr<const SprotoSchema> outgoing) { outgoing_ = std::move(outgoing); }

SprotoResult<std::string> SprotoHost::package(const Table& header, const SprotoType* bodyType, const Table& body) {
  if (!header_) return SprotoResult<std::string>::failure("no package header type");
  std::string error;
  scratch_.clear();
  if (!SprotoEncoder::encodeInto(*header_, header, scratch_, error)) return SprotoResult<std::string>::failure(error);
  // The body is appended with no length between the two: the header struct shows its own end. A
  // null body type sends the header alone and `body` is not looked at.
  if (bodyType && !SprotoEncoder::encodeInto(*bodyType, body, scratch_, error)) {
    return SprotoResult<std::string>::failure(error);
  }
  return SprotoResult<std::string>::success(sprotoPack(scratch_));
}

SprotoResult<std::string> SprotoHost::request(std::string_view name, const Table& args,
                                              std::optional<std::int64_t> session) {
  const SprotoProtocol* protocol = outgoing_ ? outgoing_->findProtocol(name) : nullptr;
  if (!protocol) return SprotoResult<std::string>::failure(std::string(name) + " not found");
  // The type field marks a request. Without a session it is a push, and no answer is expected.
  Table header = {{"type", protocol->tag}};
  if (session) header["session"] = *session;
  auto result = package(header, protocol->request, args);
  // Noted only once the package is built, so a failed request leaves nothing pending. A null
  // response type is stored too, since the entry itself shows that an answer is due. Reusing a
  // session number replaces its entry.
  if (result && session) sessions_[*session] = protocol->response;
  return result;
}

SprotoResult<std::string> SprotoHost::response(const SprotoProtocol& protocol, std::int64_t session,
                                               const Table& args) {
  // With no type field in the header, the other side takes this for an answer.
  return package(Table{{"session", session}}, protocol.response, args);
}

// A header field that reads back as an integer (not a fixed-point number).
std::optional<std::int64_t> SprotoHost::headerInteger(const SprotoField* field) const {
  if (!field) return std::nullopt;
  const SprotoRecord::Node& header = headerRecord_.node(SprotoRecord::kRoot);
  for (std::uint32_t i = 0; i < header.span.count; ++i) {
    const SprotoRecord::Node& member = headerRecord_.node(header.span.first + i);
    // Compared by address, which works because the header is decoded with the same type the field
    // was found in.
    if (member.field != field) continue;
    if (member.type != SprotoRecord::Type::Integer || field->decimalScale) return std::nullopt;
    return member.integer;
  }
  return std::nullopt;
}

SprotoResult<SprotoPackage> SprotoHost::read(std::string_view packed) {
  using Result = SprotoResult<SprotoPackage>;
  if (!header_) return Result::failure("no package header type");
  std::string error;
  if (!sprotoUnpackInto(packed, scratch_, error)) return Result::failure(error);
  std::size_t used = 0;
  if (!SprotoDecoder::decodeInto(*header_, scratch_, headerRecord_, used, error)) return Result::failure(error);
  // The body starts where the header struct ended.
  const std::string_view body = std::string_view(scratch_).substr(used);

  SprotoPackage package;
  package.session = headerInteger(sessionField_);
  const SprotoType* bodyType = nullptr;
  // An absent type field and one that is not a plain integer both lead to the answer branch.
  if (auto type = headerInteger(typeField_)) {
    package.kind = SprotoMessage::Kind::Request;
    package.protocol = schema_->findProtocol(*type);
    if (!package.protocol) return Result::failure("unknown protocol tag " + std::to_string(*type));
    bodyType = package.protocol->request;
  } else {
    package.kind = SprotoMessage::Kind::Response;
    if (!package.session) return Result::failure("session not found");
    auto it = sessions_.find(*package.session);
    if (it == sessions_.end()) return Result::failure("unknown session " + std::to_string(*package.session));
    bodyType = it->second;
    // A session is answered once. It is dropped before the body is decoded, so a body that fails
    // to decode uses it up too, and a second answer is an unknown session.
    sessions_.erase(it);
  }
  // With no body type, bytes left after the header are ignored.
  if (bodyType) {
    if (!SprotoDecoder::decodeInto(*bodyType, body, bodyRecord_, used, error)) return Result::failure(error);
    package.body = &bodyRecord_;
  }
  return Result::success(std::move(package));
}

std::optional<std::int64_t> SprotoHost::requestTag(std::string_view packed) {
  std::string error;
  std::size_t used = 0;
  if (!header_ || !sprotoUnpackInto(packed, scratch_, error)) return std::nullopt;
  // This overwrites the header record and scratch_, so read has to be given the packed bytes
  // again.
  if (!SprotoDecoder::decodeInto(*header_, scratch_, headerRecord_, used, error)) return std::nullopt;
  return headerInteger(typeField_);
}

SprotoResult<SprotoMessage> SprotoHost::dispatch(std::string_view packed) {
  auto package = read(packed);
  if (!package) return SprotoResult<SprotoMessage>::failure(package.error());
  const SprotoPackage& in = package.value();
  SprotoMessage message;
  message.kind = in.kind;
  message.protocol = in.protocol;
  if (in.protocol) message.name = in.protocol->name;
  message.session = in.session;
  // Without a body the record stays a null table, which differs from an empty record.
  if (in.body) message.record = in.body->toTable();
  return SprotoResult<SprotoMessage>::success(std::move(message));
}

}  // namespace pf
