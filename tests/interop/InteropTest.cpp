/*
 * Tests this project's WebSocket client and server against reference ones that run under Node, in
 * plain and in TLS connections. Each test starts the other side as a child process: a server tells
 * its port on its first line of output, and a client gives its verdict by its exit code.
 * Certificates are made anew by openssl in a temporary folder, so the tests need node, openssl and
 * the installed npm modules.
 */
#include <gmock/gmock.h>

#include "driver/LogCapture.h"
#include "driver/ServerProcess.h"
#include "platform/TestClient.h"

namespace platform {
namespace {

using Json = TestClient::Json;

// Taken from the path at compile time, so the scripts are found beside this source and not in the
// build folder.
const std::filesystem::path kScripts = std::filesystem::path(__FILE__).parent_path();

class InteropTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(exists(kScripts / "node_modules")) << "Run npm install in " << kScripts;
  }

  /// A self-signed certificate. Its key is in the same place, with ".key" appended.
  std::string Certificate(const std::string& subject) {
    const std::string file = folder / subject;
    driver::ChildProcess openssl(
        {"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-subj",
         "/CN=test", "-addext", "subjectAltName=" + subject, "-out", file, "-keyout", file + ".key"},
        folder / "log");
    // Waits for openssl to finish, since both files must be complete before a server reads them.
    EXPECT_EQ(openssl.Wait(), 0);
    return file;
  }

  /// Gives the URL.
  std::string ServeSecurely(const std::string& certificate) {
    // Replaces the server of an earlier call, if there is one.
    reference.emplace(
        std::vector<std::string>{"node", kScripts / "server.js", certificate, certificate + ".key"});
    return "wss://127.0.0.1:" + reference->ReadLine();
  }

  // Declared before the server, so that the folder is removed only after the server is gone.
  driver::TemporaryFolder folder;
  std::optional<driver::ChildProcess> reference;
};

TEST_F(InteropTest, OurClientTalksToTheReferenceServer) {
  reference.emplace(std::vector<std::string>{"node", kScripts / "server.js"});
  TestClient client("ws://localhost:" + reference->ReadLine(), "the-key");
  const Json session = client.Await("Welcome");
  EXPECT_EQ(client.Ask("Who", Json::object(), "You")["authorization"], "Bearer the-key");
  // 70,000 characters are more than a 16-bit length can tell, so the frame needs the long form of
  // the length. The quotes, the line break and the 木 test escaping and UTF-8.
  const Json payload = {{"z", "\"木\"\n"}, {"a", std::string(70'000, 'x')}};
  EXPECT_EQ(client.Ask("Echo", payload, "Echoed"), payload);
  client.Await("pong");
  EXPECT_EQ(client.Ask("Babble", Json::object(), "Done"), Json::object());
  // After being dismissed the client is welcomed again, and the new welcome must differ from the
  // first.
  EXPECT_NE(client.Ask("Dismiss", Json::object(), "Welcome"), session);
}

TEST_F(InteropTest, TheReferenceClientTalksToOurServer) {
  const driver::ServerProcess server({"--idle-timeout", "6"});
  EXPECT_EQ(driver::ChildProcess({"node", kScripts / "client.js", server.Url()}).Wait(), 0) << server.Log();
}

TEST_F(InteropTest, ATrustedCertificateForTheHostIsAccepted) {
  const std::string certificate = Certificate("IP:127.0.0.1");
  TestClient client(ServeSecurely(certificate), "key", certificate);
  EXPECT_EQ(client.Ask("Echo", {{"a", "b"}}, "Echoed")["a"], "b");
}

TEST_F(InteropTest, AnUntrustedCertificateAndOneForAnotherHostAreRefused) {
  const std::string foreign = Certificate("DNS:elsewhere.invalid");
  // Each case fails for one reason only: the first certificate names the right host but isn't the
  // client's to trust, the second is trusted but names another host.
  const std::pair<std::string, std::string> cases[] = {{Certificate("IP:127.0.0.1"), ""}, {foreign, foreign}};
  for (const auto& [served, trusted] : cases) {
    // Made before the client, so that it catches what is logged from the first attempt on.
    const driver::LogCapture log;
    const TestClient client(ServeSecurely(served), "key", trusted);
    EXPECT_TRUE(Eventually([&] { return log.Contains("certificate verify failed"); })) << served;
    EXPECT_FALSE(client.Connected());
  }
}

}  // namespace
}  // namespace platform
