/*
 * Keeps a screen's whole state in memory: pushed events wait in a queue until Poll takes them, and
 * clipboard text and opened links are simply stored for the owner to read back.
 */
#pragma once

#include <deque>
#include <vector>

#include "engine/Screen.h"

namespace engine {

/// A screen that shows nothing, and whose input is whatever has been pushed.
class HeadlessScreen : public Screen {
 public:
  Vec2 size{1280, 720};
  std::vector<std::string> openedUrls;

  void Push(InputEvent event) { events.push_back(std::move(event)); }

  Vec2 Size() const override { return size; }
  // Hands out one event a call, oldest first, so a caller polls until it gets nothing.
  std::optional<InputEvent> Poll() override {
    if (events.empty()) return std::nullopt;
    InputEvent event = std::move(events.front());
    events.pop_front();
    return event;
  }
  Video* Output() override { return nullptr; }
  std::string Clipboard() const override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

 private:
  std::deque<InputEvent> events;
  std::string clipboard;
};

}  // namespace engine
