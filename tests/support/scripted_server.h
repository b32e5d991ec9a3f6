#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/loopback.h"

namespace hm {

/// An HTTP server on loopback that answers exactly as it is told, however wrong that is. It ignores the Range header
/// unless an answer is made to honour it, and answers 404 for a path without an answer.
class ScriptedServer {
public:
    /// The bytes to send, after which the connection is closed or left hanging.
    struct Answer {
        std::string bytes;
        bool thenHang = false;
        /// When set, the bytes are followed by one more byte at each such interval, without end.
        std::chrono::milliseconds trickle{0};
        /// For an answer that honours "Range: bytes=N-": the whole body, and how much of it is sent at the most.
        std::optional<std::string> ranged;
        std::size_t rangedUpTo = 0;
        /// How long the server waits before it begins the answer, as a far or busy one does.
        std::chrono::milliseconds delay{0};
    };

    /// `headers` are whole lines, each ending in "\r\n".
    static Answer Reply(int status, std::string_view body, std::string_view headers = {});
    /// Announces the whole body and sends only its first `count` bytes.
    static Answer CutOff(std::string_view body, std::size_t count, bool thenHang = false);
    static Answer Silence() { return {"", true}; }
    /// A body without a length that never ends, but comes so slowly that no watch for a stall would see one.
    static Answer Trickle(std::chrono::milliseconds interval);
    /// The body from the first byte that a request's range asks for (206 with the rest, 416 past the end, the whole
    /// with 200 when it asks for none or for all), sent only up to its `upTo`th byte, after which the connection is
    /// closed or left hanging.
    static Answer Ranged(std::string body, std::size_t upTo = std::string::npos, bool thenHang = false);
    /// The answer, begun only `delay` after the request.
    static Answer Late(Answer answer, std::chrono::milliseconds delay);

    ScriptedServer();

    /// "http://127.0.0.1:port", without a closing slash.
    std::string Url() const;
    /// Sets the answer to every request for a path such as "/date.php".
    void On(const std::string& path, Answer answer);
    /// The heads of the requests for that path so far.
    std::vector<std::string> Requests(const std::string& path) const;
    /// Keeps the answers to that path back until it is released, so that a test can act while a transfer is open. With
    /// `answerAsReleased`, each is the path's answer when it is released rather than when it was asked for, as a server
    /// that publishes meanwhile would give.
    void Hold(const std::string& path, bool answerAsReleased = false);
    void Release(const std::string& path);

private:
    void Serve(std::stop_token stop);
    Answer AnswerTo(const std::string& head);
    /// The answer that the path has now for a request with that head; the mutex is held.
    Answer AnswerFor(const std::string& path, const std::string& head) const;
    /// Whether the path is held, and if so whether it answers as released.
    std::optional<bool> Held(const std::string& path) const;
    /// Sends a held answer once its path is released (made anew then when it answers as released), or a late one once
    /// its delay has passed, and then closes the connection or keeps it hanging until the server stops.
    void SendWhenReleased(int connection, std::string path, Answer answer, std::string head, bool answerAsReleased);

    LoopbackListener listener_;
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::map<std::string, std::vector<std::string>> requests_;
    /// The held paths, each with whether it answers as released.
    std::map<std::string, bool> held_;
    std::condition_variable_any released_;
    /// Connections that are served apart: trickling or held back.
    std::vector<std::jthread> trickles_;
    std::jthread thread_;
};

}  // namespace hm
