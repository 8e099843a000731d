// Who sent a call: the peer itself, or, when the peer is a proxy that the server trusts, the client that the proxy
// names in the headers it adds.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/asio/ip/address.hpp>

namespace ff::server {

/// Addresses and CIDR ranges, IPv4 and IPv6. An IPv4 peer on a dual-stack socket matches its IPv4 entries.
class TrustedNetworks {
public:
    /// Each entry "192.0.2.7", "10.0.0.0/8", "2001:db8::1" or "fd00::/8". Throws ServerError naming a wrong one.
    explicit TrustedNetworks(const std::vector<std::string>& entries);

    bool Contains(const boost::asio::ip::address& address) const;
    bool IsEmpty() const { return m_Networks.empty(); }

private:
    struct Network {
        std::array<unsigned char, 16> bytes{}; ///< IPv4 as IPv4-mapped IPv6.
        int prefix = 0;                        ///< Of the 128 bits.
    };
    std::vector<Network> m_Networks;
};

/// The client that a proxy names: the last hop of the last X-Forwarded-For line, or when there is none, the `for=` of
/// the last element of Forwarded. Empty when that hop is no address ("unknown", a hidden name, garbage).
/// `forwardedFor` and `forwarded` are each header's lines in the order they came.
std::optional<boost::asio::ip::address> ForwardedClient(const std::vector<std::string_view>& forwardedFor,
                                                        const std::vector<std::string_view>& forwarded);

} // namespace ff::server
