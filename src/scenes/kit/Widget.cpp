/*
 * Collects steps under a name and replays them on an object. The chained methods work on a
 * temporary: most append a step and hand the widget on by move, so nothing is built until AddTo or
 * BuildOn. Steps run in the order they were chained: of two that set the same value the later one
 * wins, and a step that adjusts a text or a flow needs an earlier one to have added it.
 */
#include "scenes/kit/Widget.h"

#include "engine/ui/Text.h"
#include "scenes/kit/Appear.h"

namespace commonwood::kit {
namespace {

// A flow or text that fits its content would override the fixed width, so fitting is turned off in
// whichever of them the object has by now.
void FixWidth(Object& self, float width) {
  self.rect->size.x = width;
  if (self.rect->flow) self.rect->flow->fitWidth = false;
  if (auto* text = self.Get<Text>()) text->fitWidth = false;
}

void FixHeight(Object& self, float height) {
  self.rect->size.y = height;
  if (self.rect->flow) self.rect->flow->fitHeight = false;
  if (auto* text = self.Get<Text>()) text->fitHeight = false;
}

// A widget without a flow makes value() throw, so Spacing, Padding and Aligned have to come after
// the step that sets one.
Flow& FlowOf(Object& self) { return self.rect->flow.value(); }

}  // namespace

Object& Widget::AddTo(Object& parent) const {
  return parent.BuildChild(name, [this](Object& self) { BuildOn(self); });
}

void Widget::BuildOn(Object& self) const {
  self.name = name;
  // The steps start from a fresh rect, whatever the object had before. They are only read here, so
  // one recipe can build several objects.
  self.rect.emplace();
  for (const Step& step : steps) step(self);
}

Widget Widget::With(Step step) && {
  steps.push_back(std::move(step));
  return std::move(*this);
}

Widget Widget::Named(std::string objectName) && {
  name = std::move(objectName);
  return std::move(*this);
}

Widget Widget::Hidden() && {
  return std::move(*this).With([](Object& self) { self.SetActive(false); });
}

Widget Widget::Size(float width, float height) && { return std::move(*this).Width(width).Height(height); }

Widget Widget::Width(float width) && {
  return std::move(*this).With([width](Object& self) { FixWidth(self, width); });
}

Widget Widget::Height(float height) && {
  return std::move(*this).With([height](Object& self) { FixHeight(self, height); });
}

Widget Widget::At(Vec2 anchor, Vec2 offset) && {
  return std::move(*this).With([=](Object& self) {
    RectTransform& rect = *self.rect;
    // With the pivot equal to the anchor, the same point of both rectangles meets: kLeft with an
    // offset of {16, 0} puts the left edge 16 inside the parent's.
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.position = offset;
    rect.floating = true;
  });
}

Widget Widget::Stretch(Vec2 inset) && {
  // Between anchors at opposite corners, the size is what is added to the parent's. An inset of
  // {30, 3} gives {-60, -6}, so 200 by 44 in a parent of 260 by 50. The anchors are set last,
  // because At puts both at the centre; the pivot stays there and keeps the inset even.
  return std::move(*this).At(kCentre).Size(-2 * inset.x, -2 * inset.y).With([](Object& self) {
    self.rect->anchorMin = kTopLeft;
    self.rect->anchorMax = kBottomRight;
  });
}

Widget Widget::Grow(float share) && {
  return std::move(*this).With([share](Object& self) { self.rect->grow = share; });
}

Widget Widget::Fill() && {
  return std::move(*this).With([](Object& self) { self.rect->fill = true; });
}

Widget Widget::Spacing(float spacing) && {
  return std::move(*this).With([spacing](Object& self) { FlowOf(self).spacing = spacing; });
}

Widget Widget::Padding(float x, float y) && {
  return std::move(*this).With([=](Object& self) { FlowOf(self).padding = {x, y}; });
}

Widget Widget::Aligned(Align along, Align across) && {
  return std::move(*this).With([=](Object& self) {
    FlowOf(self).along = along;
    FlowOf(self).across = across;
  });
}

Widget Widget::FontSize(float size) && {
  return std::move(*this).Tune<Text>([size](Text& text) { text.fontSize = size; });
}

Widget Widget::Ink(Color color) && {
  return std::move(*this).Tune<Text>([color](Text& text) { text.color = color; });
}

Widget Widget::TextAlign(Align align) && {
  return std::move(*this).Tune<Text>([align](Text& text) { text.align = align; });
}

Widget Widget::Appearing(Vec2 from) && {
  return std::move(*this).With([from](Object& self) { self.Add<Appear>(from); });
}

Widget Widget::Holding(std::vector<Widget> children) && {
  // The children are built in list order when this step runs, so a second Holding adds to the
  // first.
  return std::move(*this).With([children = std::move(children)](Object& self) {
    for (const Widget& child : children) child.AddTo(self);
  });
}

}  // namespace commonwood::kit
