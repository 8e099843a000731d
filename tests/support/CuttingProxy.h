// Stands between the game and its server on 127.0.0.1 and passes each request on, one connection to the server for
// each. The one request that holds a watched text stops at each stage for the test, which may act there (kill the
// game or the server) and may hang up on the game there, or keep the answer from it until it stops waiting.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ff {

class CuttingProxy {
public:
    enum class EStage {
        Arrived,   ///< The whole request is here, and nothing of it has gone on.
        Forwarded, ///< The server has it, and may be at work on it.
        Answered,  ///< The server has answered, and the game hasn't heard.
        Relayed,   ///< The game has the answer.
    };
    /// Whether the request goes on; false hangs up on the game at that stage.
    using Watcher = std::function<bool(EStage)>;

    /// `serverPort` is asked at each request, as the server may have moved.
    explicit CuttingProxy(std::function<int()> serverPort);
    /// Hangs up on everyone.
    ~CuttingProxy();
    CuttingProxy(const CuttingProxy&) = delete;
    CuttingProxy& operator=(const CuttingProxy&) = delete;

    /// "http://127.0.0.1:PORT".
    std::string Address() const;
    /// The first request from now on whose body holds `text` goes by `watcher`; an empty one watches none.
    void Watch(std::string text, Watcher watcher);
    /// Instead, the requests from now on that hold each of `texts` go to the server, and each answer is kept from the
    /// game until the game has hung up on it: a server slower than the game waits for. Those that come once the game
    /// has hung up on one go as any other.
    void Outwait(std::vector<std::string> texts);
    /// Whether that request has come.
    bool HasCome() const;
    /// Whether the game has hung up on a request that `Outwait` names, before it had its answer.
    bool HasBeenOutwaited() const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

} // namespace ff
