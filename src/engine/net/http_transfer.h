#pragma once

#include "engine/net/transfer.h"

struct curl_slist;

namespace hm {

/// One HTTP exchange. All of an application's exchanges share their connections and advance together once a frame.
class HttpTransfer final : public Transfer {
public:
    explicit HttpTransfer(WebRequest& request);
    ~HttpTransfer() override;

    /// Whether any exchange of the application still waits for its server, or for its handler to finish the body.
    static bool AnyUnderWay();

private:
    class Client;

    void Configure();
    bool BeginBodyOnce();
    /// Once a frame: settles an answer that has ended, or gives up one that is out of time.
    void Watch();
    void OnEnded(int result);
    static std::size_t OnBytes(char* bytes, std::size_t, std::size_t count, void* transfer);

    std::shared_ptr<Client> client_;  ///< Shared, as a request may outlive the application's other parts.
    void* handle_ = nullptr;
    curl_slist* headers_ = nullptr;
    bool bodyBegun_ = false;
};

}  // namespace hm
