#pragma once

#include "engine/net/transfer.h"

struct curl_slist;

namespace hm {

/// One HTTP exchange. All of an application's exchanges share their connections and advance together once a frame.
class HttpTransfer final : public Transfer {
public:
    explicit HttpTransfer(WebRequest& request);
    ~HttpTransfer() override;

    /// Whether any exchange of the application still waits for its server.
    static bool AnyUnderWay();

private:
    class Client;

    void Configure();
    bool BeginBodyOnce();
    void GiveUpWhenOutOfTime();
    void OnEnded(int result);
    static std::size_t OnBytes(char* bytes, std::size_t, std::size_t count, void* transfer);

    std::shared_ptr<Client> client_;  ///< Shared, as a request may outlive the application's other parts.
    void* handle_ = nullptr;
    curl_slist* headers_ = nullptr;
    bool bodyBegun_ = false;
};

}  // namespace hm
