#include "hosts/window_host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <stdexcept>

#include "runtime/cp437.h"
#include "runtime/utf8.h"

namespace rt {
namespace {

constexpr int kLogicalWidth = 640, kLogicalHeight = 480;  // the 4:3 picture
constexpr double kPresentInterval = 1.0 / 60.0;
// Each poll rests the host: briefly while the picture or the input is
// changing, longer once nothing has happened for a while (a menu waiting).
constexpr Uint32 kBusyRestMs = 1, kIdleRestMs = 8;
constexpr double kIdleAfter = 0.25;

double monotonic_seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// The pointer: 1 = black outline, 2 = white inside.
constexpr const char* kPointer[] = {"1",        "11",        "121",       "1221",       "12221",   "122221",
                                    "1222221",  "12222221",  "122222221", "1222211111", "1221221", "121 1221",
                                    "11  1221", "     1221", "     1221", "      11"};

}  // namespace

// A square wave fed by the audio callback: a queue of notes, the first one
// sounding.
struct WindowHost::Speaker {
  SDL_AudioDeviceID device = 0;
  int rate = 44100;
  std::deque<Note> notes;  // guarded by the audio device lock
  double phase = 0;
  double left = 0;  // seconds left of the front note

  static void callback(void* self, Uint8* stream, int len) {
    static_cast<Speaker*>(self)->fill(reinterpret_cast<int16_t*>(stream), len / 2);
  }

  void fill(int16_t* out, int samples) {
    const double dt = 1.0 / rate;
    for (int i = 0; i < samples; ++i) {
      while (!notes.empty() && left <= 0) {
        notes.pop_front();
        if (!notes.empty()) left = notes.front().seconds;
      }
      int16_t v = 0;
      if (!notes.empty()) {
        const Note& n = notes.front();
        if (n.hz > 20 && n.hz < 20000) {
          phase += n.hz * dt;
          phase -= std::floor(phase);
          v = phase < 0.5 ? 3000 : -3000;
        }
        left -= dt;
      }
      out[i] = v;
    }
  }

  void play(const std::vector<Note>& sequence) {
    if (!device) return;
    SDL_LockAudioDevice(device);
    notes.assign(sequence.begin(), sequence.end());
    left = notes.empty() ? 0 : notes.front().seconds;
    SDL_UnlockAudioDevice(device);
  }
};

WindowHost::WindowHost(const std::string& title) : speaker_(std::make_unique<Speaker>()) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw std::runtime_error(std::string("SDL window: ") + SDL_GetError());
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) throw std::runtime_error(std::string("SDL renderer: ") + SDL_GetError());
  SDL_RenderSetLogicalSize(renderer_, kLogicalWidth, kLogicalHeight);
  SDL_StartTextInput();

  // No sound device means silence, not a failure.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &Speaker::callback;
    want.userdata = speaker_.get();
    speaker_->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (speaker_->device) {
      speaker_->rate = have.freq;
      SDL_PauseAudioDevice(speaker_->device, 0);
    }
  }
  present(true);
}

WindowHost::~WindowHost() {
  if (speaker_->device) SDL_CloseAudioDevice(speaker_->device);
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void WindowHost::toggle_fullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  present(true);
}

void WindowHost::pump_events() {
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
      case SDL_TEXTINPUT:
        // Each character a key, as UTF-8 like every text of the programs;
        // only characters the screen can show count.
        for (char32_t c : decode_utf8(e.text.text)) {
          if (c == 0 || !unicode_to_cp437(c)) continue;
          std::string key;
          append_utf8(key, c);
          keys_.push_back(key);
        }
        break;
      case SDL_KEYDOWN: {
        const SDL_Keycode k = e.key.keysym.sym;
        const bool alt = e.key.keysym.mod & KMOD_ALT;
        if ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && alt) {
          toggle_fullscreen();
        } else if (k == SDLK_RETURN || k == SDLK_KP_ENTER) {
          keys_.push_back("\r");
        } else if (k == SDLK_ESCAPE) {
          keys_.push_back("\x1b");
        } else if (k == SDLK_BACKSPACE) {
          keys_.push_back("\b");
        } else if (k == SDLK_TAB) {
          keys_.push_back("\t");
        } else if (k == SDLK_UP) {
          keys_.push_back(std::string("\0H", 2));
        } else if (k == SDLK_DOWN) {
          keys_.push_back(std::string("\0P", 2));
        } else if (k == SDLK_LEFT) {
          keys_.push_back(std::string("\0K", 2));
        } else if (k == SDLK_RIGHT) {
          keys_.push_back(std::string("\0M", 2));
        } else if (k >= SDLK_F1 && k <= SDLK_F10) {
          keys_.push_back(std::string(1, '\0') + static_cast<char>(59 + (k - SDLK_F1)));
        }
        break;
      }
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) present(true);
        break;
      default: break;
    }
  }
}

void WindowHost::present(bool force) {
  const double now = monotonic_seconds();
  if (!force) {
    if (display_.generation() == shown_generation_) return;
    if (last_present_ >= 0 && now - last_present_ < kPresentInterval) return;
  }
  const int w = display_.width(), h = display_.height();
  if (!texture_ || texture_width_ != w || texture_height_ != h) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, w, h);
    texture_width_ = w;
    texture_height_ = h;
  }
  last_frame_ = display_.visible_rgb();
  last_width_ = w;
  last_height_ = h;
  if (display_.pointer_shown) {
    for (int dy = 0; dy < static_cast<int>(std::size(kPointer)); ++dy)
      for (int dx = 0; kPointer[dy][dx]; ++dx) {
        const char p = kPointer[dy][dx];
        const int x = display_.pointer_x + dx, y = display_.pointer_y + dy;
        if (p == ' ' || x < 0 || y < 0 || x >= w || y >= h) continue;
        const uint8_t v = p == '1' ? 0 : 255;
        std::fill_n(&last_frame_[static_cast<size_t>((y * w + x) * 3)], 3, v);
      }
  }
  if (texture_) SDL_UpdateTexture(texture_, nullptr, last_frame_.data(), w * 3);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (texture_) SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  shown_generation_ = display_.generation();
  last_present_ = now;
}

void WindowHost::logical_size(int& width, int& height) const { SDL_RenderGetLogicalSize(renderer_, &width, &height); }

void WindowHost::poll() {
  const size_t keys_before = keys_.size();
  pump_events();
  present();
  // A program that reads the mouse shows its own pointer, or none.
  SDL_ShowCursor(mouse_in_use_ ? SDL_DISABLE : SDL_ENABLE);
  const double now = monotonic_seconds();
  if (keys_.size() != keys_before || display_.generation() != idle_generation_) {
    idle_generation_ = display_.generation();
    last_activity_ = now;
  }
  SDL_Delay(now - last_activity_ > kIdleAfter ? kIdleRestMs : kBusyRestMs);
}

std::optional<std::string> WindowHost::next_key() {
  if (keys_.empty()) return std::nullopt;
  std::string k = std::move(keys_.front());
  keys_.pop_front();
  return k;
}

double WindowHost::time_of_day() {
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
    present();
    const double left = end - monotonic_seconds();
    if (left <= 0) return;
    SDL_Delay(static_cast<Uint32>(std::clamp(left * 1000.0, 0.0, 5.0)));
    if (left < 0.001) return;
  }
}

MouseState WindowHost::mouse() {
  mouse_in_use_ = true;
  int wx = 0, wy = 0;
  const Uint32 buttons = SDL_GetMouseState(&wx, &wy);
  float lx = 0, ly = 0;
  SDL_RenderWindowToLogical(renderer_, wx, wy, &lx, &ly);
  MouseState m;
  m.x = std::clamp(static_cast<int>(lx * display_.width() / kLogicalWidth), 0, display_.width() - 1);
  m.y = std::clamp(static_cast<int>(ly * display_.height() / kLogicalHeight), 0, display_.height() - 1);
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

void WindowHost::beep() { speaker_->play({{800, 0.25}}); }

void WindowHost::console(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
  // The console bell rang through the speaker.
  if (text.find('\a') != std::string::npos) beep();
}

void WindowHost::program_started(const std::string& name) {
  SDL_SetWindowTitle(window_, name.c_str());
  mouse_in_use_ = false;
}

}  // namespace rt
