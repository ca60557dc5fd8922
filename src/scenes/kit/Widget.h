#pragma once

#include <vector>

#include "Prelude.h"

namespace commonwood::kit {

/// A recipe for a piece of interface, which AddTo builds. Recipes nest, so that a screen reads like its
/// picture:
///
///     Paper({Heading("Paused"_tr), PrimaryButton("Resume"_tr, [gui] { gui->Resume(); })})
///         .Hidden().Into(gui->gameMenu).AddTo(canvas);
///
/// Into and With keep references, so build a recipe while what it refers to is alive.
class Widget {
 public:
  using Step = std::function<void(Object&)>;

  /// An empty element, centred in its parent.
  explicit Widget(std::string name) : name(std::move(name)) {}

  /// Builds it hidden, then shows it.
  Object& AddTo(Object& parent) const;
  /// Makes the widget of an object that exists, as a Prefab must.
  void BuildOn(Object& self) const;

  /// The object's name, by which tests find it. A button's is its text unless it is given one.
  Widget Named(std::string objectName) &&;
  Widget Hidden() &&;
  /// A fixed size, in place of one that follows the content.
  Widget Size(float width, float height) &&;
  Widget Width(float width) &&;
  Widget Height(float height) &&;
  /// Outside any flow, with its `anchor` point `offset` away from the parent's (y downwards).
  Widget At(Vec2 anchor, Vec2 offset = {0, 0}) &&;
  /// Outside any flow, covering its parent less `inset`.
  Widget Stretch(Vec2 inset = {0, 0}) &&;
  /// In a row or column: takes a share of the spare room along it, or all the room across it.
  Widget Grow(float share = 1) &&;
  Widget Fill() &&;
  /// Of a row, column, paper or pill.
  Widget Spacing(float spacing) &&;
  Widget Padding(float x, float y) &&;
  Widget Aligned(Align along, Align across) &&;
  /// Of the first text on or below the widget.
  Widget FontSize(float size) &&;
  Widget Ink(Color color) &&;
  Widget TextAlign(Align align) &&;
  /// Eases in from `from` away each time it is shown.
  Widget Appearing(Vec2 from = {0, 16}) &&;
  /// Further children, in the flow if there is one and they aren't placed with At or Stretch.
  Widget Holding(std::vector<Widget> children) &&;
  /// Anything else: runs on the built, still hidden object.
  Widget With(Step step) &&;

  /// Stores the widget's object, or the first T on or below it, in a link or at the end of a list.
  template <class T>
  Widget Into(Link<T>& link) && {
    return std::move(*this).With([&link](Object& self) { link = Part<T>(self); });
  }
  template <class T>
  Widget Into(std::vector<Link<T>>& links) && {
    return std::move(*this).With([&links](Object& self) { links.emplace_back(Part<T>(self)); });
  }
  /// Runs `adjust` on the first T on or below the widget.
  template <class T, class Adjust>
  Widget Tune(Adjust adjust) && {
    return std::move(*this).With([adjust](Object& self) { adjust(*Part<T>(self)); });
  }

 private:
  template <class T>
  static Link<T> Part(Object& self) {
    if constexpr (std::same_as<T, Object>) {
      return self;
    } else {
      return self.GetBelow<T>();
    }
  }

  std::string name;
  std::vector<Step> steps;
};

}  // namespace commonwood::kit
