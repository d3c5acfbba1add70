#pragma once

#include "platform/data/Value.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/tween/Timer.h"

#include <variant>

namespace lumbrook {

class StorageManager;
using UserStorageRecord = Value;

/// Receives a server's parsed answer, which is never none.
using ResponseCallback = Callback<void(const Value&)>;

/// The client of the game server.
///
/// A direct call goes out at once. A queued call is first stored in the active user's record, so that it survives
/// being offline and a restart, and goes out with all the others that wait as one batch. One batch is in flight at a
/// time. A batch that fails stays queued; one that is answered leaves the queue, whatever the answer says.
class ServiceCaller : public Object {
public:
    static inline std::string API_PATH;
    /// A second base address, unset here, that a caller may hand to callAPI() as its `apiPath`.
    static inline std::string API_DEBUG_PATH;
    static inline std::string ROUTER_FILE;
    static inline std::string BATCH_ENDPOINT = "processCalls";
    static inline std::string KEY;        // Signs requests.
    static inline std::string SERVER_KEY; // When set, is sent in place of the signature.
    static inline std::string CIPHER_KEY;
    static inline bool USE_SIGNATURE = false;
    static inline bool USE_MESSAGE_ID = false;
    static inline bool USE_CIPHER = false;

    // Away from phones a failed batch is retried, and then handed to this prompt with the means to retry again.
    static inline int MAX_RETRIES = 3;
    static inline int RETRY_TIMEOUT = 2000; // Milliseconds.
    static inline Callback<void(Action retry)> showCallbackError;

    /// Sends ServiceEvent::ON_RESPONSE after each batch.
    static EventDispatcher& callbackDispatcher();

    /// Bytes for a plain request's body, sent as they are.
    struct ByteArray {
        Bytes bytes;
    };
    using Variables = std::variant<Value, ByteArray>;

    /// One plain request. Text `variables` go as a JSON body, a byte array as an "application/octet-stream" body, an
    /// object as form fields. Without a URL nothing happens. The body reaches `onComplete` as it came, "text" and
    /// "binary" alike.
    static void call(const std::string& url, Callback<void(const Bytes&)> onComplete = {}, Action onError = {},
                     const Variables& variables = Value(), HttpHeaders headers = {}, const std::string& method = "POST",
                     const std::string& returnFormat = "text");

    /// `soGetter` gives the active user's record, in which the queue is kept, and `soFlush` writes the users file.
    /// While `isDisabled` gives true, queued calls wait. Away from phones (`isMobile` false) a failed batch is retried.
    ServiceCaller(Callback<UserStorageRecord*()> soGetter, Action soFlush, Callback<bool()> isDisabled,
                  bool isMobile = false);

    /// Lets the queue follow the active user of `storage`: storing it in one user's record empties the copy left in
    /// the record it was stored in before.
    void followActiveUser(Ref<StorageManager> storage) { _storage = std::move(storage); }

    void setUserId(std::string userId) { _userId = std::move(userId); }
    /// A queued call's "token" parameter is a credential and is never stored: it is asked of this source on sending.
    void setTokenSource(Callback<Value()> source) { _tokenSource = std::move(source); }

    /// A direct call. `apiPath` replaces API_PATH; with `isFullPath` the endpoint is the whole address.
    void callAPI(const std::string& endpoint, const Value& params = {}, ResponseCallback responseCallback = {},
                 Action errorCallback = {}, const std::string& apiPath = {}, bool isFullPath = false);
    /// A direct call to a whole address, with the parameters as form fields of their own.
    void sendPost(const std::string& url, const Value& params = {}, ResponseCallback responseCallback = {},
                  Action errorCallback = {});

    /// Queues a call and, unless it is postponed, sends the queue. A failed batch does not reach `errorCallback`.
    void postAPI(std::string endpoint, Value params = {}, bool postponeCall = false,
                 ResponseCallback responseCallback = {}, Action errorCallback = {});
    /// Sends the queue. `callback` gets the batch's answer; when nothing can be sent now it runs at once, with none.
    void executePostCalls(ResponseCallback callback = {});
    void retryPostCall();

    /// Replaces the queue with a stored one: the "callsQueue" of a user's record.
    void setCallsQueue(const Value& stored);
    /// The same, but keeps the queue when none is stored. Nothing is sent here, so `callback` is never called.
    void executePostsFromDisk(ResponseCallback callback, const Value& queue = {});
    bool hasCallsInQueue() const { return !_queue.empty(); }
    int queuedCallCount() const { return static_cast<int>(_queue.size()); }

protected:
    void onDispose() override;

private:
    struct ServiceCall {
        std::string endpoint;
        Value params;
        bool isEncrypted = false;
        ResponseCallback onResponse;
        Action onError;

        static ServiceCall fromStored(const Value& stored);
        Value toStored() const;
        void answer(const Value& answer) const;
    };

    void send(const std::string& url, const Value& fields, const std::string& json, ServiceCall call) const;
    HttpHeaders headersFor(const std::string& json) const;
    Value batchParams() const;
    void storeQueue();
    void onBatchOutcome(const Value& answer);
    void settleBatch(const Value& answer);
    void scheduleRetry();

    Callback<UserStorageRecord*()> _soGetter;
    Action _soFlush;
    Ref<StorageManager> _storage; // Unset: the queue stays with whichever record the getter gives.
    Callback<bool()> _isDisabled;
    bool _isMobile;
    Callback<Value()> _tokenSource;
    std::string _userId;
    std::vector<Ref<ServiceCall>> _queue;   // Oldest first.
    std::vector<Ref<ServiceCall>> _pending; // The batch in flight.
    std::string _queueHolder;               // The user in whose record the queue was last stored.
    int _failures = 0;
    Timer _retryTimer;
};

} // namespace lumbrook
