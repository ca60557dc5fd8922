#pragma once

#include "menus/MenuGuiController.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Watch.h"

// What the menu's screens share on top of the kit.
namespace commonwood::kit {

/// The middle of the column to the left of the tree, from the middle of the window.
inline constexpr float kBesideTree = -335;
/// A card that lies on a sheet.
inline constexpr Color kLightPaper = Color::Hex(0xfffaee);
inline constexpr Color kLeafGreen = Color::Hex(0x3f8a4a);

/// Where the menu's parts are built.
struct MenuStage {
  MenuGuiController& gui;
  Object& screens;
  Object& dialogs;

  /// A hidden layer that takes that place among the controller's screens.
  Object& AddScreen(MenuGuiController::ScreenIndex index, std::string name) const;
};

/// A screen's paper: its title, the way back (named "Back"), and its content in a column.
Widget Sheet(std::string title, float width, Action onBack, Widgets content);
/// A sheet beside the tree. All have one size, so that their buttons stay put from one to the next.
Widget SideSheet(std::string title, Action onBack, Widgets content);
/// A dialog of a few words above a row of buttons.
Widget Message(std::string name, std::string title, std::string text, Widgets buttons);
/// A message that its one button, "OK", closes before it runs `then`.
Widget Notice(std::string name, std::string title, std::string text, Action then = {});
/// A scrolling list of fixed rows.
Widget ListOf(Vec2 size, Widgets rows);
/// What an empty list says in its middle.
Widget EmptyHint(const std::string& icon, std::string text);
/// A row of a list.
Widget Strip(Widgets children, float height = 60);
/// An upright card on a sheet, with its content in a column.
Widget Tile(Vec2 size, Widgets content);
/// A nickname that takes the spare room of its row.
Widget Nickname();
/// A count on the corner of a button.
Widget Badge(std::vector<Link<NotificationInidicator>>& badges);
/// A turning wreath beside what is being waited for.
Widget Waiting(std::string text);
/// One of the four spirits' faces, on a seat's colour.
Widget Avatar(int avatar, PlayerColor color, float size);
/// A white icon on a coloured disc.
Widget Medallion(const std::string& icon, Color color, float size);

// Steps for Widget::With.

/// Puts a rounded rectangle behind the widget.
Widget::Step Backed(Color color, float radius = kCornerRadius);

template <class T>
Widget::Step Adding() {
  return [](Object& self) { self.Add<T>(); };
}

/// The template of a row: a T, and the widget that `look` makes for it.
template <class T>
Prefab<T> RowTemplate(Widget (*look)(T&)) {
  return [look](Object& self) -> T& {
    T& row = self.Add<T>();
    look(row).BuildOn(self);
    return row;
  };
}

}  // namespace commonwood::kit
