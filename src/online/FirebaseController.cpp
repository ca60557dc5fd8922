#include "online/FirebaseController.h"

#include "match/MainController.h"
#include "online/SocketsController.h"

namespace commonwood {
namespace {

constexpr std::size_t kPlayerIdLength = 9;
constexpr float kTokenPatience = 5;

/// Holds the push lock for as long as the job that took it lives, however the job ends: a routine that is
/// stopped, or whose owner goes, is freed only later, so the lock is reached through a link.
class PushLock {
 public:
  explicit PushLock(FirebaseController& owner) : owner(owner) { owner.ocupied = true; }
  PushLock(const PushLock&) = delete;
  PushLock& operator=(const PushLock&) = delete;
  ~PushLock() {
    if (owner) owner->ocupied = false;
  }

 private:
  Link<FirebaseController> owner;
};

}  // namespace

void FirebaseController::Start() {
  connection.emplace(settings);
  if (const auto status = connection->CheckDependencies();
      status != platform::PushConnection::Status::Available) {
    return LogError("Could not resolve all Firebase dependencies: {}", ToString(status));
  }
  connection->tokenReceived = std::bind_front(&FirebaseController::OnTokenReceived, this);
  connection->messageReceived = std::bind_front(&FirebaseController::OnMessageReceived, this);
  instance = this;
  LogWarning("READY");
}

void FirebaseController::Update() { connection->Poll(); }

void FirebaseController::OnTokenReceived(const std::string& token) {
  MyToken = token;
  SendToken();
}

void FirebaseController::OnMessageReceived(const platform::PushMessage& message) {
  Log("Received a new message");
  if (message.notification)
    Hub().ShowPushNotification(message.notification->title, message.notification->body);
}

void FirebaseController::SendToken() {
  if (!MyToken.empty() && !Hub().friendId.empty()) return Server().SetToken(Hub().friendId, MyToken);
  // A routine that is already waiting will register whichever token is the latest by then.
  if (!tokenRoutine) tokenRoutine = StartRoutine(RegisterWhenKnown());
}

Routine FirebaseController::RegisterWhenKnown() {
  LogWarning("Token");
  co_await While([this] { return ocupied; });
  const PushLock lock(*this);
  co_await Until([this] { return !MyToken.empty() && Hub().friendId.size() == kPlayerIdLength; });
  Server().SetToken(Hub().friendId, MyToken);
}

void FirebaseController::SendNotification(const std::string& title, const std::string& msg,
                                          const std::vector<std::string>& targets) {
  StartRoutine(Notify(title, msg, targets));
}

Routine FirebaseController::Notify(std::string title, std::string msg, std::vector<std::string> targets) {
  LogWarning("{}", title);
  co_await While([this] { return ocupied; });
  const PushLock lock(*this);
  for (const std::string& target : targets) {
    targetToken.clear();
    Server().GetToken(target);
    const double deadline = Time().unscaledNow + kTokenPatience;
    co_await Until([&] { return !targetToken.empty() || Time().unscaledNow >= deadline; });
    if (targetToken.empty()) {
      LogWarning("No push token for {}", target);
    } else {
      Server().SendNotification(targetToken, msg, title);
    }
  }
}

}  // namespace commonwood
