/*
 * Builds a single sheet with a seal, three lines of text and an OK button, and links its parts to
 * a Notices component. The sheet starts hidden; from then on the component works on the linked
 * parts, and the button only asks it to dismiss the notice.
 */
#include "scenes/startup/NoticeSheet.h"

#include "menus/Notices.h"
#include "presentation/Layers.h"
#include "scenes/kit/Kit.h"

namespace commonwood {
namespace {

using namespace kit;

constexpr float kTextWidth = 420;

}  // namespace

Notices& BuildNoticeSheet(Object& parent) {
  // Only the sheet catches the pointer: everything around it goes on taking clicks.
  Object& canvas = AddScreenCanvas(parent, "Notices", kNoticeCanvas);
  // Comes before the widgets because they link into its fields and the button keeps a reference to
  // it. Component and sheet sit on the same canvas.
  auto& notices = canvas.Add<Notices>();

  // In the order of Notices::Kind.
  Widget seal =
      Box(kDeepGreen, kRound)
          .Size(52, 52)
          .Holding(
              {Icon("warning", 28, kAccent).Into(notices.icons),
               Icon("person", 28, kAccent).Into(notices.icons), Icon("wifi", 28, kAccent).Into(notices.icons),
               Icon("hourglass", 28, kAccent).Into(notices.icons),
               Icon("bot", 28, kAccent).Into(notices.icons), Icon("check", 28, kAccent).Into(notices.icons),
               Icon("warning", 28, kAccent).Into(notices.icons)});
  // Title, reason and advice share one width and alignment, so only size, ink and target are
  // passed in. No height is set.
  const auto line = [](float size, Color ink, Link<Text>& into) {
    return Label("").FontSize(size).Width(kTextWidth).TextAlign(Align::Start).Ink(ink).Into(into);
  };
  Widget texts =
      Column({line(kTextSize, kDeepGreen, notices.title), line(kNoteSize, kSoftInk, notices.reason),
              line(kNoteSize, kSoftInk, notices.advice)})
          .Spacing(2)
          .Aligned(Align::Start, Align::Start);
  Widget ok = PlainButton("OK"_tr, [&notices] { notices.Dismiss(); }).Named("NoticeOK").Width(110);
  Paper({Row({std::move(seal), std::move(texts), std::move(ok)}).Spacing(16)})
      .Padding(18, 12)
      .At(kTop, {0, 14})
      .Named("Notice")
      .Hidden()
      .Appearing({0, -16})
      .Into(notices.sheet)
      .AddTo(canvas);
  return notices;
}

}  // namespace commonwood
