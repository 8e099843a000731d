/*
 * Serves HTTP on one thread that runs an io_context, where Accept and each connection's Serve are
 * coroutines that take turns. Serve reads a request, records it, asks the handler for a Reply and
 * acts on it, then goes back for the next request on the same connection. A delay suspends just
 * its own session, but a handler that blocks holds up all of them. The test's thread reads the
 * records under a mutex.
 */
#include "support/LoopbackServer.h"

#include <boost/asio.hpp>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <thread>

namespace ff {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

LoopbackServer::Request ParseHead(const std::string& head) {
    LoopbackServer::Request request;
    std::size_t lineEnd = head.find("\r\n");
    const std::string first = head.substr(0, lineEnd);
    const std::size_t space = first.find(' ');
    request.method = first.substr(0, space);
    // For "GET /health HTTP/1.1" the spaces are at 3 and 11, so the path is the 7 characters from
    // 4.
    request.path = first.substr(space + 1, first.find(' ', space + 1) - space - 1);
    // At the blank line that ends the head, lineEnd equals start, which stops the loop.
    for (std::size_t start = lineEnd + 2; (lineEnd = head.find("\r\n", start)) != std::string::npos && lineEnd > start;
         start = lineEnd + 2) {
        const std::string line = head.substr(start, lineEnd - start);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos)
            request.headers[Lower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
    }
    return request;
}

std::string StatusLine(int status) {
    return "HTTP/1.1 " + std::to_string(status) + (status < 400 ? " OK" : " Not OK") + "\r\n";
}

} // namespace

struct LoopbackServer::State {
    explicit State(Handler handler) : handler(std::move(handler)) {}

    asio::awaitable<void> Serve(tcp::socket socket) {
        std::string data;
        for (;;) {
            // This may read past the head; `data` keeps what came after it, for the body or the
            // next request.
            const std::size_t headEnd =
                co_await asio::async_read_until(socket, asio::dynamic_buffer(data), "\r\n\r\n", asio::use_awaitable);
            Request request = ParseHead(data.substr(0, headEnd));
            data.erase(0, headEnd);
            const auto length = request.headers.contains("content-length")
                                    ? std::stoul(request.headers["content-length"])
                                    : std::size_t{0};
            // Reads just what is missing: of a body of 100 bytes with 30 already here, exactly 70.
            if (data.size() < length)
                co_await asio::async_read(socket, asio::dynamic_buffer(data),
                                          asio::transfer_exactly(length - data.size()), asio::use_awaitable);
            request.body = data.substr(0, length);
            data.erase(0, length);

            {
                std::lock_guard lock(mutex);
                seen.push_back(request);
                // A request counts as being answered through its delay, so two that overlap raise
                // `most` to 2.
                most = std::max(most, ++answering);
            }
            // Called without the lock, so a handler may ask for Requests() itself.
            Reply reply = handler(request);
            // Silence is an hour's wait on an open connection, which the destructor's stop() cuts
            // short.
            if (reply.how == Reply::EHow::Silent)
                reply.delay = std::chrono::hours(1);
            if (reply.delay.count() > 0) {
                asio::steady_timer timer(socket.get_executor(), reply.delay);
                co_await timer.async_wait(asio::use_awaitable);
            }
            {
                std::lock_guard lock(mutex);
                --answering;
            }
            // Ending the coroutine destroys the socket, which closes the connection. Any delay has
            // run out by then, so a hang-up can come late too.
            if (reply.how == Reply::EHow::HangUp)
                co_return;
            std::string answer =
                StatusLine(reply.status) + "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
            for (const auto& [name, value] : reply.headers)
                answer += name + ": " + value + "\r\n";
            answer += "\r\n" + reply.body;
            co_await asio::async_write(socket, asio::buffer(answer), asio::use_awaitable);
        }
    }

    asio::awaitable<void> Accept() {
        for (;;) {
            tcp::socket socket = co_await acceptor.async_accept(asio::use_awaitable);
            {
                std::lock_guard lock(mutex);
                ++connections;
            }
            // A session ends with an error when its client hangs up, or as the server stops.
            asio::co_spawn(context, Serve(std::move(socket)), [](const std::exception_ptr&) {});
        }
    }

    Handler handler;
    // Declared before the acceptor, which is built on it and has to be destroyed first.
    asio::io_context context;
    tcp::acceptor acceptor{context, tcp::endpoint(asio::ip::address_v4::loopback(), 0)};
    std::thread thread;
    mutable std::mutex mutex;
    std::vector<Request> seen;
    int connections = 0;
    int answering = 0;
    int most = 0;
};

LoopbackServer::LoopbackServer(Handler handler) : m_State(std::make_unique<State>(std::move(handler))) {
    // Spawned before run() starts, since run() returns at once when the context has no work.
    asio::co_spawn(m_State->context, m_State->Accept(), asio::detached);
    m_State->thread = std::thread([state = m_State.get()] { state->context.run(); });
}

LoopbackServer::~LoopbackServer() {
    // Makes run() return without waiting for open sessions; the join then ensures that nothing
    // uses the State when it is destroyed.
    m_State->context.stop();
    m_State->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_State->acceptor.local_endpoint().port()) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    std::lock_guard lock(m_State->mutex);
    return m_State->seen;
}

int LoopbackServer::Connections() const {
    std::lock_guard lock(m_State->mutex);
    return m_State->connections;
}

int LoopbackServer::MostAtOnce() const {
    std::lock_guard lock(m_State->mutex);
    return m_State->most;
}

int LoopbackServer::ClosedPort() {
    asio::io_context context;
    tcp::acceptor probe(context, tcp::endpoint(asio::ip::address_v4::loopback(), 0));
    // The acceptor closes as this returns, which leaves the port unused.
    return probe.local_endpoint().port();
}

} // namespace ff
