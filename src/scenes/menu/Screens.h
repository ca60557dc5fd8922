#pragma once

#include "scenes/menu/MenuKit.h"

// The pieces of the menu scene. Each links what it builds to the controller.
namespace commonwood::kit {

/// The options come first: the main menu shows their badge and the player's name.
void AddOptions(const MenuStage& stage);
void AddMainMenu(const MenuStage& stage);
void AddInvitations(const MenuStage& stage);
void AddWorldSelection(const MenuStage& stage);
void AddSoloSetup(const MenuStage& stage);
void AddSavedMatches(const MenuStage& stage);
void AddOnlineSetups(const MenuStage& stage);
void AddLobbyList(const MenuStage& stage);
void AddLobbyRoom(const MenuStage& stage);
/// Last, so that they lie above every other dialog.
void AddConnectionMessages(const MenuStage& stage);

// What more than one screen shows.

enum class OptionsPage { Settings, Friends };
void ShowOptions(OptionsPage page);
Widget FriendsPage(Options& options);
Widget LanguageChooser();
/// Copies the player id, for passing it to a friend.
Widget CopyIdButton();
/// Opens the invitations, and counts them.
Widget InvitationsButton(MenuGuiController& gui, Color face);

}  // namespace commonwood::kit
