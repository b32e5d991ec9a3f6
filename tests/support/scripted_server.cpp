#include "support/scripted_server.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/format/strings.h"

namespace hm {
namespace {

/// Waits until the socket can be read or written. False when the server is stopped first.
bool Await(int socket, short event, const std::stop_token& stop) {
    constexpr int stopCheckMilliseconds = 10;
    pollfd wanted{socket, event};
    while (!stop.stop_requested()) {
        if (poll(&wanted, 1, stopCheckMilliseconds) > 0) return true;
    }
    return false;
}

std::string ReadHead(int connection, const std::stop_token& stop) {
    std::string head;
    char next = 0;
    while (!head.ends_with("\r\n\r\n")) {
        if (!Await(connection, POLLIN, stop) || recv(connection, &next, 1, 0) != 1) return {};
        head += next;
    }
    return head;
}

void Send(int connection, std::string_view bytes, const std::stop_token& stop) {
    while (!bytes.empty() && Await(connection, POLLOUT, stop)) {
        const auto sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent <= 0) return;
        bytes.remove_prefix(sent);
    }
}

}  // namespace

ScriptedServer::Answer ScriptedServer::Reply(int status, std::string_view body, std::string_view headers) {
    return {fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status,
                        body.size(), headers, body)};
}

ScriptedServer::Answer ScriptedServer::CutOff(std::string_view body, std::size_t count, bool thenHang) {
    const std::string whole = Reply(200, body).bytes;
    return {whole.substr(0, whole.size() - body.size() + count), thenHang};
}

ScriptedServer::Answer ScriptedServer::Trickle(std::chrono::milliseconds interval) {
    return {"HTTP/1.1 200 Scripted\r\nConnection: close\r\n\r\n", true, interval};
}

ScriptedServer::ScriptedServer() : thread_(std::bind_front(&ScriptedServer::Serve, this)) {}

std::string ScriptedServer::Url() const {
    return fmt::format("http://127.0.0.1:{}", listener_.Port());
}

void ScriptedServer::On(const std::string& path, Answer answer) {
    const std::scoped_lock lock(mutex_);
    answers_[path] = std::move(answer);
}

std::vector<std::string> ScriptedServer::Requests(const std::string& path) const {
    const std::scoped_lock lock(mutex_);
    const auto found = requests_.find(path);
    return found == requests_.end() ? std::vector<std::string>{} : found->second;
}

ScriptedServer::Answer ScriptedServer::AnswerTo(const std::string& head) {
    const auto words = Split(head, ' ');
    if (words.size() < 2) return {};
    const std::scoped_lock lock(mutex_);
    requests_[words[1]].push_back(head);
    const auto found = answers_.find(words[1]);
    return found == answers_.end() ? Reply(404, "Not here") : found->second;
}

void ScriptedServer::Serve(std::stop_token stop) {
    std::vector<int> hanging;
    while (Await(listener_.Socket(), POLLIN, stop)) {
        const int connection = accept4(listener_.Socket(), nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        const Answer answer = AnswerTo(ReadHead(connection, stop));
        Send(connection, answer.bytes, stop);
        if (answer.trickle.count() > 0) {
            trickles_.emplace_back([connection, interval = answer.trickle](std::stop_token until) {
                while (!until.stop_requested() && send(connection, "x", 1, MSG_NOSIGNAL) == 1) {
                    std::this_thread::sleep_for(interval);
                }
                close(connection);
            });
        } else if (answer.thenHang) {
            hanging.push_back(connection);
        } else {
            close(connection);
        }
    }
    for (const int connection : hanging) close(connection);
    trickles_.clear();  // Each stops and closes its connection.
}

}  // namespace hm
