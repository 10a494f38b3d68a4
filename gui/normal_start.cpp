#include "gui/normal_start.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <vector>

namespace sorane::gui {
namespace {

// WM_HINTS as ICCCM lays it out: flags, input, initial_state, …
constexpr std::uint32_t kStateHint = 1u << 1;
constexpr std::size_t kFlags = 0;
constexpr std::size_t kInitialState = 2;
constexpr std::uint32_t kNormalState = 1;
constexpr std::uint32_t kHintsWords = 9;

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

}  // namespace

void StartNormalNextShow(QWidget* window) {
  // Only the xcb platform has a connection of its own; others may still
  // answer for the X11 interface.
  if (!qApp || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection || !window->windowHandle()) return;
  const auto id = static_cast<xcb_window_t>(window->winId());

  const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, kHintsWords),
      nullptr));
  if (!reply || reply->format != 32) return;
  const auto* words = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  std::vector<std::uint32_t> hints(words, words + xcb_get_property_value_length(reply.get()) / 4);
  if (hints.size() <= kInitialState || !(hints[kFlags] & kStateHint) ||
      hints[kInitialState] == kNormalState)
    return;
  hints[kInitialState] = kNormalState;
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS,
                      32, static_cast<std::uint32_t>(hints.size()), hints.data());
  xcb_flush(connection);
}

}  // namespace sorane::gui
