#include "hosts/window_host.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <thread>

#include "hosts/square_wave.h"
#include "runtime/cp437.h"
#include "runtime/sim.h"
#include "runtime/utf8.h"

namespace rt {
namespace {

// Each poll rests the host: briefly while the picture or the input is
// changing, longer once nothing has happened for a while (a menu waiting).
constexpr double kBusyRest = 0.001, kIdleRest = 0.010;
constexpr double kIdleAfter = 0.25;
// A wait wakes at least this often to take in input.
constexpr double kWaitSlice = 0.02;
// A rest until the clock's next tick ends this much after it, so that the
// clock read next shows the new tick.
constexpr double kPastTick = 0.0002;

double monotonic_seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void rest(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Runs `step` with standard error sent to /dev/null: the video and sound
// libraries report every driver they try and fail there at length, while a
// missing sound device only means silence and a missing display gets a message
// of ours.
template <typename Step>
auto quietly(Step step) {
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int null = open("/dev/null", O_WRONLY);
  if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
  if (null >= 0) close(null);
  struct Restore {
    int saved;
    ~Restore() {
      if (saved < 0) return;
      std::fflush(stderr);
      dup2(saved, STDERR_FILENO);
      close(saved);
    }
  } restore{saved};
  return step();
}

// The desktop that all the screens make up.
PixelRect screens() {
  SDL_Rect all{};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect one{};
    if (SDL_GetDisplayBounds(i, &one) == 0) SDL_UnionRect(&all, &one, &all);
  }
  return {all.x, all.y, all.w, all.h};
}

bool asked_for(const char* driver) {
  const char* wanted = std::getenv("SDL_VIDEODRIVER");
  return wanted && std::strcmp(wanted, driver) == 0;
}

}  // namespace

// ---- Presenter: how the scaled picture reaches the window ------------------

// The window's own pixels ("surface", the default: only the changed part is
// scaled and sent to the display server), or an SDL renderer, software or
// accelerated, fed a window-sized texture and copying all of it every frame.
// The surface costs least without a GPU; the others stay for measurement
// (SCIENCES_PRESENTER=software|accelerated).
struct WindowHost::Presenter {
  std::string name = "surface";
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_Surface* shadow = nullptr;  // 32-bit pixels when the window's are not

  struct Target {
    uint8_t* pixels = nullptr;
    int pitch = 0, width = 0, height = 0;
    PixelLayout layout;
  };

  Presenter(SDL_Window* window, const char* wanted) {
    if (wanted && (std::strcmp(wanted, "software") == 0 || std::strcmp(wanted, "accelerated") == 0)) {
      const Uint32 flags = std::strcmp(wanted, "software") == 0 ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
      renderer = SDL_CreateRenderer(window, -1, flags);
      if (renderer) name = wanted;
    }
    // A video driver without pixels of its own for a window gets a renderer.
    if (!renderer && !SDL_GetWindowSurface(window)) {
      renderer = SDL_CreateRenderer(window, -1, 0);
      if (renderer) name = "accelerated";
    }
  }
  ~Presenter() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (shadow) SDL_FreeSurface(shadow);
  }

  static PixelLayout layout_of(const SDL_PixelFormat* f) { return {f->Rshift, f->Gshift, f->Bshift}; }

  SDL_Surface* shadow_of(int w, int h) {
    if (!shadow || shadow->w != w || shadow->h != h) {
      if (shadow) SDL_FreeSurface(shadow);
      shadow = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_XRGB8888);
    }
    return shadow;
  }

  Target target(SDL_Window* window) {
    if (renderer) {
      int w = 0, h = 0;
      SDL_GetRendererOutputSize(renderer, &w, &h);
      if (w <= 0 || h <= 0) return {};
      if (!texture || texture_w != w || texture_h != h) {
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        texture_w = w;
        texture_h = h;
      }
      SDL_Surface* s = shadow_of(w, h);
      if (!texture || !s) return {};
      return {static_cast<uint8_t*>(s->pixels), s->pitch, w, h, layout_of(s->format)};
    }
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s) return {};
    if (s->format->BytesPerPixel == 4)
      return {static_cast<uint8_t*>(s->pixels), s->pitch, s->w, s->h, layout_of(s->format)};
    SDL_Surface* own = shadow_of(s->w, s->h);
    if (!own) return {};
    return {static_cast<uint8_t*>(own->pixels), own->pitch, s->w, s->h, layout_of(own->format)};
  }

  // Shows the parts of the target in `changed`.
  void show(SDL_Window* window) {
    if (changed.empty()) return;
    if (renderer) {
      for (const SDL_Rect& r : changed) {
        const auto* start = static_cast<uint8_t*>(shadow->pixels) + r.y * shadow->pitch + r.x * 4;
        SDL_UpdateTexture(texture, &r, start, shadow->pitch);
      }
      SDL_RenderCopy(renderer, texture, nullptr, nullptr);
      SDL_RenderPresent(renderer);
      return;
    }
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s) return;
    if (s->format->BytesPerPixel != 4 && shadow)
      for (SDL_Rect r : changed) SDL_BlitSurface(shadow, &r, s, &r);
    SDL_UpdateWindowSurfaceRects(window, changed.data(), static_cast<int>(changed.size()));
  }

  std::vector<SDL_Rect> changed;  // in the target, for show()
  int texture_w = 0, texture_h = 0;
};

// ---- Speaker -------------------------------------------------------------

// The square wave, played by the audio device's callback. The device is
// opened at the first sound; none gives silence.
struct WindowHost::Speaker {
  SDL_AudioDeviceID device = 0;
  bool tried = false;
  SquareWave wave;  // guarded by the audio device lock

  ~Speaker() {
    if (device)
      quietly([&] {
        SDL_CloseAudioDevice(device);
        return 0;
      });
  }

  bool open() {
    if (tried) return device != 0;
    tried = true;
    device = quietly([&]() -> SDL_AudioDeviceID {
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
      SDL_AudioSpec want{}, have{};
      want.freq = 44100;
      want.format = AUDIO_S16SYS;
      want.channels = 1;
      want.samples = 512;
      want.callback = [](void* self, Uint8* stream, int len) {
        static_cast<Speaker*>(self)->wave.fill(reinterpret_cast<int16_t*>(stream), len / 2);
      };
      want.userdata = this;
      const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
      if (id) wave.set_rate(have.freq);
      return id;
    });
    if (device) SDL_PauseAudioDevice(device, 0);
    return device != 0;
  }

  void play(const std::vector<Note>& sequence) {
    if (!open()) return;
    SDL_LockAudioDevice(device);
    wave.play(sequence);
    SDL_UnlockAudioDevice(device);
  }
};

// ---- The host ------------------------------------------------------------

WindowHost::WindowHost(const std::string& title) : speaker_(std::make_unique<Speaker>()) {
  // The window's own pixels, sent straight to the display server: by default
  // SDL would back them with an OpenGL texture, a core's work without a GPU.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The video drivers tried in turn report their own failures at length.
  if (quietly([] { return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }) != 0)
    throw std::runtime_error(std::string("no display to open a window on (") + SDL_GetError() +
                             "); start it from a desktop session");
  // Drivers that show nothing are for tests, and only when asked for.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) && !asked_for(driver)) {
    SDL_Quit();
    throw std::runtime_error("no display to open a window on; start it from a desktop session");
  }
  window_ =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720, SDL_WINDOW_RESIZABLE);
  if (!window_) {
    const std::string why = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error("cannot open a window: " + why);
  }
  SDL_GetWindowPosition(window_, &window_corner_.x, &window_corner_.y);
  desktop_pointer_ = DesktopPointer::listen(window_, pointer_);
  presenter_ = std::make_unique<Presenter>(window_, std::getenv("SCIENCES_PRESENTER"));
  if (const char* log = std::getenv("SCIENCES_FRAME_LOG")) trace_ = std::fopen(log, "a");
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &mode) == 0 && mode.refresh_rate > 0)
    policy_.set_refresh_interval(1.0 / mode.refresh_rate);
  SDL_StartTextInput();
  program_ = title;
  trace("start " + title);
}

WindowHost::~WindowHost() {
  desktop_pointer_.reset();
  speaker_.reset();
  presenter_.reset();
  if (window_) SDL_DestroyWindow(window_);
  if (trace_) std::fclose(trace_);
  SDL_Quit();
}

const std::string& WindowHost::presenter_name() const { return presenter_->name; }

void WindowHost::trace(const std::string& what) {
  if (!trace_) return;
  std::fprintf(trace_, "%.6f %s\n", monotonic_seconds(), what.c_str());
  std::fflush(trace_);
}

// With a window manager, its own full screen. Without one (it leaves frame
// extents unset) SDL's full screen resizes nothing yet reports the screen's
// size, so the picture came out cropped: there the window itself is made
// borderless and as large as the screen, and put back after.
void WindowHost::toggle_fullscreen() {
  // With a window manager, SDL puts a pointer over the window back at its
  // window place once the window has changed, or as near as the screens allow.
  const auto switching = [this] {
    int wx = 0, wy = 0;
    SDL_GetMouseState(&wx, &wy);
    if (SDL_GetMouseFocus() == window_) pointer_.switching_at(wx, wy, screens());
  };
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) {
    switching();
    SDL_SetWindowFullscreen(window_, 0);
  } else if (spanning_screen_) {
    spanning_screen_ = false;
    SDL_SetWindowBordered(window_, SDL_TRUE);
    // Moved first: a pointer kept in the window is then brought into it
    // where it will stay.
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
  } else {
    int top = 0, left = 0, bottom = 0, right = 0;
    const bool managed = SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 &&
                         (top > 0 || left > 0 || bottom > 0 || right > 0);
    SDL_Rect screen{};
    if (managed || SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen) != 0) {
      switching();
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
      SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
      SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
      spanning_screen_ = true;
      SDL_SetWindowBordered(window_, SDL_FALSE);
      SDL_SetWindowPosition(window_, screen.x, screen.y);
      SDL_SetWindowSize(window_, screen.w, screen.h);
      SDL_RaiseWindow(window_);
    }
  }
  // SDL takes the window's new place at once and may report no move of its
  // own making; its new size may wait for the desktop.
  window_changed(false);
  full_redraw_ = true;
  display_.touch();
}

void WindowHost::push_key(std::string key) {
  if (keys_.size() >= kTypeAhead) return;
  keys_.push_back(std::move(key));
  trace("key");
}

// Held, the hand moves by as much as the pointer does in the window, whatever
// device reports its places. At a set-down the pointer comes back where the
// drawn one stands, so that nothing jumps when the program follows the hand
// again.
void WindowHost::confine_mouse(bool confined) {
  if (confined == pointer_.held()) return;
  pointer_.set_geometry(picture_, display_.width(), display_.height());
  if (confined) {
    int wx = 0, wy = 0;
    SDL_GetMouseState(&wx, &wy);
    if (!desktop_pointer_) pointer_.now_at(wx, wy);
    pointer_.take_up(wx, wy);
    trace("mouse held");
  } else {
    pointer_.set_down();
    trace("mouse free");
    if (focused()) {
      const PointerMotion::Point place = pointer_.window_place(display_.pointer_x, display_.pointer_y);
      SDL_WarpMouseInWindow(window_, place.x, place.y);
    }
  }
  grab_pointer();
}

// The pointer is kept in the window while something is held and the window
// has the focus; another window's user gets it back.
void WindowHost::grab_pointer() { SDL_SetWindowGrab(window_, pointer_.held() && focused() ? SDL_TRUE : SDL_FALSE); }

bool WindowHost::focused() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS; }

// The window moved or changed its size (a full screen's change does both)
// under a pointer that stood still; the desktop reports no motion of it, and
// the next report moves the hand by what the pointer moved since. Only a size
// the desktop reported is sure enough to tell where it brings a pointer kept
// in the window. Desktop places need none of this.
void WindowHost::window_changed(bool reported) {
  if (desktop_pointer_) return;
  PointerMotion::Point corner;
  int width = 0, height = 0;
  SDL_GetWindowPosition(window_, &corner.x, &corner.y);
  SDL_GetWindowSize(window_, &width, &height);
  pointer_.window_changed(corner.x - window_corner_.x, corner.y - window_corner_.y, width, height,
                          reported && SDL_GetWindowGrab(window_) == SDL_TRUE);
  window_corner_ = corner;
}

void WindowHost::pump_events() {
  pointer_.set_geometry(picture_, display_.width(), display_.height());
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP)
      last_activity_ = monotonic_seconds();
    // A click shorter than a poll must still be seen pressed once.
    if (e.type == SDL_MOUSEBUTTONDOWN) {
      if (e.button.button == SDL_BUTTON_LEFT) clicked_buttons_ |= kMouseLeft;
      if (e.button.button == SDL_BUTTON_RIGHT) clicked_buttons_ |= kMouseRight;
      if (e.button.button == SDL_BUTTON_MIDDLE) clicked_buttons_ |= kMouseMiddle;
    }
    switch (e.type) {
      case SDL_QUIT: throw HostClosed{};
      case SDL_MOUSEMOTION:
        if (!desktop_pointer_) pointer_.moved_to(e.motion.x, e.motion.y);
        break;
      case SDL_TEXTINPUT:
        // Each character a key, as UTF-8 like every text of the programs;
        // only characters the screen can show count.
        for (char32_t c : decode_utf8(e.text.text)) {
          if (c == 0 || !unicode_to_cp437(c)) continue;
          std::string key;
          append_utf8(key, c);
          push_key(std::move(key));
        }
        break;
      case SDL_KEYDOWN: {
        const SDL_Keycode k = e.key.keysym.sym;
        const bool alt = e.key.keysym.mod & KMOD_ALT;
        if ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && alt) {
          if (!e.key.repeat) toggle_fullscreen();
        } else if (k == SDLK_RETURN || k == SDLK_KP_ENTER) {
          push_key("\r");
        } else if (k == SDLK_ESCAPE) {
          push_key("\x1b");
        } else if (k == SDLK_BACKSPACE) {
          push_key("\b");
        } else if (k == SDLK_TAB) {
          push_key("\t");
        } else if (k == SDLK_UP) {
          push_key(std::string("\0H", 2));
        } else if (k == SDLK_DOWN) {
          push_key(std::string("\0P", 2));
        } else if (k == SDLK_LEFT) {
          push_key(std::string("\0K", 2));
        } else if (k == SDLK_RIGHT) {
          push_key(std::string("\0M", 2));
        } else if (k >= SDLK_F1 && k <= SDLK_F10) {
          push_key(std::string(1, '\0') + static_cast<char>(59 + (k - SDLK_F1)));
        }
        break;
      }
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED: window_changed(true); [[fallthrough]];
          case SDL_WINDOWEVENT_EXPOSED:
            // Shown again whole at the next moment the program waits.
            full_redraw_ = true;
            display_.touch();
            break;
          case SDL_WINDOWEVENT_MOVED: window_changed(true); break;
          case SDL_WINDOWEVENT_ENTER: {
            // SDL's record of the pointer already holds the place it came in at.
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            if (!desktop_pointer_) pointer_.now_at(x, y);
            break;
          }
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_FOCUS_GAINED: grab_pointer(); break;
          default: break;
        }
        break;
      default: break;
    }
  }
}

void WindowHost::present() {
  const uint64_t generation = display_.generation();
  const std::vector<PixelRect>& bands = shown_.update(display_);
  const int w = shown_.width(), h = shown_.height();
  Presenter::Target target = presenter_->target(window_);
  if (!target.pixels) {
    full_redraw_ = true;
    return;
  }
  const PixelRect picture = letterbox(target.width, target.height);
  const bool whole = full_redraw_ || !(picture == picture_) || w != scaler_.columns().source_size() ||
                     h != scaler_.rows().source_size();
  picture_ = picture;
  scaler_.resize(w, h, picture.width, picture.height);

  uint8_t* origin = target.pixels + picture.y * target.pitch + picture.x * 4;
  auto& sent = presenter_->changed;
  sent.clear();
  if (whole) {
    // The bars beside the picture black, the picture scaled whole.
    for (int y = 0; y < target.height; ++y) {
      uint8_t* row = target.pixels + y * target.pitch;
      if (y < picture.y || y >= picture.y + picture.height) {
        std::memset(row, 0, target.width * 4u);
        continue;
      }
      std::memset(row, 0, picture.x * 4u);
      std::memset(row + (picture.x + picture.width) * 4, 0, (target.width - picture.x - picture.width) * 4u);
    }
    scaler_.scale(shown_.rgb().data(), {0, 0, w, h}, origin, target.pitch, target.layout);
    sent.push_back({0, 0, target.width, target.height});
  } else {
    for (const PixelRect& band : bands) {
      const PixelRect area = scaler_.scale(shown_.rgb().data(), band, origin, target.pitch, target.layout);
      if (!area.empty()) sent.push_back({picture.x + area.x, picture.y + area.y, area.width, area.height});
    }
  }
  if (!sent.empty()) {
    presenter_->show(window_);
    trace("frame " + program_);
  }
  full_redraw_ = false;
  policy_.presented(generation, monotonic_seconds());
}

void WindowHost::poll() {
  const size_t keys_before = keys_.size();
  pump_events();
  const double now = monotonic_seconds();
  if (policy_.at_poll(poll_kind(), display_.generation(), now)) present();
  // A program that reads the mouse shows its own pointer, or none.
  SDL_ShowCursor(mouse_in_use_ ? SDL_DISABLE : SDL_ENABLE);
  if (keys_.size() != keys_before || display_.generation() != activity_generation_) {
    activity_generation_ = display_.generation();
    last_activity_ = now;
  }
  double pause = now - last_activity_ > kIdleAfter ? kIdleRest : kBusyRest;
  // The clock read twice in the same tick, with the picture shown: a busy
  // wait for the next tick, which sees nothing new before it and rests until
  // then.
  if (poll_kind() == PollKind::ClockRead && same_tick_reads_ >= 2 && !policy_.pending(display_.generation())) {
    const double day = time_of_day_now();
    const double next_tick = static_cast<double>(sim::tick_at(day) + 1) / sim::kTicksPerSecond;
    pause = std::max(pause, std::min(next_tick - day, 1 / sim::kTicksPerSecond) + kPastTick);
  }
  rest(pause);
}

std::optional<std::string> WindowHost::next_key() {
  if (keys_.empty()) return std::nullopt;
  std::string k = std::move(keys_.front());
  keys_.pop_front();
  return k;
}

double WindowHost::time_of_day() {
  const double day = time_of_day_now();
  const long tick = sim::tick_at(day);
  same_tick_reads_ = tick == last_tick_ ? same_tick_reads_ + 1 : 1;
  last_tick_ = tick;
  return day;
}

double WindowHost::time_of_day_now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const double fraction = std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(t)).count();
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + std::clamp(fraction, 0.0, 0.999999);
}

void WindowHost::wait(double seconds) {
  const double end = monotonic_seconds() + seconds;
  for (;;) {
    pump_events();
    double now = monotonic_seconds();
    if (policy_.at_poll(PollKind::Wait, display_.generation(), now)) {
      present();
      now = monotonic_seconds();
    }
    const double left = end - now;
    if (left <= 0) return;
    double sleep = std::min(left, kWaitSlice);
    // Wake for the display's next refresh when a picture waits to be shown.
    if (policy_.pending(display_.generation())) sleep = std::min(sleep, std::max(0.0, policy_.next_refresh() - now));
    rest(std::max(sleep, 0.0002));
  }
}

MouseState WindowHost::mouse() {
  mouse_in_use_ = true;
  int wx = 0, wy = 0;
  const Uint32 buttons = SDL_GetMouseState(&wx, &wy);
  MouseState m;
  pointer_.set_geometry(picture_, display_.width(), display_.height());
  const PointerMotion::Point hand = pointer_.held() ? pointer_.hand() : pointer_.on_picture(wx, wy);
  m.x = hand.x;
  m.y = hand.y;
  if (buttons & SDL_BUTTON(SDL_BUTTON_LEFT)) m.buttons |= kMouseLeft;
  if (buttons & SDL_BUTTON(SDL_BUTTON_RIGHT)) m.buttons |= kMouseRight;
  if (buttons & SDL_BUTTON(SDL_BUTTON_MIDDLE)) m.buttons |= kMouseMiddle;
  m.buttons |= clicked_buttons_;
  clicked_buttons_ = 0;
  return m;
}

void WindowHost::tone(double hz, double seconds, double) {
  speaker_->play(seconds > 0 && hz > 0 ? std::vector<Note>{{hz, seconds}} : std::vector<Note>{});
}

void WindowHost::music(const std::string&, const std::vector<Note>& notes) { speaker_->play(notes); }

void WindowHost::beep() { speaker_->play({{800, kBeepSeconds}}); }

void WindowHost::console(const std::string& text) {
  // The console bell sounds through the speaker, once; the terminal gets the
  // rest of the text.
  std::string shown = text;
  std::erase(shown, '\a');
  if (!shown.empty()) {
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    std::fflush(stdout);
  }
  if (shown.size() != text.size()) beep();
}

void WindowHost::program_started(const std::string& name) {
  SDL_SetWindowTitle(window_, name.c_str());
  mouse_in_use_ = false;
  confine_mouse(false);
  program_ = name;
  trace("start " + name);
}

void WindowHost::program_ended(int) {
  confine_mouse(false);
  // Whatever the program left is shown before the window closes.
  if (policy_.pending(display_.generation())) present();
}

}  // namespace rt
