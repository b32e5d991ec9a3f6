/*
 * Opens a listening TCP socket on a port that the system picks, and closes it on destruction.
 */
#include "support/loopback.h"

#include <cstdlib>
#include <system_error>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace hm {

LoopbackListener::LoopbackListener() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // A proxy named in the environment could not reach this port.
    [[maybe_unused]] static const int noProxy = setenv("no_proxy", "127.0.0.1", 1);

    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // Port 0 in the address lets the kernel choose, and getsockname writes the chosen port back.
    // The chain stops at the first failure, so errno belongs to that call; a failed socket() shows
    // up in bind.
    if (bind(socket_, generic, size) != 0 || listen(socket_, SOMAXCONN) != 0 ||
        getsockname(socket_, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
}

LoopbackListener::~LoopbackListener() {
    close(socket_);
}

}  // namespace hm
