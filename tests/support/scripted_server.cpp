/*
 * Answers HTTP requests from a table that a test fills in, on a thread of its own. Serve accepts
 * one connection at a time, reads the head, records it, looks up an answer by path and sends it.
 * Answers that must wait or trickle move to threads in trickles_, so that the loop can take the
 * next connection. The test's thread shares answers_, requests_ and held_ with these threads under
 * mutex_.
 */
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
        // The timeout bounds how long a stop goes unnoticed. Errors and hang-ups also count as
        // ready, and the recv or send that follows reports them.
        if (poll(&wanted, 1, stopCheckMilliseconds) > 0) return true;
    }
    return false;
}

std::string ReadHead(int connection, const std::stop_token& stop) {
    std::string head;
    char next = 0;
    // Reading byte by byte stops right at the blank line, so a body is left unread. A client that
    // closes early gives an empty head, which is neither recorded nor answered.
    while (!head.ends_with("\r\n\r\n")) {
        if (!Await(connection, POLLIN, stop) || recv(connection, &next, 1, 0) != 1) return {};
        head += next;
    }
    return head;
}

void Send(int connection, std::string_view bytes, const std::stop_token& stop) {
    while (!bytes.empty() && Await(connection, POLLOUT, stop)) {
        // MSG_DONTWAIT sends what fits and returns, so a slow reader cannot block past a stop;
        // MSG_NOSIGNAL turns a closed connection into an error instead of SIGPIPE.
        const auto sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent <= 0) return;
        bytes.remove_prefix(sent);
    }
}

/// The path that a request's head asks for, such as "/date.php"; empty for no request.
std::string PathOf(const std::string& head) {
    // The second word of "GET /a?b=1 HTTP/1.1" is /a?b=1, so the query is part of the key for On
    // and Requests.
    const auto words = Split(head, ' ');
    return words.size() < 2 ? "" : words[1];
}

/// The first byte that a request's "Range: bytes=N-" asks for; 0 without a range.
std::size_t RangeStart(const std::string& head) {
    for (const auto& line : Split(head, '\n')) {
        // Header names ignore case. From "bytes=100-" the number is read up to the dash, giving
        // 100.
        const std::string lower = ToLowerAscii(line);
        if (!lower.starts_with("range:")) continue;
        const auto equals = lower.find("bytes=");
        if (equals == std::string::npos) return 0;
        return std::strtoull(lower.c_str() + equals + 6, nullptr, 10);
    }
    return 0;
}

/// What a ranged answer sends for a request's head.
std::string RangedBytes(const ScriptedServer::Answer& answer, const std::string& head) {
    const std::string& body = *answer.ranged;
    const std::size_t start = RangeStart(head);
    // Testing start > 0 lets a plain request for an empty body get a 200 instead of a 416.
    if (start >= body.size() && start > 0) {
        return fmt::format(
            "HTTP/1.1 416 Scripted\r\nConnection: close\r\nContent-Range: bytes */{}\r\n"
            "Content-Length: 0\r\n\r\n",
            body.size());
    }
    const std::string head200 =
        fmt::format("HTTP/1.1 200 Scripted\r\nConnection: close\r\nContent-Length: {}\r\n\r\n", body.size());
    const std::string head206 = fmt::format(
        "HTTP/1.1 206 Scripted\r\nConnection: close\r\nContent-Range: bytes {}-{}/{}\r\nContent-Length: {}\r\n\r\n",
        start, body.size() - 1, body.size(), body.size() - start);
    // With ten bytes, a start of 4 and rangedUpTo 7, the head promises 6 bytes and 3 are sent. For
    // a start beyond rangedUpTo, max keeps end from falling below it, and no body is sent.
    const std::size_t end = std::max(start, std::min(answer.rangedUpTo, body.size()));
    return (start == 0 ? head200 : head206) + body.substr(start, end - start);
}

}  // namespace

ScriptedServer::Answer ScriptedServer::Ranged(std::string body, std::size_t upTo, bool thenHang) {
    // The bytes stay empty here, because they depend on the range of each request; AnswerFor fills
    // them in.
    Answer answer{.thenHang = thenHang, .ranged = std::move(body), .rangedUpTo = upTo};
    return answer;
}

ScriptedServer::Answer ScriptedServer::Reply(int status, std::string_view body, std::string_view headers) {
    // The extra headers go right before the blank line, so each of them must end with its own line
    // break.
    return {fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status,
                        body.size(), headers, body)};
}

ScriptedServer::Answer ScriptedServer::CutOff(std::string_view body, std::size_t count, bool thenHang) {
    const std::string whole = Reply(200, body).bytes;
    // The head still states the full length: with a body of 10 and a count of 4, the client is
    // left expecting 6 more bytes.
    return {whole.substr(0, whole.size() - body.size() + count), thenHang};
}

ScriptedServer::Answer ScriptedServer::Trickle(std::chrono::milliseconds interval) {
    return {"HTTP/1.1 200 Scripted\r\nConnection: close\r\n\r\n", true, interval};
}

ScriptedServer::Answer ScriptedServer::Late(Answer answer, std::chrono::milliseconds delay) {
    answer.delay = delay;
    return answer;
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

void ScriptedServer::Hold(const std::string& path, bool answerAsReleased) {
    const std::scoped_lock lock(mutex_);
    held_[path] = answerAsReleased;
}

void ScriptedServer::Release(const std::string& path) {
    {
        const std::scoped_lock lock(mutex_);
        held_.erase(path);
    }
    // Wakes all waiting threads, as each checks for its own path.
    released_.notify_all();
}

ScriptedServer::Answer ScriptedServer::AnswerTo(const std::string& head) {
    const std::string path = PathOf(head);
    if (path.empty()) return {};
    const std::scoped_lock lock(mutex_);
    requests_[path].push_back(head);
    return AnswerFor(path, head);
}

// Needs mutex_ held by the caller, and works on a copy so that the stored answer is not changed.
ScriptedServer::Answer ScriptedServer::AnswerFor(const std::string& path, const std::string& head) const {
    const auto found = answers_.find(path);
    if (found == answers_.end()) return Reply(404, "Not here");
    Answer answer = found->second;
    if (answer.ranged) answer.bytes = RangedBytes(answer, head);
    return answer;
}

std::optional<bool> ScriptedServer::Held(const std::string& path) const {
    const std::scoped_lock lock(mutex_);
    const auto held = held_.find(path);
    return held == held_.end() ? std::nullopt : std::optional(held->second);
}

void ScriptedServer::SendWhenReleased(int connection, std::string path, Answer answer, std::string head,
                                      bool answerAsReleased) {
    trickles_.emplace_back([this, connection, path = std::move(path), answer = std::move(answer),
                            head = std::move(head), answerAsReleased](std::stop_token until) mutable {
        bool released = false;
        {
            std::unique_lock lock(mutex_);
            // Returns at once for an answer that is late but not held. A stop ends the wait with
            // false while the path is still held.
            released = released_.wait(lock, until, [&] { return !held_.contains(path); });
            // Looks up the answer again, so an On made during the hold counts.
            if (released && answerAsReleased) answer = AnswerFor(path, head);
            if (released && answer.delay.count() > 0) {
                // The condition is never true, so this sleeps for the delay but still wakes for a
                // stop.
                released_.wait_for(lock, until, answer.delay, [] { return false; });
                released = !until.stop_requested();
            }
        }
        if (released) Send(connection, answer.bytes, until);
        if (released && answer.thenHang && answer.delay.count() > 0) {
            std::unique_lock lock(mutex_);
            released_.wait(lock, until, [] { return false; });
        }
        close(connection);
    });
}

void ScriptedServer::Serve(std::stop_token stop) {
    std::vector<int> hanging;
    while (Await(listener_.Socket(), POLLIN, stop)) {
        const int connection = accept4(listener_.Socket(), nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        const std::string head = ReadHead(connection, stop);
        const Answer answer = AnswerTo(head);
        const std::string path = PathOf(head);
        // This tests whether held has a value, not the value: a path held with answerAsReleased
        // false is still held.
        if (const auto held = Held(path); held || (answer.delay.count() > 0 && answer.trickle.count() == 0)) {
            SendWhenReleased(connection, path, answer, head, held.value_or(false));
            continue;
        }
        Send(connection, answer.bytes, stop);
        if (answer.trickle.count() > 0) {
            trickles_.emplace_back([connection, interval = answer.trickle](std::stop_token until) {
                // Ends when the server stops, or when the client is gone and send fails.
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
