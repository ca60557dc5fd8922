#pragma once

// The themed widgets that every screen is made of.

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/kit/Theme.h"
#include "scenes/kit/Widget.h"

namespace commonwood::kit {

using Widgets = std::vector<Widget>;

// Containers. Rows, columns, papers and pills are as large as their content until given a size.

Widget Row(Widgets children);
Widget Column(Widgets children);
/// Covers its parent; the children place themselves with At.
Widget Layer(std::string name, Widgets children = {});
Widget Gap(float size);
/// A plain rounded rectangle, which lets the pointer through.
Widget Box(Color color, float radius = kCornerRadius);
/// A column on a cream sheet with a shadow, which stops the pointer.
Widget Paper(Widgets children);
/// A row on a deep green pill, which lets the pointer through. Give its labels Ink(kPaper).
Widget Pill(Widgets children);
/// Dims the screen, stops every click behind it, and eases `dialog` in at the centre. Starts hidden.
Widget Modal(std::string name, Widget dialog);
/// A scrolling column; `rows` receives the parent for the rows, which should Fill().
Widget List(Vec2 size, Link<Object>& rows);

// Texts. Each is as large as its text until given a Width (it then wraps and grows downwards) or a Size
// (it then shrinks to fit). Writing another key into a label's Text translates that too.

Widget Heading(std::string key);
Widget Label(std::string key);
/// Smaller and lighter.
Widget Note(std::string key);
/// Never translated: a nickname, an id or a number.
Widget Verbatim(std::string text = {});

// Pictures.

Widget Art(Picture picture, Vec2 size);
/// One of the white drawings in art/icons, tinted.
Widget Icon(const std::string& name, float size = 26, Color color = kInk);

// Controls. All show hover, press and disabled, and take no click while they ease in.

/// The accent colour: what the screen suggests. `icon` names a drawing in art/icons.
Widget PrimaryButton(std::string key, Action onClick, const std::string& icon = {});
Widget PlainButton(std::string key, Action onClick, const std::string& icon = {});
/// A disc, named after its icon.
Widget IconButton(const std::string& icon, Action onClick, Color face = kPaper);
/// A rounded tile with any content, in a column.
Widget TileButton(std::string name, Widgets content, Action onClick, Color face = kPaper);
/// A tile with a Toggle that shows the accent colour while on. Siblings exclude each other.
Widget Choice(std::string name, Widgets content);
/// A Slider of whole numbers from 0 to `maxValue`.
Widget SliderBar(float maxValue, std::function<void(float)> onChange);
/// An InputField, showing `hintKey` while it is empty.
Widget Field(std::string hintKey, std::size_t characterLimit);

}  // namespace commonwood::kit
