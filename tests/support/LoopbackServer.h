// A small HTTP/1.1 server on 127.0.0.1, on a thread of its own, for tests of what talks to the network. Each request
// is answered as a handler says: at once or later, with nothing at all, or by hanging up. Connections are kept open
// between requests, as a real server keeps them.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ff {

class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers; ///< By their names in lower case.
        std::string body;
    };

    struct Reply {
        enum class EHow { Answer, Silent, HangUp };

        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        /// Before the answer is sent.
        std::chrono::milliseconds delay{0};
        EHow how = EHow::Answer;
    };

    /// Runs on the server's thread.
    using Handler = std::function<Reply(const Request&)>;

    /// Listens on a port that the system picks.
    explicit LoopbackServer(Handler handler);
    /// Hangs up on everyone.
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// "http://127.0.0.1:PORT" and the path.
    std::string Url(const std::string& path) const;
    /// So far, in the order they came.
    std::vector<Request> Requests() const;
    int Connections() const;
    /// The most requests that were being answered at the same time.
    int MostAtOnce() const;

    /// A port on 127.0.0.1 that nothing listens on, as far as anyone can tell.
    static int ClosedPort();

private:
    struct State;
    std::unique_ptr<State> m_State;
};

} // namespace ff
