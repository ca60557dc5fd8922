/*
 * Reads the command line into the game's options, then prepares the data folder, its lock and its
 * log before it opens the window and runs the frames. A bad address, a bad window size or a folder
 * already in use is thrown as an exception, which `main` prints to stderr and turns into exit code
 * 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "engine/FrameLoop.h"
#include "engine/Window.h"
#include "engine/audio/SdlSpeakers.h"
#include "engine/render/Picture.h"
#include "platform/Assets.h"
#include "platform/FileLock.h"
#include "platform/Files.h"
#include "platform/net/ServerAddress.h"
#include "scenes/Application.h"

namespace commonwood {
namespace {

constexpr const char* kLocalServer = "ws://127.0.0.1:4567";
constexpr glm::ivec2 kLargestWindow{8192, 8192};
constexpr glm::ivec2 kIconPixels{128, 128};

std::optional<glm::ivec2> ParseWindowSize(const std::string& text) {
  glm::ivec2 size(0);
  char by = 0;
  std::istringstream stream(text);
  // Reading the height reaches the end of the stream only if its digits end the text, so
  // "1280x720p" is refused.
  const bool read = stream >> size.x >> by >> size.y && by == 'x' && stream.eof();
  // Clamping changes any size out of range: 9000x720 becomes 8192x720, no longer equals the input
  // and is refused.
  if (!read || glm::clamp(size, Window::kLeastSize, kLargestWindow) != size) return std::nullopt;
  return size;
}

/// A player id only holds on the server that gave it, so each server has a folder of its own.
std::filesystem::path DataFolderFor(const platform::ServerAddress& server) {
  std::string name = fmt::format("{}_{}", server.host, server.port);
  // The parameter is an unsigned char because std::isalnum is undefined for the negative values
  // that a plain char can hold.
  std::ranges::replace_if(
      name, [](unsigned char c) { return !std::isalnum(c) && c != '.' && c != '-'; }, '_');
  return platform::UserDataFolder() / "commonwood" / name;
}

void Play(GameOptions options, const std::string& windowOption) {
  const auto server = platform::ServerAddress::Parse(options.serverUrl);
  if (!server) throw std::runtime_error("--server takes a ws:// or wss:// address");
  const std::optional<glm::ivec2> size = ParseWindowSize(windowOption);
  // An empty option means that no size was asked for, so it passes and the window gets an empty
  // `size`.
  if (!size && !windowOption.empty())
    throw std::runtime_error(fmt::format("--window takes a size from {}x{} to {}x{}", Window::kLeastSize.x,
                                         Window::kLeastSize.y, kLargestWindow.x, kLargestWindow.y));
  const Picture icon = Picture::Load("art/pieces/icon-leaf.svg");

  if (options.dataFolder.empty()) options.dataFolder = DataFolderFor(*server);
  std::filesystem::create_directories(options.dataFolder);
  // Two games on one folder would each write their whole save over the other's, so the second goes before it
  // writes anything there, the log included.
  const platform::FileLock folderLock(options.dataFolder / "commonwood.lock");
  // Only a lock held elsewhere stops the start. A lock that could not be taken for another reason
  // is reported further down, once the log is open, and the game goes on. The lock object lives
  // until `Play` returns, so it covers the whole run.
  if (folderLock.HeldElsewhere())
    throw std::runtime_error(
        fmt::format("another Commonwood is using {}; --data-dir gives a second window a folder of its own",
                    options.dataFolder.string()));
  // A folder that can't be written is told to the player once the window is up.
  options.logFailure = platform::LogToFile(options.dataFolder / "commonwood.log");
  Log("Commonwood {} starts with the seed {}", COMMONWOOD_VERSION, options.seed);
  if (!folderLock.Held())
    LogWarning("Could not lock {}, so a second game on it would go unnoticed: {}",
               options.dataFolder.string(), folderLock.Failure().message());

  Window window("Commonwood", size);
  window.SetIcon(icon.Rasterise(kIconPixels));
  options.speakers = std::make_shared<SdlSpeakers>();
  // Declared after the window that it is given, so it is destroyed before it.
  Engine engine(window, options.dataFolder, options.seed);
  StartCommonwood(engine, options);
  engine.Frame(0);
  Log("The first picture is up");
  RunFrames(engine, window);
}

}  // namespace
}  // namespace commonwood

// The try covers the whole function, so an exception from std::random_device is reported like
// those from `Play`.
int main(int argc, char** argv) try {
  commonwood::GameOptions options{.seed = std::random_device()(), .serverUrl = commonwood::kLocalServer};
  std::string window;

  CLI::App app("Commonwood: two to four players grow one shared tree.");
  app.set_version_flag("--version", "Commonwood " COMMONWOOD_VERSION);
  app.add_option("--data-dir", options.dataFolder, "Folder for the save file, settings and log")
      ->type_name("DIR");
  app.add_option("--seed", options.seed, "Seed for the shuffles and the bots")->type_name("N");
  app.add_option("--window", window, "Size of the window, such as 1280x720")->type_name("WxH");
  app.add_option("--server", options.serverUrl, "Server for online play")
      ->type_name("URL")
      ->capture_default_str();
  platform::LanSettings& lan = options.localNetwork;
  // Set before the option is added, since capture_default_str takes the value held at that moment
  // as the default in the help text.
  lan.broadcastAddress = "255.255.255.255";
  app.add_option("--lan-broadcast", lan.broadcastAddress, "Broadcast address for local play")
      ->check(CLI::ValidIPV4.description(""))
      ->type_name("IP")
      ->capture_default_str();
  app.add_option("--lan-broadcast-port", lan.broadcastPort, "UDP port on which local rooms are announced")
      ->type_name("N")
      ->capture_default_str();
  app.add_option("--lan-port", lan.port, "TCP port of a local room's host")
      ->type_name("N")
      ->capture_default_str();
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    // --help and --version arrive as this exception: `exit` prints the answer and returns 0. Other
    // parse errors pass on to the outer catch.
    return app.exit(answered);
  }

  commonwood::Play(options, window);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "commonwood: %s\n", error.what());
  return 1;
}
