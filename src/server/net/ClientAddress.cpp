/*
 * Tests whether an address lies in a configured set of networks, and reads a client's address out
 * of proxy headers. Both address families are compared as 16 bytes, so one loop serves them. The
 * constructor checks and converts the entries once, and Contains only reads them. ForwardedClient
 * narrows the header lines to one item and passes it down to Hop, where text that doesn't parse
 * becomes an empty optional, not an exception.
 */
#include "server/net/ClientAddress.h"

#include "server/net/HttpServer.h"

#include <charconv>

#include <boost/beast/core/string.hpp>

namespace ff::server {

namespace asio = boost::asio;

namespace {

std::array<unsigned char, 16> MappedBytes(const asio::ip::address& address) {
    if (address.is_v4())
        return asio::ip::make_address_v6(asio::ip::v4_mapped, address.to_v4()).to_bytes();
    return address.to_v6().to_bytes();
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<asio::ip::address> Address(std::string_view text) {
    boost::system::error_code error;
    auto address = asio::ip::make_address(std::string(text), error);
    if (error)
        return std::nullopt;
    return address;
}

/// One hop as proxies write it: "192.0.2.7", "192.0.2.7:4711", "2001:db8::1" or "[2001:db8::1]:4711".
std::optional<asio::ip::address> Hop(std::string_view hop) {
    hop = Trimmed(hop);
    // Forwarded quotes a value with colons or brackets, so the quotes must go before the bracket
    // is looked for.
    if (hop.size() >= 2 && hop.front() == '"' && hop.back() == '"')
        hop = hop.substr(1, hop.size() - 2);
    if (hop.starts_with('[')) {
        const std::size_t end = hop.find(']');
        if (end == std::string_view::npos)
            return std::nullopt;
        return Address(hop.substr(1, end - 1));
    }
    // An IPv4 address with a port has one colon; an IPv6 address without brackets has more.
    if (const std::size_t colon = hop.find(':');
        colon != std::string_view::npos && hop.find(':', colon + 1) == std::string_view::npos)
        hop = hop.substr(0, colon);
    return Address(hop);
}

std::string_view LastItem(std::string_view list) {
    const std::size_t comma = list.rfind(',');
    return comma == std::string_view::npos ? list : list.substr(comma + 1);
}

/// The `for=` of one element of Forwarded: pairs split by semicolons.
std::optional<asio::ip::address> ForOf(std::string_view element) {
    while (!element.empty()) {
        const std::size_t end = element.find(';');
        const std::string_view pair = Trimmed(element.substr(0, end));
        if (const std::size_t equals = pair.find('=');
            equals != std::string_view::npos && boost::beast::iequals(Trimmed(pair.substr(0, equals)), "for"))
            return Hop(pair.substr(equals + 1));
        if (end == std::string_view::npos)
            break;
        element.remove_prefix(end + 1);
    }
    return std::nullopt;
}

} // namespace

TrustedNetworks::TrustedNetworks(const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
        const std::size_t slash = entry.find('/');
        const auto address = Address(entry.substr(0, slash));
        // An entry that didn't parse gets 128 here, which is never used: the check below throws
        // first.
        const int width = address && address->is_v4() ? 32 : 128;
        int prefix = width;
        if (slash != std::string::npos) {
            const std::string_view digits = std::string_view(entry).substr(slash + 1);
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), prefix);
            // The number must take up all the text after the slash, so "/8x" and a bare "/" are
            // refused.
            if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
                prefix = -1;
        }
        if (!address || prefix < 0 || prefix > width)
            throw ServerError("Not an address or a range of addresses to trust: " + entry);
        m_Networks.push_back({MappedBytes(*address), prefix + (128 - width)});
    }
}

bool TrustedNetworks::Contains(const asio::ip::address& address) const {
    const auto bytes = MappedBytes(address);
    for (const Network& network : m_Networks) {
        bool same = true;
        // Whole bytes first, then the rest: a kept prefix of 108 compares 13 bytes, then 4 bits
        // under the mask 0xF0. Bits of the entry past its prefix are ignored, and a prefix of 0
        // matches every address.
        for (int bit = 0; bit < network.prefix && same; bit += 8) {
            const int bits = std::min(8, network.prefix - bit);
            const auto mask = static_cast<unsigned char>(0xFF << (8 - bits));
            const auto at = static_cast<std::size_t>(bit / 8);
            same = ((bytes[at] ^ network.bytes[at]) & mask) == 0;
        }
        if (same)
            return true;
    }
    return false;
}

std::optional<asio::ip::address> ForwardedClient(const std::vector<std::string_view>& forwardedFor,
                                                 const std::vector<std::string_view>& forwarded) {
    // A proxy appends the address it saw, so earlier items are only what the sender claimed. Once
    // this header is there, Forwarded isn't consulted, even if the hop doesn't parse.
    if (!forwardedFor.empty())
        return Hop(LastItem(forwardedFor.back()));
    if (!forwarded.empty())
        return ForOf(LastItem(forwarded.back()));
    return std::nullopt;
}

} // namespace ff::server
