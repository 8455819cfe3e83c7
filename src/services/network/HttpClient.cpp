/*
 * The three server methods pick a host, port and path and end in send, which numbers the request,
 * packs and signs it, and keeps its handler in requesterDict_ under the session number. That
 * number also travels as the engine request's user data, so onRequestFinished can find the handler
 * again, decode the answer and deliver it. A login handler may call send a second time, for the
 * other host. A request refused by send before it is numbered reports through the returned
 * SendResult, and its handler never runs.
 */
#include "services/network/HttpClient.h"

#include <cstdio>
#include <stdexcept>

#include "services/network/BuildConfig.h"
#include "services/network/NetServices.h"
#include "services/utils/LocalDataKeys.h"
#include "services/network/NetworkUtils.h"
#include "services/network/ProtoConfig.h"
#include "services/network/proto/Proto.h"
#include "services/utils/Log.h"
#include "services/utils/LogDump.h"
#include "services/utils/LogSecrets.h"
#include "platform/base/Md5.h"

namespace mj {
namespace {

// The login host that answered last: the same stored value the server switcher writes.
constexpr const char* kRememberedLoginHost = kLoginHttpIp;

// Holds a pointer, not the client itself, so reset can destroy the client and the next getInstance
// builds a new one.
std::unique_ptr<HttpClient>& instance() {
  static std::unique_ptr<HttpClient> client;
  return client;
}

int now() { return static_cast<int>(SocketTCP::getTime()); }

// Gives 0 for an answer that is no table or whose code is missing or not an integer, so a text
// code "200" also reads as no answer.
int codeOf(const pf::Table& answer) {
  auto it = answer.find("code");
  return answer.is_object() && it != answer.end() && it->is_number_integer() ? it->get<int>() : 0;
}

const pf::Table kNoAnswer = {{"code", 0}};

}  // namespace

HttpClient& HttpClient::getInstance() {
  auto& client = instance();
  if (!client) client.reset(new HttpClient());
  return *client;
}

void HttpClient::reset() { instance().reset(); }

HttpClient& gHttpClient() { return HttpClient::getInstance(); }

// Incoming messages are read with the server-to-client set, outgoing ones are built with the
// client-to-server set.
HttpClient::HttpClient() : host_(getProto().http_s2c) { host_.attach(getProto().http_c2s); }

std::string HttpClient::sign(const std::string& package, const std::string& salt) {
  return pf::md5Hex(package + salt);
}

SendResult HttpClient::sendLoginServer(const RequestPtr& request) {
  print_http("--> HttpClient:sendLoginServer");
  const BuildConfig& config = buildConfig();
  // Only a non-empty text counts as a remembered host; otherwise the configured LoginHttpIp is
  // tried first.
  pf::Table remembered = netServices().getLocalValue(kRememberedLoginHost);
  const std::string primary =
      remembered.is_string() && !remembered.get<std::string>().empty() ? remembered.get<std::string>() : config.LoginHttpIp;
  std::string fallback;
  // The other host of the pair becomes the fallback. A primary that is neither LoginHttpIp1 nor
  // LoginHttpIp2 leaves it empty: such a login gets one try and its host is not stored.
  if (primary == config.LoginHttpIp1) fallback = config.LoginHttpIp2;
  if (primary == config.LoginHttpIp2) fallback = config.LoginHttpIp1;
  const int port = config.LoginHttpPort;
  const std::string path = config.LoginHttpPath;
  AnswerHandler handle = [request](const pf::Table& answer) { request->handleResponse(answer); };
  if (!fallback.empty()) {
    // A host that answers is remembered for the next start; one that does not is tried once on the
    // other host, and the callback runs once, with the answer of the host tried last.
    handle = [this, request, primary, fallback, port, path](const pf::Table& answer) {
      // Any code but 0 is an answer, even a refusal: 2010 (LOGIN_PASSWORD_ERROR) goes to the
      // request and is not retried on the other host.
      if (codeOf(answer) != 0) {
        netServices().setLocalValue(kRememberedLoginHost, primary);
        request->handleResponse(answer);
        return;
      }
      // Stores the fallback only if it answered, so when both hosts fail the remembered one stays
      // as it was.
      auto second = [request, fallback](const pf::Table& again) {
        if (codeOf(again) != 0) netServices().setLocalValue(kRememberedLoginHost, fallback);
        request->handleResponse(again);
      };
      // A refused send has registered no handler, so the request must be answered here or its
      // callback would never run.
      if (!send(request, fallback, port, path, second)) request->handleResponse(kNoAnswer);
    };
  }
  // The result tells only whether the first host's request was taken; the second try happens
  // later, inside the handler.
  return send(request, primary, port, path, std::move(handle));
}

SendResult HttpClient::sendGameServer(const RequestPtr& request) {
  print_http("--> HttpClient:sendGameServer");
  const BuildConfig& config = buildConfig();
  return send_proto_request(request, config.GameHttpIp, config.GameHttpPort, config.GameHttpPath);
}

SendResult HttpClient::sendResourceServer(const RequestPtr& request) {
  print_http("--> HttpClient:sendResourceServer");
  const BuildConfig& config = buildConfig();
  return send_proto_request(request, config.ResourceHttpIp, config.ResourceHttpPort, config.ResourceHttpPath);
}

SendResult HttpClient::send_proto_request(const RequestPtr& request, const std::string& host, int port,
                                          const std::string& path) {
  return send(request, host, port, path, [request](const pf::Table& answer) { request->handleResponse(answer); });
}

SendResult HttpClient::send(const RequestPtr& request, const std::string& givenHost, int port,
                            const std::string& givenPath, AnswerHandler handle) {
  // The host is swapped here, not in the callers, so the login fallback goes through the same
  // replacement.
  const std::string host = netServices().isAppStore() ? buildConfig().appStoreHost(givenHost) : givenHost;
  if (host.empty() || port <= 0) return {false, "IP错误"};
  const std::string name = request ? request->getName() : std::string();
  const pf::Table data = request ? request->getRequestData() : pf::Table();
  // A null request has an empty name and is refused here too, which lets onRequestFinished use the
  // stored request without a check.
  if (name.empty() || data.is_null()) return {false, "请求的数据是nil类型"};
  // The first session is 1. The number must be fixed before packing, because it is part of the
  // package.
  const std::int64_t session = ++session_;
  auto package = host_.request(name, data, session);
  if (!package) throw std::runtime_error(package.error());
  const std::string path = givenPath.empty() ? "pb" : givenPath;
  const std::string address = "http://" + host + ":" + std::to_string(port) + "/" + path + "?sign=";
  // The signature covers the exact bytes posted as the body below; changing the package after this
  // point would make the two disagree.
  const std::string url = address + sign(package.value(), buildConfig().SignSalt);
  print_http("        http session:%d name:%s time:%d", static_cast<int>(session), name.c_str(), now());
  print_http("        url:%s", address + kRedactedText);  // the signature never reaches the log
  if (name != REQUEST_UPLOAD_IMAGE && network::isLogOn(LogFamily::Http)) {
    dump_http(data, "http [" + name + "] request data");  // image bytes are not dumped
  }

  // The callback looks the client up instead of capturing it: a completion that arrives while
  // there is no client is dropped and does not create one.
  auto engineRequest = network::createHTTPRequest(
      [](const std::shared_ptr<pf::HttpRequest>& done) {
        if (instance()) instance()->onRequestFinished(done);
      },
      url, "POST");
  // Must stay a std::int64_t: onRequestFinished casts the user data to exactly that type and
  // ignores the request otherwise.
  engineRequest->setUserData(session);
  engineRequest->setRequestHeader("Content-type", "application/octet-stream");
  engineRequest->setRequestData(package.value());
  // Both entries are made before the transfer starts, so that a completion finds its handler, even
  // the one called directly below.
  requesterDict_[session] = {request, std::move(handle)};
  requestDict_[session] = engineRequest;
  if (!engineRequest->send()) {
    // The transfer could not start: it ends now as a request without an answer.
    requestDict_.erase(session);
    onRequestFinished(engineRequest);
  }
  // True means that the request was accepted, not that it was answered; a transfer that failed to
  // start has been passed to onRequestFinished already.
  return {true, {}};
}

// The decoded answer of the session; a request without a usable answer gets code 0.
pf::Table HttpClient::decodeAnswer(std::int64_t session, const pf::HttpRequest& request) {
  // Only 200 is decoded. A 206 raises no error line in onRequestFinished, yet still ends as code
  // 0.
  if (request.getStatusCode() != 200) {
    host_.forgetSession(session);
    return kNoAnswer;
  }
  // The message must be a response and carry this request's own session; anything else counts as
  // no answer.
  auto message = host_.dispatch(request.getResponseData());
  if (!message || message.value().kind != pf::SprotoMessage::Kind::Response ||
      message.value().session != session) {
    print_http("        error: %s", message ? "answer of another session" : message.error().c_str());
    host_.forgetSession(session);
    return kNoAnswer;
  }
  // A response without a record becomes an empty table, so handlers receive an object; for a login
  // its missing code reads as 0 and leads to the other host.
  return message.value().record.is_null() ? pf::Table::object() : message.value().record;
}

void HttpClient::onRequestFinished(const std::shared_ptr<pf::HttpRequest>& request) {
  print_http("<-- HttpClient:onRequestFinished");
  const auto* sessionPtr = std::any_cast<std::int64_t>(&request->getUserData());
  if (!sessionPtr) {
    print_http("        warning: session == nil");
    return;
  }
  const std::int64_t session = *sessionPtr;
  const long status = request->getStatusCode();
  // This only logs; whether the answer is used is decided in decodeAnswer.
  if (request->getReadyState() != pf::HttpRequest::kDone || status < 200 || status > 206) {
    print_http("        error: readyState:%d, statusCode:%d", request->getReadyState(), static_cast<int>(status));
  }
  auto it = requesterDict_.find(session);
  if (it == requesterDict_.end()) {
    print_http("        warning: requester == nil");
  } else {
    // The entry leaves the map before the handler runs: the handler may send again and add
    // entries, and a repeated completion of this session finds nothing to deliver.
    Requester requester = std::move(it->second);
    requesterDict_.erase(it);
    pf::Table answer = decodeAnswer(session, *request);
    print_http("        http session:%d name:%s", static_cast<int>(session), requester.request->getName().c_str());
    print_http("        statusCode:%d", static_cast<int>(status));
    if (network::isLogOn(LogFamily::Http)) dump_http(answer, "http [" + requester.request->getName() + "] response data");
    // The handler and the answer are captured by value because a test delay can run this after the
    // method has returned.
    network::deliverAfterTestNetDelay([handle = std::move(requester.handle), answer] { handle(answer); });
  }
  requestDict_.erase(session);
}

}  // namespace mj
