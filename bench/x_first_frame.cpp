// The event watch of bench/startup.sh: follows the X server while a program
// starts and prints, one line each, then exits:
//   ready          it is listening; launch the program after this line
//   map <µs>       the first top-level window was mapped
//   frame <µs>     the first drawing into that window reached the server
// Times are microseconds since the epoch, the clock of bash's $EPOCHREALTIME,
// taken as the event arrives.
//
// Drawing is seen through the Damage extension, on every top-level window
// as it is created, so the watch is in place before the window can be
// drawn into. Qt's windows have no background, so the server paints nothing
// into them when they are mapped: their first damage is the program's own
// frame. (A window with a background would report the server's clearing at
// the map instead.)
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <unordered_map>

namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

long long MicrosecondsNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec * 1'000'000LL + now.tv_nsec / 1'000;
}

int Fail(const char* why) {
  std::fprintf(stderr, "x_first_frame: %s\n", why);
  return 1;
}

void PrintLine(const char* what, long long microseconds) {
  std::printf("%s %lld\n", what, microseconds);
  std::fflush(stdout);
}

xcb_window_t RootOf(xcb_connection_t* connection, int screen_number) {
  xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (; screen_number > 0 && screen.rem > 0; --screen_number) xcb_screen_next(&screen);
  return screen.data->root;
}

}  // namespace

int main() {
  int screen_number = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screen_number);
  if (xcb_connection_has_error(connection)) return Fail("cannot connect to $DISPLAY");
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
  if (damage == nullptr || !damage->present) return Fail("the X server has no Damage extension");
  // The extension takes no other request before its version is agreed.
  const Reply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
      connection,
      xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
      nullptr));
  if (!version) return Fail("the Damage extension did not answer");

  const xcb_window_t root = RootOf(connection, screen_number);
  const uint32_t children_events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // Checked, so "ready" comes only once the server delivers the events.
  const Reply<xcb_generic_error_t> refused(xcb_request_check(
      connection,
      xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &children_events)));
  if (refused) return Fail("cannot watch the root window's children");
  std::puts("ready");
  std::fflush(stdout);

  // Each watched window's state as the server saw it just after its damage
  // watch was made; read only for the window that is shown.
  std::unordered_map<xcb_window_t, xcb_get_window_attributes_cookie_t> state_when_watched;
  xcb_window_t shown = XCB_NONE;
  while (const Reply<xcb_generic_event_t> event{xcb_wait_for_event(connection)}) {
    const long long seen = MicrosecondsNow();
    const int type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event.get());
      if (created->override_redirect) continue;
      // NonEmpty: one event when the window is first drawn into, no more.
      xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                        XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
      state_when_watched.emplace(created->window,
                                 xcb_get_window_attributes(connection, created->window));
      xcb_flush(connection);
    } else if (type == XCB_MAP_NOTIFY && shown == XCB_NONE) {
      const auto* mapped = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
      if (mapped->override_redirect) continue;
      shown = mapped->window;
      PrintLine("map", seen);
    } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && shown != XCB_NONE) {
      const auto* drawn = reinterpret_cast<const xcb_damage_notify_event_t*>(event.get());
      if (drawn->drawable != shown) continue;
      PrintLine("frame", seen);
      // A window already on the screen when its watch began may have been
      // drawn into unseen: then this was not its first frame.
      const auto watched = state_when_watched.find(shown);
      if (watched == state_when_watched.end())
        return Fail("the window was created before the watch began");
      const Reply<xcb_get_window_attributes_reply_t> state(
          xcb_get_window_attributes_reply(connection, watched->second, nullptr));
      if (!state || state->map_state != XCB_MAP_STATE_UNMAPPED)
        return Fail("the window was shown before its damage watch began");
      return 0;
    }
  }
  return Fail("the connection to the X server broke");
}
