/*
 * Runs HTTP exchanges through curl's multi interface. One shared Client owns the multi handle, and
 * its Poll moves the exchanges on once a frame. During that call curl hands over body bytes
 * through OnBytes; afterwards Poll reports ended exchanges to OnEnded and lets each transfer Watch
 * its time limits or its handler. A transfer joins the Client when made and leaves it when
 * destroyed, so the Client's plain pointers stay valid.
 */
#include "engine/net/http_transfer.h"

#include <curl/curl.h>

#include "engine/core/application.h"
#include "engine/net/web_request.h"

namespace hm {
namespace {

constexpr long connectTimeoutSeconds = 30;
constexpr long maxRedirects = 8;
constexpr long receiveBufferBytes = 204'800;

}  // namespace

// Lives as long as the global pointer or any transfer holds it, so curl is shut down only after
// the last transfer has let go.
class HttpTransfer::Client : public Tracked {
public:
    /// The application's client. A run that makes no HTTP request never starts the library.
    static std::shared_ptr<Client> Shared() {
        auto& client = Global<std::shared_ptr<Client>>();
        if (!client) client = std::make_shared<Client>();
        return client;
    }

    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        App().At(Phase::Input).Connect(this, &Client::Poll);
    }

    ~Client() {
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void Add(HttpTransfer& transfer) {
        curl_multi_add_handle(multi_, transfer.handle_);
        transfers_.push_back(&transfer);
    }
    void Remove(HttpTransfer& transfer) {
        Stop(transfer);
        std::erase(transfers_, &transfer);
    }
    /// The exchange goes on no further, and its transfer is kept.
    void Stop(HttpTransfer& transfer) { curl_multi_remove_handle(multi_, transfer.handle_); }
    // An exchange that curl has finished is no longer in `running_`, though its handler may still
    // be at work.
    bool IsBusy() const {
        return running_ > 0 ||
               std::ranges::any_of(transfers_, [](const auto* transfer) { return transfer->IsSettling(); });
    }

private:
    void Poll() {
        int count = 0;
        curl_multi_perform(multi_, &running_);
        // Ended exchanges come before the time limits, so one that completes in the frame of its
        // deadline still counts as complete.
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            void* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            static_cast<HttpTransfer*>(transfer)->OnEnded(message->data.result);
        }
        // By index, in case the list grows on the way.
        for (std::size_t i = 0; i < transfers_.size(); ++i) transfers_[i]->Watch();
    }

    CURLM* multi_ = nullptr;
    int running_ = 0;
    std::vector<HttpTransfer*> transfers_;
};

HttpTransfer::HttpTransfer(WebRequest& request)
    : Transfer(request, true), client_(Client::Shared()), handle_(curl_easy_init()) {
    if (!handle_) throw std::bad_alloc();
    Configure();
    client_->Add(*this);
}

HttpTransfer::~HttpTransfer() {
    // curl wants a handle out of its multi before cleanup. It keeps only a pointer to the header
    // list, which is therefore freed last.
    client_->Remove(*this);
    curl_easy_cleanup(handle_);
    curl_slist_free_all(headers_);
}

bool HttpTransfer::AnyUnderWay() {
    // Asks without Shared(), which would start curl only to answer no.
    const auto& client = Global<std::shared_ptr<Client>>();
    return client && client->IsBusy();
}

void HttpTransfer::Configure() {
    const std::string& url = Request().Url();
    for (const auto& header : RequestHeaders()) headers_ = curl_slist_append(headers_, header.c_str());

    curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L);

    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, maxRedirects);
    // An https request may not be redirected to plain http.
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");

    curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    curl_easy_setopt(handle_, CURLOPT_TCP_KEEPALIVE, 1L);
    // Without this an abort waits for a name lookup that is still under way, and the frame with it.
    curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);

    curl_easy_setopt(handle_, CURLOPT_BUFFERSIZE, receiveBufferBytes);
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBytes);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle_, CURLOPT_PRIVATE, this);
}

bool HttpTransfer::BeginBodyOnce() {
    // Later calls return true even if the first did not, as a refusal has already made curl end
    // the exchange.
    if (std::exchange(bodyBegun_, true)) return true;

    // -1 asks for the last response, so the headers of redirects on the way are left out.
    constexpr int afterRedirects = -1;
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(handle_, CURLH_HEADER, afterRedirects, header))) {
        AddResponseHeader(header->name, header->value);
    }
    long status = 0;
    curl_off_t length = -1;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // curl gives -1 for a length that the server did not state.
    return BeginBody(static_cast<int>(status), length < 0 ? std::nullopt : std::optional<std::uint64_t>(length));
}

std::size_t HttpTransfer::OnBytes(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    // For a 404 with a body, BeginBody fails and curl ends with a write error; Finish then keeps
    // the 404 text, as it came first.
    return self.BeginBodyOnce() && self.Receive({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
}

void HttpTransfer::Watch() {
    if (IsFinishing()) return Settle();
    const std::string error = OutOfTime();
    if (error.empty()) return;
    // Stopped first, so that no byte arrives after the end.
    client_->Stop(*this);
    Finish(error);
}

void HttpTransfer::OnEnded(int result) {
    if (result == CURLE_OK) BeginBodyOnce();  // An answer may have no body.
    Finish(result == CURLE_OK ? "" : curl_easy_strerror(static_cast<CURLcode>(result)));
}

}  // namespace hm
