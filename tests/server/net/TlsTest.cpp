/*
 * Checks the server's TLS side with certificates made on the spot: that calls and health checks
 * work through it, that plain HTTP gets no answer on the same port, and that a certificate without
 * its own key stops the server from being built. MakeCertificate writes the PEM files, which must
 * exist before the server's constructor is given their paths.
 */
#include "ServerTestKit.h"

#include "playtest/TempFolder.h"

#include <cstdio>
#include <memory>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace ff::server {
namespace {

/// A certificate for "localhost" that signs itself, and its key, made for this test alone.
void MakeCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    ASSERT_TRUE(key && certificate);
    // The field counts from zero, so 2 means X.509 version 3.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // This points into the certificate, which keeps ownership: adding an entry changes the subject
    // in place, and nothing is to be freed.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    // Signing comes last because the signature covers all the fields set above. It returns the
    // signature's length, hence the check for more than 0 instead of for 1.
    ASSERT_GT(X509_sign(certificate.get(), key.get(), EVP_sha256()), 0);

    // The files are closed when the function returns, which also flushes them, so a server created
    // afterwards reads them whole.
    const std::unique_ptr<FILE, decltype(&fclose)> certificateOut(fopen(certificateFile.c_str(), "w"), fclose);
    const std::unique_ptr<FILE, decltype(&fclose)> keyOut(fopen(keyFile.c_str(), "w"), fclose);
    ASSERT_TRUE(certificateOut && keyOut);
    ASSERT_EQ(PEM_write_X509(certificateOut.get(), certificate.get()), 1);
    ASSERT_EQ(PEM_write_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr), 1);
}

TEST(TlsServer, ServesCallsAndHealthOverTlsWithTheGivenCertificate) {
    TempFolder folder;
    const auto certificateFile = folder.Path() / "server.pem";
    const auto keyFile = folder.Path() / "server.key";
    MakeCertificate(certificateFile, keyFile);

    FakeHandler handler;
    ServerOptions options = TestOptions();
    options.certificateFile = certificateFile;
    options.keyFile = keyFile;
    RunningServer server(options, handler);

    // The client trusts only the test's certificate, so a handshake proves the server presents it.
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> trusting(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    ASSERT_EQ(SSL_CTX_load_verify_locations(trusting.get(), certificateFile.c_str(), nullptr), 1);
    // Without this a client completes the handshake with any certificate. The host name isn't
    // compared, so "localhost" serves for a connection to 127.0.0.1.
    SSL_CTX_set_verify(trusting.get(), SSL_VERIFY_PEER, nullptr);
    RawClient client("127.0.0.1", server->Port(), trusting.get());
    ASSERT_TRUE(client.IsConnected());
    const auto reply = client.Call(PostRequest("GetTime", R"({"zone":"UTC"})", "Authorization: Bearer t-1\r\n"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, handler.answer.body);
    EXPECT_EQ(StatusOf(client.Call(GetRequest("/health"))), 200);
    // Two requests were answered but one call arrived: the health check isn't passed to Serve.
    ASSERT_EQ(handler.Calls().size(), 1U);
    EXPECT_EQ(handler.Calls()[0].ticket, "t-1");
    EXPECT_EQ(handler.Calls()[0].body, R"({"zone":"UTC"})");

    // Plain HTTP on the same port reaches nothing.
    RawClient plain("127.0.0.1", server->Port());
    EXPECT_FALSE(plain.Call(GetRequest("/health")));
    EXPECT_EQ(handler.Calls().size(), 1U);
}

TEST(TlsServer, RefusesAKeyThatIsNotTheCertificates) {
    TempFolder folder;
    MakeCertificate(folder.Path() / "one.pem", folder.Path() / "one.key");
    MakeCertificate(folder.Path() / "two.pem", folder.Path() / "two.key");
    FakeHandler handler;
    ServerOptions options = TestOptions();
    // Only constructs the server and never runs it, so the refusal must come from the constructor.
    // The options are captured by reference, and each call sees their latest values.
    const auto open = [&] { const HttpServer server(options, handler); };
    options.certificateFile = folder.Path() / "one.pem";
    options.keyFile = folder.Path() / "two.key";
    EXPECT_THROW(open(), ServerError);
    options.keyFile.clear();
    EXPECT_THROW(open(), ServerError);
}

} // namespace
} // namespace ff::server
