/*
 * Polls the connection on each update, so the button needs no event to follow it.
 */
#include "menus/controls/CheckConnection.h"

#include "engine/ui/Button.h"
#include "online/SocketsController.h"

namespace commonwood {

void CheckConnection::Update() { Self().Get<Button>()->interactable = Server().connected(); }

}  // namespace commonwood
