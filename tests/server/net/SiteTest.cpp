/*
 * Runs a real server over a temporary site folder and checks what comes back on the wire: content
 * types, compression, prebuilt Brotli copies, answers to a browser that already holds a file, and
 * paths that try to leave the folder. The fixture writes the files first and then starts the
 * server, and Get() opens a new connection for each request, so that no state of a connection
 * carries over. Expected bodies are read back from the folder, after unpacking where the answer is
 * gzip.
 */
#include "ServerTestKit.h"

#include "platform/Log.h"
#include "playtest/TempFolder.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <random>

#include <zlib.h>

namespace ff::server {
namespace {

namespace fs = std::filesystem;

// Unpacks a whole answer in one call. Bytes that are no complete gzip stream give "not gzip",
// which equals no file of the tests, so the comparison in the caller fails with a readable text.
std::string Gunzip(const std::string& bytes) {
    z_stream stream{};
    // 15 is zlib's largest window, and the added 16 makes it accept a gzip header only, so a bare
    // zlib stream counts as a failure too.
    inflateInit2(&stream, 15 + 16);
    std::string out(1024 * 1024, '\0'); // more than any file of the test
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // Z_FINISH in a single call reaches Z_STREAM_END only if the output buffer holds everything,
    // hence the size of `out`. total_out then cuts it to the real length, and must be read before
    // the stream is ended.
    const int status = inflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return status == Z_STREAM_END ? out : "not gzip";
}

class SiteTest : public testing::Test {
protected:
    SiteTest() {
        fs::create_directories(Site() / "sub");
        Write("index.html", Repeat("<p>shop</p>", 100));
        // The fixed seed gives the same bytes in each run. 5000 bytes of noise hardly compress and
        // 50000 zeros nearly vanish, so game.data shrinks to less than half and yet stays well
        // above the 1024 bytes that the log test allows for a header.
        std::mt19937 noise(7);
        std::string data(5000, '\0');
        for (char& c : data)
            c = static_cast<char>(noise());
        Write("game.data", data + std::string(50000, '\0'));
        // Nearly all zeros, as is click.opus, so both would compress very well. That they are sent
        // as they are shows that the kind of file decides, not its content.
        Write("icon.png", "\x89PNG" + std::string(3000, '\0'));
        Write("sub/page.js", Repeat("let coins = 1;\n", 50));
        Write("click.opus", "OggS" + std::string(3000, '\0'));
        Write("Quicksand-Bold.ttf", Repeat("glyf", 500));
        std::ofstream(m_Folder.Path() / "secret.txt") << "THE-SECRET";
        // Two links lead out of the site, one by way of a folder and one straight to a file, and
        // must not be followed. alias.html is a link as well, but ends inside the site and is
        // served.
        fs::create_directory_symlink(m_Folder.Path(), Site() / "out");
        fs::create_symlink(m_Folder.Path() / "secret.txt", Site() / "secret-link.txt");
        fs::create_symlink(Site() / "index.html", Site() / "alias.html");

        ServerOptions options = TestOptions();
        options.siteFolder = Site();
        // Started last, when the files are in place. The optional delays the construction until
        // the options know the folder.
        m_Server.emplace(options, m_Handler);
    }

    static std::string Repeat(std::string_view text, int times) {
        std::string out;
        for (int i = 0; i < times; ++i)
            out += text;
        return out;
    }
    fs::path Site() const { return m_Folder.Path() / "site"; }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Site() / name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(Site() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::optional<Reply> Get(std::string_view target, std::string_view headers = "", std::string_view method = "GET") {
        RawClient client("127.0.0.1", (*m_Server)->Port());
        return client.Call(GetRequest(target, headers, method));
    }

    TempFolder m_Folder;
    FakeHandler m_Handler;
    // Declared after the handler and the folder, so it is destroyed before them: its destructor
    // stops the server and joins the thread while both still exist.
    std::optional<RunningServer> m_Server;
};

TEST_F(SiteTest, SendsEachFileWholeAndCompressesWhereItPays) {
    struct Case {
        const char* target;
        const char* file;
        const char* type;
        bool compressed;
    };
    const Case cases[] = {
        {"/", "index.html", "text/html; charset=utf-8", true},
        {"/index.html?v=3", "index.html", "text/html; charset=utf-8", true},
        {"/game.data", "game.data", "application/octet-stream", true},
        {"/sub/page.js", "sub/page.js", "text/javascript; charset=utf-8", true},
        {"/icon.png", "icon.png", "image/png", false},
        {"/click.opus", "click.opus", "audio/ogg", false},
        {"/Quicksand-Bold.ttf", "Quicksand-Bold.ttf", "font/ttf", true},
        {"/alias.html", "index.html", "text/html; charset=utf-8", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.target);
        const auto reply = Get(test.target, "Accept-Encoding: gzip, deflate, br\r\n");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
        EXPECT_EQ(reply->Header("Content-Type"), test.type);
        EXPECT_EQ(reply->Header("Cache-Control"), "no-cache");
        EXPECT_FALSE(reply->Header("Last-Modified").empty());
        EXPECT_EQ(reply->Header("Content-Encoding") == "gzip", test.compressed);
        // Vary tells caches that the answer depends on the request's Accept-Encoding. It is
        // expected on the compressed answers and on no others.
        EXPECT_EQ(reply->Header("Vary") == "Accept-Encoding", test.compressed);
        const std::string whole = Read(test.file);
        EXPECT_EQ(test.compressed ? Gunzip(reply->body) : reply->body, whole);
        if (test.compressed) {
            EXPECT_LT(reply->body.size(), whole.size() / 2);
        }

        // HEAD must announce the length that GET sends, which is the compressed one here. The
        // shorter Accept-Encoding changes nothing, as no file has a Brotli copy in this test.
        const auto head = Get(test.target, "Accept-Encoding: gzip\r\n", "HEAD");
        ASSERT_TRUE(head);
        EXPECT_EQ(head->status, 200);
        EXPECT_EQ(head->Header("Content-Length"), std::to_string(reply->body.size()));
        EXPECT_TRUE(head->body.empty());
    }
    // No header, a header without gzip, and gzip ruled out by q=0. The last one does take br, but
    // there is no game.data.br to send.
    for (const char* refusing : {"", "Accept-Encoding: identity\r\n", "Accept-Encoding: br, gzip;q=0\r\n"}) {
        SCOPED_TRACE(refusing);
        const auto reply = Get("/game.data", refusing);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Header("Content-Encoding"), "");
        EXPECT_EQ(reply->body, Read("game.data"));
    }
}

TEST_F(SiteTest, SendsTheBuildsBrotliCopyWhereItIsTakenAndOnlyOneAsNewAsItsFileInTheFolder) {
    // The copies hold plain text rather than Brotli data, so a matching body proves that the
    // server passes the file on untouched.
    Write("index.html.br", "the page, as the build compressed it");
    Write("game.data.br", "the data, as an earlier build compressed it");
    // A minute older than its file, so the copy counts as stale: a client that takes only br gets
    // the plain file, and one that takes gzip as well gets that.
    fs::last_write_time(Site() / "game.data.br", fs::last_write_time(Site() / "game.data") - std::chrono::minutes(1));
    // A copy that is a link out of the site is passed over, and the script itself is sent
    // uncompressed.
    fs::create_symlink(m_Folder.Path() / "secret.txt", Site() / "sub/page.js.br");
    struct Case {
        const char* target;
        const char* accepts;
        const char* coding;
        const char* file;
    };
    const Case cases[] = {
        {"/", "gzip, deflate, br", "br", "index.html.br"},
        {"/index.html", "br", "br", "index.html.br"},
        {"/index.html", "br;q=0, gzip", "gzip", "index.html"},
        {"/index.html", "identity", "", "index.html"},
        {"/game.data", "br", "", "game.data"},
        {"/game.data", "gzip, br", "gzip", "game.data"},
        {"/sub/page.js", "br", "", "sub/page.js"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.target) + " " + test.accepts);
        const std::string headers = std::string("Accept-Encoding: ") + test.accepts + "\r\n";
        const auto reply = Get(test.target, headers);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
        EXPECT_EQ(reply->Header("Content-Encoding"), test.coding);
        EXPECT_EQ(std::string_view(test.coding) == "gzip" ? Gunzip(reply->body) : reply->body, Read(test.file));
        const auto head = Get(test.target, headers, "HEAD");
        ASSERT_TRUE(head);
        EXPECT_EQ(head->Header("Content-Length"), std::to_string(reply->body.size()));
    }
}

TEST_F(SiteTest, ACopyTheBrowserHoldsIsNotSentAgainUntilTheFileChanges) {
    // Each answer is logged with the bytes that went out, which the page's benchmark adds up.
    std::mutex logMutex;
    std::condition_variable logged;
    std::vector<std::string> log;
    // The sink is called from the server's threads while the test reads the log in its own, so
    // both go through logMutex.
    Log::SetSink([&](ELogLevel, std::string_view line) {
        const std::lock_guard lock(logMutex);
        log.emplace_back(line);
        logged.notify_all();
    });
    // Declared after the log, its mutex and its condition, so the sink that refers to them is
    // taken away before they are destroyed, even when an ASSERT leaves the test early.
    const struct Unhooked {
        ~Unhooked() { Log::SetSink({}); }
    } unhooked;
    const auto first = Get("/game.data", "Accept-Encoding: gzip\r\n");
    ASSERT_TRUE(first);
    const std::string since = "Accept-Encoding: gzip\r\nIf-Modified-Since: " + first->Header("Last-Modified") + "\r\n";
    const auto held = Get("/game.data", since);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->status, 304);
    EXPECT_TRUE(held->body.empty());
    // The server logs an answer once it has gone, which may be after the client has read it.
    const auto sent = [&](std::string_view status) -> std::size_t {
        const std::string wanted = " GET /game.data " + std::string(status) + " ";
        std::size_t bytes = 0;
        std::unique_lock lock(logMutex);
        logged.wait_for(lock, std::chrono::seconds(5), [&] {
            for (const std::string& line : log)
                if (const auto at = line.find(wanted); at != std::string::npos) {
                    // The number right after the status is the count of bytes sent; stoul stops at
                    // the first character that is no digit. If no such line comes within five
                    // seconds, the result stays 0 and the checks for a greater number fail.
                    bytes = std::stoul(line.substr(at + wanted.size()));
                    return true;
                }
            return false;
        });
        return bytes;
    };
    EXPECT_GT(sent("200"), first->body.size());
    EXPECT_LT(sent("200"), first->body.size() + 1024) << "the body and a header";
    EXPECT_GT(sent("304"), 0U);
    EXPECT_LT(sent("304"), 1024U) << "a header alone";

    Write("game.data", Repeat("rebuilt", 1000));
    // Last-Modified has whole seconds only, so a file rewritten within the same second would look
    // unchanged. Five seconds more make the new date differ for certain.
    const auto later = fs::last_write_time(Site() / "game.data") + std::chrono::seconds(5);
    fs::last_write_time(Site() / "game.data", later);
    const auto changed = Get("/game.data", since);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->status, 200);
    EXPECT_EQ(Gunzip(changed->body), Repeat("rebuilt", 1000));
}

TEST_F(SiteTest, NoPathLeavesTheSiteFolder) {
    struct Case {
        // A std::string because one target contains a NUL byte: 11 characters, the NUL and 4 more
        // make up the length of 16 given with it. A plain C string would end at the NUL.
        std::string target;
        int status;
    };
    const Case cases[] = {
        {"/../secret.txt", 400},     {"/sub/../../secret.txt", 400},
        {"/%2e%2e/secret.txt", 400}, {"/sub/%2E%2E/%2e%2e/secret.txt", 400},
        {"/..%2fsecret.txt", 400},   {"/sub\\..\\..\\secret.txt", 400},
        {"/index.html%00.png", 400}, {std::string("/index.html\0.png", 16), 400},
        {"/out/secret.txt", 404},    {"/secret-link.txt", 404},
        {"/missing.html", 404},      {"/sub", 404}, // a folder without an index
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.target);
        // The client sends the target exactly as written; a browser would resolve the dots before
        // sending. Paths that climb or hold a NUL get 400, while links that lead outside get the
        // same 404 as a missing file.
        const auto reply = Get(test.target);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, test.status);
        EXPECT_THAT(reply->body, testing::Not(testing::HasSubstr("THE-SECRET")));
    }
    const auto posted = Get("/index.html", "Content-Length: 0\r\n", "POST");
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->status, 405);
    EXPECT_TRUE(m_Handler.Calls().empty());
}

/// A server of the site alone, as `foil-server --store none` runs: it keeps no shops.
class SiteOnlyHandler final : public FakeHandler {
public:
    bool IsBackend() override { return false; }
};

TEST_F(SiteTest, AServerOfTheSiteAloneSaysItIsNoBackendAndTakesNoCalls) {
    SiteOnlyHandler handler;
    ServerOptions options = TestOptions();
    options.siteFolder = Site();
    RunningServer server(options, handler);
    RawClient client("127.0.0.1", server->Port());

    const auto health = client.Call(GetRequest("/health"));
    ASSERT_TRUE(health);
    // 204 is what sets this server apart: with a handler that is a backend, the same path answers
    // 200.
    EXPECT_EQ(health->status, 204);
    EXPECT_TRUE(health->body.empty());
    const auto call = client.Call(PostRequest("Login", "{}"));
    ASSERT_TRUE(call);
    // FakeHandler would answer 200, so the 404 comes from the server itself, before the handler is
    // asked. The connection stays open, and the page is fetched through it next.
    EXPECT_EQ(call->status, 404);
    EXPECT_TRUE(handler.Calls().empty());
    const auto page = client.Call(GetRequest("/"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(page->body, Read("index.html"));
}

} // namespace
} // namespace ff::server
