/*
 * Runs a real nginx as a child process on a free loopback port. The constructor writes a
 * configuration, and a certificate when asked, into a temporary folder and starts the server
 * there, trying again with a new port if it exits early. Put places files under the served root,
 * Requests reads the access log back, and the destructor kills the process before the folder goes.
 */
#include "support/nginx_server.h"

#include <csignal>
#include <cstdlib>
#include <thread>

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/format/strings.h"
#include "engine/storage/files.h"
#include "support/loopback.h"

namespace hm {
namespace {

constexpr char program[] = "/usr/sbin/nginx";
constexpr int startAttempts = 3;

// Relative paths lie in the server's folder. There is one process, so that it runs as the test's own user.
constexpr char configuration[] = R"(
daemon off;
master_process off;
pid nginx.pid;
events {{}}
http {{
    log_format short '$uri $status $http_range';
    access_log access.log short;
    client_body_temp_path temp;
    proxy_temp_path temp;
    fastcgi_temp_path temp;
    uwsgi_temp_path temp;
    scgi_temp_path temp;
    server {{
        listen 127.0.0.1:{} {};
        root www;
    }}
}}
)";

void Write(const std::filesystem::path& path, std::string_view bytes) {
    if (const auto error = WriteFileAtomically(path, bytes)) throw std::system_error(error, path);
}

void MakeCertificate(const std::filesystem::path& folder) {
    // The key has no passphrase, so nginx can start without asking for one. The address is named
    // as an IP because clients check it against that entry.
    const auto command = fmt::format(
        "cd '{}' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out cert.pem 2>/dev/null",
        folder.string());
    if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot make a certificate");
}

}  // namespace

NginxServer::NginxServer(Security security) {
    const bool secure = security == Security::SelfSignedCertificate;
    if (secure) MakeCertificate(folder_.Path());
    std::filesystem::create_directories(Root());

    // Another test may take the port between its release here and the server's start.
    for (int attempt = 0; attempt < startAttempts; ++attempt) {
        // The temporary listener closes at the end of this statement, which frees the port for
        // nginx.
        const int port = LoopbackListener().Port();
        url_ = fmt::format("{}://127.0.0.1:{}", secure ? "https" : "http", port);
        Write(folder_.Path() / "nginx.conf",
              fmt::format(configuration, port,
                          secure ? "ssl; ssl_certificate cert.pem; ssl_certificate_key key.pem" : ""));
        if (Start()) return;
    }
    throw std::runtime_error("nginx does not start: " +
                             ReadFile(folder_.Path() / "error.log").value_or("not installed"));
}

bool NginxServer::Start() {
    const std::string prefix = folder_.Path().string() + "/";
    process_ = fork();
    if (process_ < 0) return false;
    if (process_ == 0) {
        // Has the kernel kill nginx when the thread that forked it ends, even by a crash, so that
        // none is left running.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execl(program, program, "-p", prefix.c_str(), "-c", "nginx.conf", "-e", "error.log", nullptr);
        _exit(EXIT_FAILURE);
    }
    // It writes this file once it listens.
    while (!std::filesystem::exists(folder_.Path() / "nginx.pid")) {
        // Zero means still running. Otherwise nginx is gone, for instance because the port was
        // taken, and the constructor may try another.
        if (waitpid(process_, nullptr, WNOHANG) != 0) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

NginxServer::~NginxServer() {
    // Runs only after a completed constructor, so process_ is a real child and not -1, which kill
    // would take as every process it may signal.
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
}

std::filesystem::path NginxServer::Root() const {
    return folder_.Path() / "www";
}

void NginxServer::Put(const std::string& path, std::string_view bytes) const {
    // The path must not begin with a slash, or it would replace Root() instead of extending it.
    Write(Root() / path, bytes);
}

std::vector<std::string> NginxServer::Requests() const {
    return SplitNonEmpty(ReadFile(folder_.Path() / "access.log").value_or(""), "\n");
}

}  // namespace hm
