/*
 * Relays HTTP between the game and its server over blocking sockets, with one thread that accepts
 * and one for each connection from the game. Serve reads a whole request, asks Claim and
 * ClaimOutwaited whether a test wants it, forwards it over a fresh connection and relays the whole
 * answer. The test's thread sets what to watch and reads the results, so the State fields that
 * both sides change are guarded by its mutex. The listener must stop before the connections are
 * hung up on, and the threads must end before State goes.
 */
#include "support/CuttingProxy.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <cctype>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <set>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace ff {
namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::size_t kChunk = 16 * 1024;

bool SendAll(int socket, std::string_view bytes) {
    // send may take only part of the bytes, so the rest is offered again until none is left or the
    // connection fails.
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

/// The value of Content-Length in a head, if it has one.
std::optional<std::size_t> ContentLength(std::string_view head) {
    std::string lower(head);
    for (char& letter : lower)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // The line break in front keeps a longer name that ends the same way, such as
    // X-Content-Length, from matching.
    const std::string_view name = "\r\ncontent-length:";
    const std::size_t at = lower.find(name);
    if (at == std::string::npos)
        return std::nullopt;
    // stoul skips the space before the number and stops at the line break after it, so " 42" and a
    // line break give 42.
    return std::stoul(lower.substr(at + name.size()));
}

/// One whole message from `socket`, the bytes of the next one after it kept in `pending`; none at the end or a
/// failure. A message without a length lasts until the connection ends.
std::optional<std::string> ReadMessage(int socket, std::string& pending) {
    std::array<char, kChunk> buffer{};
    const auto more = [&] {
        const ssize_t got = recv(socket, buffer.data(), buffer.size(), 0);
        if (got > 0)
            pending.append(buffer.data(), static_cast<std::size_t>(got));
        return got > 0;
    };
    std::size_t headEnd = 0;
    while ((headEnd = pending.find(kHeadEnd)) == std::string::npos)
        if (!more())
            return std::nullopt;
    headEnd += kHeadEnd.size();
    const std::optional<std::size_t> length = ContentLength(std::string_view(pending).substr(0, headEnd));
    if (!length) {
        while (more()) {
        }
        return std::exchange(pending, {});
    }
    // With a head of 100 bytes and a length of 20 it reads until 120 bytes are there; if 150 have
    // come, the last 30 stay in `pending`.
    while (pending.size() < headEnd + *length)
        if (!more())
            return std::nullopt;
    std::string message = pending.substr(0, headEnd + *length);
    pending.erase(0, message.size());
    return message;
}

int ConnectTo(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

} // namespace

struct CuttingProxy::State {
    std::function<int()> serverPort;
    int listener = -1;
    int port = 0;
    std::mutex mutex;
    std::string watched;
    Watcher watcher;
    std::vector<std::string> outwaited;
    bool hasCome = false;
    bool hasBeenOutwaited = false;
    std::set<int> open;
    std::thread acceptor;
    std::vector<std::thread> threads;

    /// The watcher, for the request that it waits for.
    Watcher Claim(std::string_view request) {
        const std::scoped_lock lock(mutex);
        if (!watcher || request.find(watched) == std::string_view::npos)
            return {};
        hasCome = true;
        // Handing the watcher over empties the field, so just one request gets it. It runs after
        // the lock is released, so the test may call the proxy from inside it.
        return std::exchange(watcher, {});
    }

    /// Whether this is a request whose answer is to be kept from the game.
    bool ClaimOutwaited(std::string_view request) {
        const std::scoped_lock lock(mutex);
        if (outwaited.empty() || !std::ranges::all_of(outwaited, [&](const std::string& text) {
                return request.find(text) != std::string_view::npos;
            }))
            return false;
        hasCome = true;
        return true;
    }

    /// Until the game hangs up: it sends nothing more while it waits for the answer.
    void OutwaitGame(int game) {
        char byte = 0;
        while (recv(game, &byte, 1, 0) > 0) {
        }
        const std::scoped_lock lock(mutex);
        hasBeenOutwaited = true;
        outwaited.clear();
    }

    void Serve(int game) {
        std::string pending;
        while (const std::optional<std::string> request = ReadMessage(game, pending)) {
            const Watcher watch = Claim(*request);
            const bool isOutwaited = !watch && ClaimOutwaited(*request);
            // Without a watcher every stage passes. That holds for an outwaited request too, as
            // one is looked for only when there is no watcher.
            const auto goesOn = [&](EStage stage) { return !watch || watch(stage); };
            if (!goesOn(EStage::Arrived))
                break;
            const int server = ConnectTo(serverPort());
            if (server < 0)
                break;
            std::string answerPending;
            std::optional<std::string> answer;
            if (SendAll(server, *request) && goesOn(EStage::Forwarded))
                answer = ReadMessage(server, answerPending);
            close(server);
            // The answer has been read in full by now, so the server has done its part before the
            // game is left waiting.
            if (answer && isOutwaited) {
                OutwaitGame(game);
                break;
            }
            if (!answer || !goesOn(EStage::Answered) || !SendAll(game, *answer))
                break;
            (void)goesOn(EStage::Relayed);
        }
        const std::scoped_lock lock(mutex);
        // Removing and closing under one lock matters: the system may reuse a closed descriptor's
        // number, and the destructor could then shut down some other socket.
        if (open.erase(game) > 0)
            close(game);
    }
};

CuttingProxy::CuttingProxy(std::function<int()> serverPort) : m_State(std::make_unique<State>()) {
    State& state = *m_State;
    state.serverPort = std::move(serverPort);
    state.listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The port was left at 0, so bind takes any free one and getsockname writes its number back
    // into `address`.
    if (bind(state.listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(state.listener, SOMAXCONN) != 0 ||
        getsockname(state.listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("the proxy can't listen");
    state.port = ntohs(address.sin_port);
    state.acceptor = std::thread([&state] {
        for (int game = -1; (game = accept(state.listener, nullptr, nullptr)) >= 0;) {
            const std::scoped_lock lock(state.mutex);
            state.open.insert(game);
            state.threads.emplace_back([&state, game] { state.Serve(game); });
        }
    });
}

CuttingProxy::~CuttingProxy() {
    State& state = *m_State;
    // Shutting the listener down wakes the blocked accept with an error, which ends the acceptor;
    // after the join nothing can be added to `threads` any more.
    shutdown(state.listener, SHUT_RDWR);
    state.acceptor.join();
    close(state.listener);
    {
        const std::scoped_lock lock(state.mutex);
        // This wakes the threads that are blocked in recv on the game's side. They are joined only
        // after the lock is released, as Serve takes the same lock to finish.
        for (const int game : state.open)
            shutdown(game, SHUT_RDWR);
    }
    for (std::thread& thread : state.threads)
        thread.join();
}

std::string CuttingProxy::Address() const {
    return "http://127.0.0.1:" + std::to_string(m_State->port);
}

void CuttingProxy::Watch(std::string text, Watcher watcher) {
    const std::scoped_lock lock(m_State->mutex);
    m_State->watched = std::move(text);
    m_State->watcher = std::move(watcher);
    m_State->outwaited.clear();
    m_State->hasCome = false;
}

void CuttingProxy::Outwait(std::vector<std::string> texts) {
    const std::scoped_lock lock(m_State->mutex);
    m_State->watcher = {};
    m_State->outwaited = std::move(texts);
    m_State->hasCome = false;
    m_State->hasBeenOutwaited = false;
}

bool CuttingProxy::HasBeenOutwaited() const {
    const std::scoped_lock lock(m_State->mutex);
    return m_State->hasBeenOutwaited;
}

bool CuttingProxy::HasCome() const {
    const std::scoped_lock lock(m_State->mutex);
    return m_State->hasCome;
}

} // namespace ff
