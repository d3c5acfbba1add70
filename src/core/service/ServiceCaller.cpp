/*
 * Sends requests to the game server, either directly or through a queue that is kept in the user's
 * record. Direct calls pass from callAPI() or sendPost() into send(), which adds the headers and
 * hands the body to the call for parsing. Queued calls enter through postAPI(), are gathered into
 * a batch by executePostCalls() and leave in settleBatch() once an answer is there. A filled
 * _pending is the lock that holds back a second batch, so it has to be cleared before the next one
 * can go. _queue and _pending share the same call objects.
 */
#include "core/service/ServiceCaller.h"

#include "core/events/ServiceEvent.h"
#include "core/managers/StorageManager.h"
#include "core/utils/StringUtil.h"
#include "platform/data/Base64.h"
#include "platform/data/Digest.h"
#include "platform/data/Json.h"
#include "platform/data/Url.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Services.h"

#include <algorithm>

namespace lumbrook {

namespace {

constexpr std::string_view QUEUE_KEY = "callsQueue";
constexpr std::string_view TOKEN_PARAM = "token";
constexpr int MESSAGE_ID_LENGTH = 8;

/// Set while requests go unanswered, so that an outage is reported once rather than for every request.
bool isUnanswered = false;

/// "http://host:port" of an address, whose path may hold an access token.
std::string_view originOf(std::string_view url) {
    const std::size_t hostStart = url.find("://");
    return url.substr(0, url.find('/', hostStart == url.npos ? 0 : hostStart + 3));
}

/// Its own inverse.
Bytes applyCipher(Bytes bytes) {
    const std::string& key = ServiceCaller::CIPHER_KEY;
    // The key repeats over the bytes: with a key of 3 bytes, byte 4 is combined with key byte 1.
    // An empty key ends the loop before the modulo could divide by zero, and the bytes stay as
    // they are.
    for (std::size_t index = 0; index < bytes.size() && !key.empty(); ++index)
        bytes[index] ^= key[index % key.size()];
    return bytes;
}

Value decodeAnswer(const std::string& text, bool isEncrypted) {
    return json::tryParse(isEncrypted ? applyCipher(base64::decode(text).value_or("")) : text);
}

std::string jsonOf(const Value& params) {
    return params.isNone() ? "{}" : json::write(params);
}

std::string addressOf(const std::string& endpoint, const std::string& apiPath) {
    const std::string& router = ServiceCaller::ROUTER_FILE;
    // An empty router leaves no double slash behind: "base/router/endpoint" becomes
    // "base/endpoint".
    return (apiPath.empty() ? ServiceCaller::API_PATH : apiPath) + '/' + (router.empty() ? "" : router + '/') +
           endpoint;
}

/// The parameters with another token, if they have one at all.
Value withToken(Value params, Value token) {
    if (params.has(TOKEN_PARAM))
        params.set(TOKEN_PARAM, token.isNone() ? nullptr : std::move(token));
    return params;
}

} // namespace

// Callbacks are not part of the stored form, so a call restored from a record has empty ones.
ServiceCaller::ServiceCall ServiceCaller::ServiceCall::fromStored(const Value& stored) {
    return {stored["endpoint"].toText(), stored["params"], stored["isEncrypted"].toBool()};
}

Value ServiceCaller::ServiceCall::toStored() const {
    // setCallsQueue() recognises a known call by comparing this form with a stored item, so the
    // same call has to give equal values each time. Hence missing parameters are written as null,
    // and a changed token makes no difference.
    return Value::object({{"endpoint", endpoint},
                          {"params", params.isNone() ? nullptr : withToken(params, nullptr)},
                          {"isEncrypted", isEncrypted},
                          {"pendingAnswer", false}});
}

void ServiceCaller::ServiceCall::answer(const Value& answer) const {
    // A raw body, or a batch element that is text, still has to be decoded. An element that came
    // parsed with its batch is passed on as it is.
    const Value result = answer.isText() ? decodeAnswer(answer.toText(), isEncrypted) : answer;
    if (result.isNone())
        onError();
    else
        onResponse(result);
}

EventDispatcher& ServiceCaller::callbackDispatcher() {
    // Made on first use and shared by all instances, so a listener hears the batches of each of
    // them.
    static const Ref<EventDispatcher> dispatcher = make<EventDispatcher>();
    return *dispatcher;
}

void ServiceCaller::call(const std::string& url, Callback<void(const Bytes&)> onComplete, Action onError,
                         const Variables& body, HttpHeaders headers, const std::string& method,
                         const std::string& returnFormat) {
    (void)returnFormat; // A body is bytes in either format.
    // Neither callback runs in this case.
    if (url.empty())
        return;
    HttpRequest request{.url = url, .method = method, .headers = std::move(headers)};
    const Value* const found = std::get_if<Value>(&body);
    const Value variables = found ? *found : Value();
    if (const auto* bytes = std::get_if<ByteArray>(&body)) {
        // emplace() leaves a Content-Type that the caller put in the headers untouched, here and
        // for the other kinds of body.
        request.headers.emplace("Content-Type", "application/octet-stream");
        request.body = bytes->bytes;
    } else if (variables.isText()) {
        request.headers.emplace("Content-Type", "application/json");
        request.body = variables.toText();
    } else if (!variables.isNone() && method == "GET") {
        // Parameters join a query that is already there: "?a=1" with b = 2 becomes "?a=1&b=2".
        request.url += (url.find('?') == url.npos ? '?' : '&') + url::encodeForm(variables);
    } else if (!variables.isNone()) {
        request.headers.emplace("Content-Type", "application/x-www-form-urlencoded");
        request.body = url::encodeForm(variables);
    }
    services().http->send(std::move(request), HttpCallback::detached([=](const HttpResponse& response) {
                              // Status 0 means that no answer came. An error status still shows
                              // that the server can be reached, so it ends the outage as well.
                              if (response.status != 0)
                                  isUnanswered = false;
                              if (response.isOk())
                                  return onComplete(response.body);
                              if (response.status == 0 && !std::exchange(isUnanswered, true))
                                  logWarning("No answer from {} ({}): the game plays on, and asks again later",
                                             originOf(url), response.error);
                              // The path stays out of the log: some have an access token in it.
                              logInfo("A request failed with status {}. {}", response.status, response.error);
                              onError();
                          }));
}

ServiceCaller::ServiceCaller(Callback<UserStorageRecord*()> soGetter, Action soFlush, Callback<bool()> isDisabled,
                             bool isMobile)
    : _soGetter(std::move(soGetter)), _soFlush(std::move(soFlush)), _isDisabled(std::move(isDisabled)),
      _isMobile(isMobile) {}

void ServiceCaller::callAPI(const std::string& endpoint, const Value& params, ResponseCallback responseCallback,
                            Action errorCallback, const std::string& apiPath, bool isFullPath) {
    // The signature is made over this plain JSON, even when "data" carries it ciphered.
    const std::string json = jsonOf(params);
    send(isFullPath ? endpoint : addressOf(endpoint, apiPath),
         Value::object({{"data", USE_CIPHER ? base64::encode(applyCipher(json)) : json}}), json,
         {.isEncrypted = USE_CIPHER, .onResponse = responseCallback, .onError = errorCallback});
}

void ServiceCaller::sendPost(const std::string& url, const Value& params, ResponseCallback responseCallback,
                             Action errorCallback) {
    send(url, params, jsonOf(params),
         {.isEncrypted = USE_CIPHER, .onResponse = responseCallback, .onError = errorCallback});
}

void ServiceCaller::send(const std::string& url, const Value& fields, const std::string& json, ServiceCall call) const {
    const auto onBody = Callback<void(const Bytes&)>::detached([call](const Bytes& body) { call.answer(body); });
    ServiceCaller::call(url, onBody, call.onError, fields, headersFor(json));
}

HttpHeaders ServiceCaller::headersFor(const std::string& json) const {
    const std::string messageId = USE_MESSAGE_ID ? StringUtil::getRandomString(MESSAGE_ID_LENGTH) : "";
    HttpHeaders headers{{"USERID", _userId}, {"MESSAGEID", messageId}};
    if (USE_SIGNATURE) {
        const auto orNull = [](const std::string& text) { return text.empty() ? "null" : text; };
        // Empty parts are signed as the word "null", though their headers are dropped below: user
        // "7" without parameters or message id signs "7{}null".
        headers["SIGNATURE"] =
            SERVER_KEY.empty() ? digest::hmacSha256(KEY, orNull(_userId) + json + orNull(messageId)) : SERVER_KEY;
    }
    std::erase_if(headers, [](const auto& header) { return header.second.empty(); });
    return headers;
}

void ServiceCaller::postAPI(std::string endpoint, Value params, bool postponeCall, ResponseCallback responseCallback,
                            Action errorCallback) {
    _queue.push_back(std::make_shared<ServiceCall>(std::move(endpoint), std::move(params), USE_CIPHER,
                                                   std::move(responseCallback), std::move(errorCallback)));
    // Storing comes before sending, so the call is in the record even when nothing can go out now.
    storeQueue();
    if (!postponeCall)
        executePostCalls();
}

void ServiceCaller::executePostCalls(ResponseCallback callback) {
    if (_queue.empty() || !_pending.empty() || _isDisabled())
        return callback({});
    // The calls stay in _queue, and thereby in the record, until the batch is answered. What
    // postAPI() adds meanwhile is in _queue alone and waits for the next batch.
    _pending = _queue;
    const auto onAnswer = [this, callback](const Value& answer) {
        onBatchOutcome(answer);
        callback(answer);
    };
    callAPI(BATCH_ENDPOINT, batchParams(), {this, onAnswer}, {this, [this] { onBatchOutcome({}); }});
}

Value ServiceCaller::batchParams() const {
    // Asked once for the whole batch and put into the copies that toStored() makes, so the queued
    // calls themselves do not take on the token.
    const Value token = _tokenSource();
    Value batch = Value::list();
    for (const auto& call : _pending) {
        Value item = call->toStored();
        item.set("params", withToken(item["params"], token));
        batch.push(std::move(item));
    }
    return batch;
}

void ServiceCaller::onBatchOutcome(const Value& answer) {
    // Whatever a listener throws, the batch has to end, or no other would ever be sent.
    runtime().guard([&] { callbackDispatcher().dispatch(ServiceEvent::ON_RESPONSE, {.response = answer}); });
    // On a phone the batch is merely released, and its calls go out with the next
    // executePostCalls(). Elsewhere _pending stays filled during the wait, which holds new batches
    // back until retryPostCall().
    if (answer)
        settleBatch(answer);
    else if (_isMobile)
        _pending.clear();
    else
        scheduleRetry();
}

void ServiceCaller::settleBatch(const Value& answer) {
    // A copy, because the callbacks below can run code that changes _pending.
    const std::vector batch = _pending;
    // Answers belong to calls by position. With 3 calls and 2 elements the third call hears
    // nothing, but leaves the queue with the others.
    for (std::size_t index = 0; index < std::min(batch.size(), answer.items().size()); ++index) {
        if (const Value& element = answer.items()[index])
            runtime().guard([&] { batch[index]->answer(element); });
    }
    // A callback may have disposed this object, and storeQueue() needs the getter and the flush
    // that onDispose() drops.
    if (isDisposed())
        return;
    // Compares references and not contents, so an equal call that was queued during the flight is
    // kept.
    std::erase_if(_queue, [&](const auto& call) { return std::ranges::find(batch, call) != batch.end(); });
    storeQueue();
    _pending.clear();
    _failures = 0;
    // Sends what was queued during the batch. Before _pending is cleared this would return without
    // sending; an empty queue ends the chain.
    executePostCalls();
}

void ServiceCaller::scheduleRetry() {
    const Action retry{this, &ServiceCaller::retryPostCall};
    // With 3 retries, failures 1 and 2 start the timer and failure 3 shows the prompt. The count
    // stays up there, so another failure leads straight back to the prompt. Without a prompt it
    // starts over and the timer goes on.
    if (++_failures >= MAX_RETRIES) {
        if (showCallbackError)
            return showCallbackError(retry);
        _failures = 0;
    }
    _retryTimer.startOnce(RETRY_TIMEOUT, retry);
}

void ServiceCaller::retryPostCall() {
    _retryTimer.stop();
    // Opens the way for a new batch, which is built from the whole queue and so includes calls
    // added since the failure.
    _pending.clear();
    executePostCalls();
}

void ServiceCaller::storeQueue() {
    Value stored = Value::list();
    for (const auto& call : _queue)
        stored.push(call->toStored());
    if (UserStorageRecord* record = _soGetter())
        record->set(QUEUE_KEY, std::move(stored));

    // The queue follows the active user. A copy left with the one before would be sent again on their return.
    if (_storage) {
        // If the queue was last stored for "a" and "b" is active now, b's record has just received
        // it and a's copy is emptied. This precedes the flush, so that both changes are written
        // together.
        const std::string previousHolder = std::exchange(_queueHolder, _storage->activeUser());
        if (!previousHolder.empty() && previousHolder != _queueHolder)
            _storage->recordOf(previousHolder).set(QUEUE_KEY, Value::list());
    }
    _soFlush();
}

void ServiceCaller::setCallsQueue(const Value& stored) {
    // A call that is known already stays itself: it keeps its callbacks, and is not sent twice if it is in flight.
    std::vector<Ref<ServiceCall>> known = std::exchange(_queue, {});
    for (const Value& item : stored.items()) {
        // A match is moved out and leaves a null behind, which the test of `call` skips. Two equal
        // items therefore take two different known calls.
        const auto same =
            std::ranges::find_if(known, [&](const auto& call) { return call && call->toStored() == item; });
        _queue.push_back(same != known.end() ? std::move(*same)
                                             : std::make_shared<ServiceCall>(ServiceCall::fromStored(item)));
    }
    // Lets the next storeQueue() tell whose copy to empty if the user has changed by then.
    if (_storage)
        _queueHolder = _storage->activeUser();
}

void ServiceCaller::executePostsFromDisk(ResponseCallback /*callback*/, const Value& queue) {
    if (!queue.isNone())
        setCallsQueue(queue);
}

void ServiceCaller::onDispose() {
    _queue.clear();
    _pending.clear();
    _soGetter = {};
    _soFlush = {};
    _isDisabled = {};
    _storage = nullptr;
    Object::onDispose();
}

} // namespace lumbrook
