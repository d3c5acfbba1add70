/*
 * Runs HTTP requests on one libcurl multi handle that poll moves on. Whatever send is given
 * becomes a Transfer at the end of the list; the next poll starts it, advance lets libcurl work
 * and marks what has ended, and poll then takes the done transfers out and calls their callbacks.
 * A refused request goes the same way with its failure already set, so send itself never calls
 * back. The multi handle exists only from setUp on, and the transfers are destroyed before it,
 * because each detaches itself from it.
 */
#include "platform/net/CurlHttpClient.h"

#include "platform/data/Url.h"
#include "platform/net/Network.h"
#include "platform/runtime/Runtime.h"

#include <curl/curl.h>

#include <algorithm>

namespace lumbrook {

namespace {

constexpr long CONNECT_TIMEOUT_SECONDS = 10;
// Works with the limit of one byte per second in configure(): a transfer slower than that for 20
// seconds ends, while a slow but steady one may use the whole 120.
constexpr long STALL_TIMEOUT_SECONDS = 20;
constexpr long TOTAL_TIMEOUT_SECONDS = 120;
constexpr long MAX_REDIRECTS = 5;
constexpr int WAIT_MILLIS = 100;
constexpr const char* PROTOCOLS = "http,https";

bool breaksLine(std::string_view text) {
    return text.find_first_of("\r\n") != text.npos;
}

/// Why a request must not leave the device; empty when it may.
std::string objectionTo(const HttpRequest& request, const Network& network) {
    if (!network.isReachable())
        return "The network is down";
    if (!url::isWeb(request.url))
        return "Only http and https addresses are fetched";
    // A line break would let one header's text continue as further header lines.
    for (const auto& [name, value] : request.headers) {
        if (breaksLine(name) || breaksLine(value))
            return "A header contains a line break";
    }
    return "";
}

// The colon makes the port part of the match, so a longer host name that merely begins with
// localhost does not count.
bool isLoopback(std::string_view address) {
    return address.starts_with("http://127.0.0.1:") || address.starts_with("http://localhost:");
}

} // namespace

// One request, from queueing to callback. It stays at one address behind its unique_ptr, since
// libcurl keeps pointers into the request body and to the response body.
class CurlHttpClient::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, HttpCallback onDone)
        : _multi(multi), _request(std::move(request)), _onDone(std::move(onDone)) {}

    // The easy handle must leave the multi handle before the member's deleter frees it. It is null
    // if the transfer never started.
    ~Transfer() {
        if (_easy)
            curl_multi_remove_handle(_multi, _easy.get());
    }

    bool isDone() const { return _isDone; }
    bool uses(const CURL* easy) const { return _easy.get() == easy; }

    void start() {
        if (_isDone || _easy)
            return;
        _easy.reset(curl_easy_init());
        if (!_easy)
            return fail("Cannot start the request");
        configure();
        if (curl_multi_add_handle(_multi, _easy.get()) != CURLM_OK)
            fail("Cannot start the request");
    }

    // Replaces the whole response, so the status is 0 and no partial body remains beside the
    // reason.
    void fail(std::string reason) {
        _response = {.error = std::move(reason)};
        _isDone = true;
    }

    // Any HTTP status counts as an answer: a 404 is delivered with its status and no error text.
    // Only libcurl's own errors become failures.
    void finish(CURLcode result) {
        if (result != CURLE_OK)
            return fail(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        _isDone = true;
    }

    void deliver() const { _onDone(_response); }

private:
    // libcurl treats a returned count that differs from the given one as a write error and aborts,
    // so an oversized body ends in fail(). A body of exactly MAX_DECODED_BYTES still fits.
    static std::size_t receive(char* data, std::size_t, std::size_t count, void* target) {
        Bytes& body = *static_cast<Bytes*>(target);
        if (body.size() + count > MAX_DECODED_BYTES)
            return 0;
        body.append(data, count);
        return count;
    }

    // The underlying call is variadic and converts nothing, so T must be the very type the option
    // expects; that is why the numbers passed here are long.
    template <class T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(_easy.get(), option, value);
    }

    // Later appends extend the list in place and return the same head; resetting the pointer to it
    // would free the list still in use.
    void addHeader(const std::string& line) {
        if (curl_slist* longer = curl_slist_append(_headers.get(), line.c_str()); !_headers)
            _headers.reset(longer);
    }

    void configure() {
        set(CURLOPT_URL, _request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_REDIR_PROTOCOLS_STR, url::scheme(_request.url) == "https" ? "https" : PROTOCOLS);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, STALL_TIMEOUT_SECONDS);
        set(CURLOPT_TIMEOUT, TOTAL_TIMEOUT_SECONDS);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, &_response.body);
        if (isLoopback(_request.url)) {
            // A proxy cannot reach this machine's server, and an idle connection would hold up its shutdown.
            set(CURLOPT_PROXY, "");
            set(CURLOPT_FORBID_REUSE, 1L);
        }

        // Only downloads follow redirects: a body may hold credentials meant for the one address.
        if (_request.method == "GET") {
            set(CURLOPT_FOLLOWLOCATION, 1L);
        } else {
            set(CURLOPT_CUSTOMREQUEST, _request.method.c_str());
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
            set(CURLOPT_POSTFIELDS, _request.body.data());
        }

        addHeader("Expect:"); // Spares large bodies a round trip.
        // A name with a semicolon is libcurl's notation for a header with an empty value; with a
        // bare colon, libcurl would leave the header out.
        for (const auto& [name, value] : _request.headers)
            addHeader(value.empty() ? name + ';' : name + ": " + value);
        set(CURLOPT_HTTPHEADER, _headers.get());
    }

    CURLM* _multi;
    HttpRequest _request;
    HttpCallback _onDone;
    HttpResponse _response;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{nullptr, curl_easy_cleanup};
    bool _isDone = false;
};

CurlHttpClient::CurlHttpClient(Ref<Network> network, Pace pace) : _network(std::move(network)), _pace(pace) {}

CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::setUp() {
    HttpClient::setUp();
    // Initialised once per process, however many clients are set up; the stored result makes later
    // clients throw too if it failed.
    static const CURLcode libraryStatus = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (libraryStatus == CURLE_OK)
        _multi.reset(curl_multi_init(), curl_multi_cleanup);
    if (!_multi)
        throw std::runtime_error("Cannot start the HTTP client");
    runtime().on(Runtime::POLL, this, &CurlHttpClient::poll);
}

void CurlHttpClient::send(HttpRequest request, HttpCallback onDone) {
    // Judged before the request is moved away, and by the network's condition at the time of
    // sending.
    const std::string objection = objectionTo(request, *_network);
    _transfers.push_back(std::make_unique<Transfer>(_multi.get(), std::move(request), std::move(onDone)));
    if (!objection.empty())
        _transfers.back()->fail(objection);
}

void CurlHttpClient::poll() {
    if (_transfers.empty())
        return;
    for (const auto& transfer : _transfers) {
        transfer->start();
        if (_pace == Pace::LockStep)
            waitFor(*transfer);
    }
    advance();

    // The callbacks may send further requests, so the finished ones leave the list first.
    const auto done = std::ranges::stable_partition(_transfers, [](const auto& each) { return !each->isDone(); });
    // Keeps the finished transfers, and so their responses, alive while the callbacks run.
    const std::vector finished(std::make_move_iterator(done.begin()), std::make_move_iterator(done.end()));
    _transfers.erase(done.begin(), done.end());
    for (const auto& transfer : finished)
        runtime().guard([&] { transfer->deliver(); });
}

void CurlHttpClient::advance() {
    int count = 0;
    curl_multi_perform(_multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
        const auto& transfer =
            *std::ranges::find_if(_transfers, [&](const auto& each) { return each->uses(message->easy_handle); });
        // The condition counts at the moment the transfer ends, so even a successful answer is
        // dropped if the network is Lossy or has gone Down since.
        if (_network->condition() == Network::Condition::Up)
            transfer->finish(message->data.result);
        else
            transfer->fail("The answer was lost");
    }
}

// Advancing comes before the test, so a transfer that was refused returns without waiting.
void CurlHttpClient::waitFor(Transfer& transfer) {
    for (advance(); !transfer.isDone(); advance())
        curl_multi_poll(_multi.get(), nullptr, 0, WAIT_MILLIS, nullptr);
}

} // namespace lumbrook
