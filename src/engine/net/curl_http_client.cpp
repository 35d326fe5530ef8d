/*
 * Performs HTTP requests on a worker thread and hands the replies back on the thread that calls
 * Pump. Send records the callback in pending_ and queues the request; the worker's Run loop takes
 * it up, Begin and Launch set up a curl handle, and Completed either queues a reply or launches
 * the next redirect hop on the same handle. The two sides meet only in a few queues and a stop
 * flag under one mutex, with curl_multi_wakeup to rouse the worker. Failures take the same reply
 * queue, so a callback is not called from inside Send.
 */
#include "engine/net/curl_http_client.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/net/curl_global.h"
#include "engine/net/redirect_policy.h"

namespace Velmo::Engine {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr double kDefaultTimeoutSeconds = 30.0;
constexpr double kLongestTimeoutSeconds = 24.0 * 60.0 * 60.0;
// The worker sleeps in curl_multi_poll at most this long; a wake-up or curl's own timers end it sooner.
constexpr int kIdlePollMs = 1000;

// Turns a requested time-out into a usable one: 0 or -5 gives 30, 12.5 stays, and infinity gives
// 86400. The upper bound also keeps the later conversion to clock ticks from overflowing.
double TimeoutSeconds(double requested) {
    if (!(requested > 0.0)) return kDefaultTimeoutSeconds;  // also NaN
    return requested < kLongestTimeoutSeconds ? requested : kLongestTimeoutSeconds;
}

// At least 1, because curl does not read a time-out of 0 as "no time left": 0.4 ms truncates to 0
// and is sent as 1. The upper bound fits a 32-bit long.
long Milliseconds(SteadyClock::duration span) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
    return static_cast<long>(Clamp<std::int64_t>(ms, 1, std::int64_t{1} << 30));
}

bool HeaderTextOk(std::string_view text) {
    // The explicit length is needed because the text holds a NUL; without it the view would end
    // before that character and NUL would not be looked for.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// A header curl could misread (or that would smuggle a second header in) fails the request unsent.
bool HeadersOk(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || !HeaderTextOk(name) || !HeaderTextOk(value)) return false;
        // A colon or blank inside the name would change where the name ends in the "Name: value"
        // line built by Launch.
        if (name.find_first_of(": \t") != std::string::npos) return false;
    }
    return true;
}

// Status 0 means that no HTTP status was received.
HttpResponse ErrorResponse(long status, std::string error) {
    HttpResponse response;
    response.status = status;
    response.error = std::move(error);
    return response;
}

// One request on the worker, across its redirect hops.
struct Transfer {
    RequestId id = 0;
    HttpRequest request;
    // Fixed once in Begin and shared by all hops: if the first hop of a 30-second request takes
    // 20, the next one has 10 left.
    SteadyClock::time_point deadline;
    int hops = 0;
    CURL* easy = nullptr;
    // curl keeps only a pointer to this list, so it has to outlive the hop that uses it.
    curl_slist* headers = nullptr;
    std::string body;
    bool tooLarge = false;

    Transfer() = default;
    // curl holds this object's address while a hop runs, and the destructor frees raw handles, so
    // a copy would free them twice.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The easy handle must already have been removed from the multi handle when this runs.
    ~Transfer() {
        curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // The body never exceeds the limit, so the subtraction cannot wrap, whereas adding the sizes
    // could. With a limit of 1000 and 900 bytes held, a chunk of 100 is accepted and one of 101
    // ends the transfer.
    if (bytes > transfer->request.maxResponseBytes - transfer->body.size()) {
        transfer->tooLarge = true;
        return CURL_WRITEFUNC_ERROR;
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// Must run before the easy handle is reset, because the connect case asks it for the operating
// system's error.
std::string ErrorText(CURLcode code, const Transfer& transfer) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return "timed out";
        case CURLE_COULDNT_CONNECT: {
            long osError = 0;
            curl_easy_getinfo(transfer.easy, CURLINFO_OS_ERRNO, &osError);
            return osError == ECONNREFUSED ? "connection refused" : "could not connect";
        }
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return "host not found";
        case CURLE_PEER_FAILED_VERIFICATION:
            return "certificate not trusted";
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
            return "secure connection failed";
        case CURLE_FILESIZE_EXCEEDED:
            return "reply too large";
        case CURLE_WRITE_ERROR:
            // WriteBody's refusal arrives as a general write error; the flag tells the size limit
            // apart from other causes.
            return transfer.tooLarge ? "reply too large" : "transfer failed";
        case CURLE_UNSUPPORTED_PROTOCOL:
            return "address not allowed";
        case CURLE_URL_MALFORMAT:
            return "bad address";
        case CURLE_GOT_NOTHING:
            return "empty reply";
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_PARTIAL_FILE:
            return "connection lost";
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_HTTP2:
            return "bad reply";
        default:
            return "transfer failed (curl error " + std::to_string(static_cast<int>(code)) + ")";
    }
}

}  // namespace

// Start, Abort and TakeFinished are called from the client's side, while Finish is called from
// both sides and therefore takes the lock itself. Without a multi handle there is no thread, and
// Start answers each request with an error at once.
class CurlHttpClient::Worker {
public:
    explicit Worker(CurlHttpClientOptions options) : options_(std::move(options)) {
        if (EnsureCurlReady()) multi_ = curl_multi_init();
        if (!multi_) {
            Log::Error("[Net] libcurl could not start; every request will fail");
            return;
        }
        // Started in the constructor's body, when the members that Run uses have all been
        // initialised.
        thread_ = std::thread([this] { Run(); });
    }

    ~Worker() {
        if (!multi_) return;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        // The flag is set before the wake-up so that the roused worker sees it. The multi handle
        // may go only after the join, since Run uses it up to its last step.
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Start(RequestId id, HttpRequest request) {
        if (!multi_) return Finish(id, ErrorResponse(0, "network unavailable"));
        {
            std::lock_guard lock(mutex_);
            incoming_.emplace_back(id, std::move(request));
        }
        // A wake-up sent while the worker is not polling is remembered and ends its next poll at
        // once, so a command queued just before the poll does not wait it out.
        curl_multi_wakeup(multi_);
    }

    void Abort(RequestId id) {
        if (!multi_) return;
        {
            std::lock_guard lock(mutex_);
            aborts_.push_back(id);
        }
        curl_multi_wakeup(multi_);
    }

    void Finish(RequestId id, HttpResponse response) {
        std::lock_guard lock(mutex_);
        finished_.emplace_back(id, std::move(response));
    }

    PendingReplies::Finished TakeFinished() {
        std::lock_guard lock(mutex_);
        // Takes the whole list and leaves an empty one, so the lock is released before any
        // callback runs.
        return std::exchange(finished_, {});
    }

private:
    void Run() {
        while (TakeCommands()) {
            int running = 0;
            curl_multi_perform(multi_, &running);
            int queued = 0;
            while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
                if (message->msg != CURLMSG_DONE) continue;
                // The message dies with the handle's removal, so read it out first.
                CURL* easy = message->easy_handle;
                const CURLcode code = message->data.result;
                Completed(easy, code);
            }
            curl_multi_poll(multi_, nullptr, 0, kIdlePollMs, nullptr);
        }
        // Each easy handle leaves the multi handle before its Transfer is destroyed. No replies
        // are queued for these requests.
        for (auto& [id, transfer] : transfers_) curl_multi_remove_handle(multi_, transfer->easy);
        transfers_.clear();
    }

    // Starts new transfers and drops aborted ones; false once the client is shutting down.
    bool TakeCommands() {
        std::vector<std::pair<RequestId, HttpRequest>> incoming;
        std::vector<RequestId> aborts;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return false;
            // Swapping keeps the lock short, and the commands must run outside it: Begin can call
            // Finish, which locks the same non-recursive mutex.
            incoming.swap(incoming_);
            aborts.swap(aborts_);
        }
        for (auto& [id, request] : incoming) Begin(id, std::move(request));
        // Aborts come after the new requests, so one sent and cancelled within the same batch is
        // found and dropped. An id that is no longer running is ignored.
        for (RequestId id : aborts) {
            auto found = transfers_.find(id);
            if (found == transfers_.end()) continue;
            curl_multi_remove_handle(multi_, found->second->easy);
            transfers_.erase(found);
        }
        return true;
    }

    void Begin(RequestId id, HttpRequest request) {
        auto transfer = std::make_unique<Transfer>();
        transfer->id = id;
        // The clock starts when the worker picks the request up, not when Send queued it.
        transfer->deadline =
            SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                     std::chrono::duration<double>(TimeoutSeconds(request.timeoutSeconds)));
        transfer->request = std::move(request);
        transfer->easy = curl_easy_init();
        if (!transfer->easy) return Finish(id, ErrorResponse(0, "network unavailable"));
        if (!Launch(*transfer)) return;
        // Moving the pointer into the map leaves the Transfer at the same address, which Launch
        // has already given to curl.
        transfers_.emplace(id, std::move(transfer));
    }

    // Sets the handle up for the transfer's current request and hands it to the multi handle. On failure
    // the reply is already queued.
    bool Launch(Transfer& transfer) {
        const SteadyClock::duration left = transfer.deadline - SteadyClock::now();
        if (left <= SteadyClock::duration::zero()) {
            Finish(transfer.id, ErrorResponse(0, "timed out"));
            return false;
        }
        const HttpRequest& request = transfer.request;
        CURL* easy = transfer.easy;
        // Resetting clears the previous hop's options, including the pointer to the old header
        // list, before that list is freed. Open connections survive a reset.
        curl_easy_reset(easy);
        curl_slist_free_all(transfer.headers);
        transfer.headers = nullptr;
        transfer.body.clear();
        transfer.tooLarge = false;

        // Lets Completed get from the bare easy handle back to its Transfer.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // Redirects are left to Outcome, so that each target passes through FollowRedirect and
        // counts as a hop.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        // Keeps curl from using signals for its time-outs, which does not work reliably in a
        // process with several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(left));
        const double connectSeconds = TimeoutSeconds(options_.connectTimeoutSeconds);
        const auto connect =
            std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(connectSeconds));
        // The shorter of the two applies: with a limit of 10 seconds and 4 left, connecting may
        // take 4.
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(connect < left ? connect : left));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        // Refuses early when the server announces the length; WriteBody catches the rest.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(Clamp<std::size_t>(request.maxResponseBytes, 0, INT64_MAX)));
        // Any encoding curl can decode; WriteBody bounds the decoded size, so a small bomb stays harmless.
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        if (!options_.caBundlePem.empty()) {
            // With the no-copy flag curl reads the certificates straight from options_, which
            // outlives every transfer.
            curl_blob blob{const_cast<char*>(options_.caBundlePem.data()), options_.caBundlePem.size(),
                           CURL_BLOB_NOCOPY};
            curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
        }

        switch (request.method) {
            case HttpMethod::Get:
                curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
                break;
            case HttpMethod::Post:
            case HttpMethod::Put:
                curl_easy_setopt(easy, CURLOPT_POST, 1L);
                // The size is given explicitly because a body may contain NUL bytes, at which curl
                // would otherwise stop counting. The body itself is not copied, so
                // transfer.request must stay unchanged until the hop ends.
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                 static_cast<curl_off_t>(request.body.size()));
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
                // A PUT is set up as a POST with only the method name replaced, so both send their
                // body the same way.
                if (request.method == HttpMethod::Put) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
                break;
        }

        // "Expect: 100-continue" would hold large bodies back for a round trip.
        transfer.headers = curl_slist_append(transfer.headers, "Expect:");
        for (const auto& [name, value] : request.headers) {
            // "Name;" is how curl is told to send a header with an empty value.
            std::string line = name;
            line += value.empty() ? ";" : ": ";
            line += value;
            curl_slist* grown = curl_slist_append(transfer.headers, line.c_str());
            // A failed append leaves the old list intact and still owned by the transfer, which is
            // why the result is checked before it replaces the pointer.
            if (!grown) {
                Finish(transfer.id, ErrorResponse(0, "out of memory"));
                return false;
            }
            transfer.headers = grown;
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);

        if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
            Finish(transfer.id, ErrorResponse(0, "transfer failed"));
            return false;
        }
        return true;
    }

    void Completed(CURL* easy, CURLcode code) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        // The handle has to leave the multi handle before Launch may reconfigure it and add it
        // again.
        curl_multi_remove_handle(multi_, easy);
        // Copied because the erase below destroys the transfer.
        const RequestId id = transfer->id;
        std::optional<HttpResponse> reply = Outcome(*transfer, code);
        if (!reply && Launch(*transfer)) return;  // on to the next hop
        if (reply) Finish(id, std::move(*reply));
        // Reached with a reply of our own, or after a failed Launch that has already queued one;
        // either way exactly one reply goes out.
        transfers_.erase(id);
    }

    // The reply for a finished hop, or nullopt when the transfer goes on to a redirect's target.
    std::optional<HttpResponse> Outcome(Transfer& transfer, CURLcode code) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        // The status is kept beside the error: a connection lost in the middle of a 200 reply
        // reports 200 with an error text.
        if (code != CURLE_OK) return ErrorResponse(status, ErrorText(code, transfer));

        const char* location = nullptr;
        curl_easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &location);
        // A redirect status without a target falls through and is returned as an ordinary reply.
        // So is a 404, with its body and no error.
        if (IsRedirectStatus(status) && location) {
            if (transfer.hops >= kMaxRedirects) return ErrorResponse(status, "too many redirects");
            Result<HttpRequest> next = FollowRedirect(transfer.request, status, location);
            if (!next) return ErrorResponse(status, next.Error());
            transfer.request = std::move(next).Value();
            ++transfer.hops;
            return std::nullopt;
        }

        HttpResponse response;
        response.status = status;
        response.body = std::move(transfer.body);
        const char* contentType = nullptr;
        curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_TYPE, &contentType);
        if (contentType) response.contentType = contentType;
        return response;
    }

    const CurlHttpClientOptions options_;
    CURLM* multi_ = nullptr;

    // Guards the two command queues, the finished replies and the stop flag.
    std::mutex mutex_;
    std::vector<std::pair<RequestId, HttpRequest>> incoming_;
    std::vector<RequestId> aborts_;
    PendingReplies::Finished finished_;
    bool stopping_ = false;

    // Touched by the worker thread alone.
    std::unordered_map<RequestId, std::unique_ptr<Transfer>> transfers_;

    std::thread thread_;
};

CurlHttpClient::CurlHttpClient(CurlHttpClientOptions options)
    : worker_(std::make_unique<Worker>(std::move(options))) {}

CurlHttpClient::~CurlHttpClient() = default;

RequestId CurlHttpClient::Send(HttpRequest request, std::function<void(HttpResponse)> onDone,
                               LifetimeToken owner) {
    const RequestId id = ++lastId_;
    // Registered before the worker hears of the request, so a reply cannot arrive ahead of its
    // callback.
    pending_.Add(id, std::move(onDone), std::move(owner));
    if (!HeadersOk(request)) {
        worker_->Finish(id, ErrorResponse(0, "bad request header"));
    } else {
        worker_->Start(id, std::move(request));
    }
    return id;
}

void CurlHttpClient::Cancel(RequestId id) {
    // The worker is told only if the request was still pending, so cancelling an unknown or
    // delivered id does nothing.
    if (pending_.Remove(id)) worker_->Abort(id);
}

void CurlHttpClient::Pump() {
    // Last statement: a callback may destroy this client.
    pending_.Deliver(worker_->TakeFinished());
}

}  // namespace Velmo::Engine
