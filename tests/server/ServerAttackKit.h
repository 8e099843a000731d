// What a client that isn't the game may send a running foil-server, over loopback: raw connections, raw requests,
// and a server with two players whose state an attack must leave as it was.
#pragma once

#include "platform/backend/Operations.h"
#include "server/contract/Codec.h"
#include "server/rules/BackendRules.h"

#include "platform/backend/Grants.h"
#include "playtest/TempFolder.h"
#include "support/PostgresSchema.h"
#include "support/ServerProcess.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

namespace ff::server::attack {

using namespace std::chrono_literals;

inline const UtcTime kStart = ParseUtcTime("2027-03-02T09:00:00Z").value();
/// The server drops a request that is still unfinished after this.
inline constexpr auto kRequestTimeout = 1s;
/// Longer than any answer takes, or a half request is kept.
inline constexpr auto kReadLimit = 5s;

/// What came back on one connection: an answer, and whether the server hung up.
struct RawAnswer {
    std::string text;
    bool isClosed = false;

    int Status() const {
        int status = 0;
        return std::sscanf(text.c_str(), "HTTP/1.1 %d", &status) == 1 ? status : 0;
    }
    std::string Body() const {
        const std::size_t end = text.find("\r\n\r\n");
        return end == std::string::npos ? "" : text.substr(end + 4);
    }
    /// A header's value, by its name in any case; empty if absent.
    std::string Header(std::string_view name) const {
        const std::string head = text.substr(0, text.find("\r\n\r\n"));
        for (std::size_t line = head.find("\r\n"); line != std::string::npos; line = head.find("\r\n", line + 2)) {
            const std::size_t colon = head.find(':', line);
            const std::string field = head.substr(line + 2, colon - line - 2);
            if (colon != std::string::npos && strcasecmp(field.c_str(), std::string(name).c_str()) == 0) {
                const std::size_t end = head.find("\r\n", colon);
                std::string value = head.substr(colon + 1, end == std::string::npos ? end : end - colon - 1);
                return value.substr(value.find_first_not_of(' '));
            }
        }
        return "";
    }
};

/// A connection to 127.0.0.1 that sends whatever bytes it is given, from `from` when that is given (any 127.x.y.z is
/// this machine's).
class RawConnection {
public:
    explicit RawConnection(int port, const char* from = nullptr) : m_Socket(socket(AF_INET, SOCK_STREAM, 0)) {
        if (from) {
            sockaddr_in source{};
            source.sin_family = AF_INET;
            EXPECT_EQ(inet_pton(AF_INET, from, &source.sin_addr), 1) << from;
            EXPECT_EQ(bind(m_Socket, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0) << from;
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(m_Socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~RawConnection() { close(m_Socket); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    /// As much of it as the server takes: it may hang up before the end of what it refuses.
    void Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
    }

    /// Reads until one whole answer has come, the server hangs up, or `limit` passes.
    RawAnswer Receive(std::chrono::milliseconds limit = kReadLimit) {
        RawAnswer answer;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!IsComplete(answer.text)) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd waiting{m_Socket, POLLIN, 0};
            if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0)
                break;
            char buffer[4096];
            const ssize_t got = recv(m_Socket, buffer, sizeof buffer, 0);
            if (got <= 0) {
                answer.isClosed = true;
                break;
            }
            answer.text.append(buffer, static_cast<std::size_t>(got));
        }
        return answer;
    }

private:
    static bool IsComplete(const std::string& text) {
        const std::size_t end = text.find("\r\n\r\n");
        if (end == std::string::npos)
            return false;
        std::size_t length = 0;
        const std::size_t field = text.find("Content-Length: ");
        if (field != std::string::npos && field < end)
            length = std::stoul(text.substr(field + 16));
        return text.size() >= end + 4 + length;
    }

    int m_Socket;
};

struct Post {
    std::string operation;
    std::string body;
    std::string ticket;
    std::string clientVersion = contract::ClientHeaderValue();
    /// Added as they are.
    std::string extraHeaders;

    std::string Text() const {
        std::string text = fmt::format("POST {}{} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                                       "Content-Length: {}\r\n",
                                       contract::kPathPrefix, operation, body.size());
        if (!clientVersion.empty())
            text += fmt::format("{}: {}\r\n", contract::kClientHeader, clientVersion);
        if (!ticket.empty())
            text += "Authorization: Bearer " + ticket + "\r\n";
        return text + extraHeaders + "\r\n" + body;
    }
};

struct Player {
    std::string id;
    std::string ticket;
};

enum class EStore { Sqlite, Postgres };

/// A server with two players, Ann with gems and a save.
class ServerWithPlayers {
protected:
    ServerWithPlayers(EStore store, bool limitsRates)
        : m_Schema(store == EStore::Postgres ? std::make_optional<PostgresSchema>() : std::nullopt),
          m_Server({.store = m_Schema ? m_Schema->Location() : "sqlite:" + (m_Folder.Path() / "store").string(),
                    .folder = m_Folder.Path(),
                    .limitsRates = limitsRates,
                    .arguments = {"--request-timeout", std::to_string(kRequestTimeout.count())}},
                   kStart) {}

    RawAnswer Exchange(const Post& post) {
        RawConnection connection(m_Server.Port());
        connection.Send(post.Text());
        return connection.Receive();
    }

    template <class Op>
    RawAnswer Call(const typename Op::Params& params, const std::string& ticket) {
        return Exchange({std::string(Op::kName), contract::Write(params), ticket});
    }

    Player LogIn(const std::string& device) {
        const RawAnswer answer = Call<contract::Login>(
            {.identity = {EIdentityKind::AndroidDevice, device}, .createAccount = true, .launch = "attack"}, "");
        EXPECT_EQ(answer.Status(), 200) << answer.text;
        if (answer.Status() != 200)
            return {};
        const auto login = contract::Read<contract::TicketedLogin>(answer.Body());
        return {login.login.playerId, login.ticket};
    }

    /// The function's answer on 200, else the status.
    std::string Function(const Player& player, const std::string& name, const Parameters& parameters) {
        const RawAnswer answer = Call<contract::CallFunction>({name, parameters}, player.ticket);
        if (answer.Status() != 200)
            return fmt::format("status {} code {}", answer.Status(),
                               static_cast<int>(contract::ReadError({answer.Status(), answer.Body()}, name).code));
        return contract::Read<FunctionResult>(answer.Body()).value.value_or("none");
    }

    /// What the player reads of her own save and record.
    KeyValues Read(const Player& player, EUserData kind, const Strings& keys) {
        const RawAnswer answer = Call<contract::GetUserData>({kind, player.id, keys}, player.ticket);
        EXPECT_EQ(answer.Status(), 200) << answer.text;
        return answer.Status() == 200 ? contract::Read<UserDataResult>(answer.Body()).data : KeyValues{};
    }

    /// Everything of Ann's that an attack could reach.
    std::string State(const Player& player) {
        const RawAnswer account = Call<contract::GetAccountInfo>({player.id}, player.ticket);
        std::string state = account.Body();
        for (const auto& [key, value] : Read(player, EUserData::Writable, {"Save"}))
            state += " " + key + "=" + value;
        for (const auto& [key, value] : Read(player, EUserData::ReadOnly, {"GemAmount"}))
            state += " " + key + "=" + value;
        return state + " points=" + Function(player, "GetPlayerLeaderboardStat", {{"DestinyLevel", 0}});
    }

    void Prepare() {
        m_Ann = LogIn("phone");
        m_Bob = LogIn("tablet");
        ASSERT_EQ(m_Server.Admin({"send", m_Ann.id, "GemAmount", "100"}), 0);
        ASSERT_EQ(Call<contract::UpdateUserData>({{{"Save", "shop of ann"}}}, m_Ann.ticket).Status(), 200);
        ASSERT_EQ(Call<contract::SetDisplayName>({"Ann"}, m_Ann.ticket).Status(), 200);
        m_Before = State(m_Ann);
        ASSERT_THAT(m_Before, testing::HasSubstr("shop of ann"));
        ASSERT_THAT(m_Before, testing::HasSubstr("GemAmount=100"));
        ASSERT_THAT(m_Before, testing::Not(testing::HasSubstr("status"))) << "every part of it read";
    }

    TempFolder m_Folder;
    std::optional<PostgresSchema> m_Schema;
    ServerProcess m_Server;
    Player m_Ann, m_Bob;
    std::string m_Before;
    const BackendRules m_Rules = BackendRules::Load();
};

/// Both stores where a PostgreSQL server is at hand, else SQLite alone.
inline std::vector<EStore> StoresToTest() {
    if (PostgresSchema::Server())
        return {EStore::Sqlite, EStore::Postgres};
    return {EStore::Sqlite};
}

} // namespace ff::server::attack
