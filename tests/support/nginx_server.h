#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/temp_folder.h"

namespace hm {

/// A real nginx that serves a temporary folder on loopback for as long as this object lives.
class NginxServer {
public:
    enum class Security { None, SelfSignedCertificate };

    explicit NginxServer(Security security = Security::None);
    ~NginxServer();

    /// "http://127.0.0.1:port", without a closing slash.
    const std::string& Url() const { return url_; }
    /// The folder that is served.
    std::filesystem::path Root() const;
    /// Creates or replaces a served file.
    void Put(const std::string& path, std::string_view bytes) const;
    /// One line for each request answered so far: "/path status range", with "-" for no Range header.
    std::vector<std::string> Requests() const;

private:
    bool Start();

    TempFolder folder_;
    std::string url_;
    pid_t process_ = -1;
};

}  // namespace hm
