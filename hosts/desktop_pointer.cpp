#include "hosts/desktop_pointer.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(WINDOW_HOST_X11)
#include <X11/extensions/XInput2.h>

#include <cmath>
#endif

namespace rt {

#if defined(SDL_VIDEO_DRIVER_X11) && defined(WINDOW_HOST_X11)

// On an X display every report of the pointer carries its place on the
// screen's root window. With the input extension, a pointing device's motion
// (a mouse, a tablet, a touch, or input sent by a remote desktop) is also
// reported raw, just before and at the same time; a warp, by the server or by
// a program, is not. The video library hands each X event to the event
// filter while it takes them in, in the server's order, before anything of
// theirs is read.
struct DesktopPointer::Desktop {
  PointerMotion& pointer;
  SDL_Window* sdl_window;
  Window window;
  int xinput;  // the input extension's major opcode, or -1

  void take(const XEvent& e) {
    switch (e.type) {
      case MotionNotify:
        if (e.xmotion.window == window)
          pointer.moved(report(e.xmotion.x_root, e.xmotion.y_root, e.xmotion.x, e.xmotion.y, e.xmotion.time));
        break;
      case EnterNotify:
      case LeaveNotify:
        if (e.xcrossing.window == window) {
          const XCrossingEvent& c = e.xcrossing;
          const PointerMotion::Report r = report(c.x_root, c.y_root, c.x, c.y, c.time);
          if (e.type == EnterNotify)
            pointer.came_in(r);
          else
            pointer.left(r);
        }
        break;
      case GenericEvent:
        if (e.xcookie.extension == xinput && e.xcookie.data) take_input(e.xcookie.evtype, e.xcookie.data);
        break;
      default: break;
    }
  }

  void take_input(int type, const void* data) {
    switch (type) {
      case XI_RawMotion: {
        // A wheel's or a touchpad's scrolling moves other axes only.
        const auto* raw = static_cast<const XIRawEvent*>(data);
        const XIValuatorState& v = raw->valuators;
        if (v.mask_len > 0 && (XIMaskIsSet(v.mask, 0) || XIMaskIsSet(v.mask, 1))) pointer.device_moved(raw->time);
        break;
      }
      case XI_RawTouchBegin:
      case XI_RawTouchUpdate: pointer.device_moved(static_cast<const XIRawEvent*>(data)->time); break;
      case XI_Motion:
      case XI_TouchBegin:
      case XI_TouchUpdate: {
        // Of touches, the one that the pointer follows.
        const auto* d = static_cast<const XIDeviceEvent*>(data);
        if (d->event == window && (type == XI_Motion || (d->flags & XITouchEmulatingPointer)))
          pointer.moved(report(whole(d->root_x), whole(d->root_y), whole(d->event_x), whole(d->event_y), d->time));
        break;
      }
      default: break;
    }
  }

  static int whole(double place) { return static_cast<int>(std::floor(place)); }

  PointerMotion::Report report(int desktop_x, int desktop_y, int x, int y, unsigned long time) const {
    PointerMotion::Report r{{desktop_x, desktop_y}, {x, y}, 0, 0, time};
    SDL_GetWindowSize(sdl_window, &r.width, &r.height);
    return r;
  }

  // Takes the X events out of the queue of the video library's own events.
  static int filter(void* self, SDL_Event* e) {
    if (e->type != SDL_SYSWMEVENT) return 1;
    const SDL_SysWMmsg* m = e->syswm.msg;
    if (m && m->subsystem == SDL_SYSWM_X11) static_cast<Desktop*>(self)->take(m->msg.x11.event);
    return 0;
  }
};

std::unique_ptr<DesktopPointer> DesktopPointer::listen(SDL_Window* window, PointerMotion& pointer) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  int xinput = 0, event = 0, error = 0;
  if (!XQueryExtension(info.info.x11.display, "XInputExtension", &xinput, &event, &error)) xinput = -1;
  auto desktop = std::make_unique<Desktop>(Desktop{pointer, window, info.info.x11.window, xinput});
  SDL_SetEventFilter(&Desktop::filter, desktop.get());
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  return std::unique_ptr<DesktopPointer>(new DesktopPointer(std::move(desktop)));
}

DesktopPointer::~DesktopPointer() {
  SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
  SDL_SetEventFilter(nullptr, nullptr);
}

#else

// A desktop of another kind tells the window's places only.
struct DesktopPointer::Desktop {};

std::unique_ptr<DesktopPointer> DesktopPointer::listen(SDL_Window*, PointerMotion&) { return nullptr; }

DesktopPointer::~DesktopPointer() = default;

#endif

DesktopPointer::DesktopPointer(std::unique_ptr<Desktop> desktop) : desktop_(std::move(desktop)) {}

}  // namespace rt
