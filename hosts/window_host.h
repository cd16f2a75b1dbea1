// The window host: the picture in a resizable desktop window at 4:3, sharply
// scaled and letterboxed, shown only while the program waits; the keyboard
// and mouse; a square-wave speaker opened at the first sound.
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "hosts/desktop_pointer.h"
#include "hosts/pointer_motion.h"
#include "hosts/presentation_policy.h"
#include "hosts/sharp_scaler.h"
#include "hosts/shown_picture.h"
#include "runtime/host.h"

struct SDL_Window;

namespace rt {

class WindowHost : public Host {
 public:
  // Keys typed ahead are kept up to the size of the keyboard buffer of the
  // programs' era; more are dropped, so a held key leaves no backlog.
  static constexpr size_t kTypeAhead = 15;

  // Throws std::runtime_error with a clear message when there is no display.
  explicit WindowHost(const std::string& title = "Sciences");
  ~WindowHost() override;
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  void poll() override;
  std::optional<std::string> next_key() override;
  double time_of_day() override;
  void wait(double seconds) override;
  bool has_mouse() override { return true; }
  MouseState mouse() override;
  void confine_mouse(bool confined) override;
  void tone(double hz, double seconds, double ticks) override;
  void music(const std::string& text, const std::vector<Note>& notes) override;
  void beep() override;
  void console(const std::string& text) override;
  void program_started(const std::string& name) override;
  void program_ended(int) override;
  void runtime_error(const std::string&) override {}

  // The last picture shown, RGB at the display's size, pointer included; and
  // where it stands in the window.
  const std::vector<uint8_t>& last_frame() const { return shown_.rgb(); }
  int last_frame_width() const { return shown_.width(); }
  int last_frame_height() const { return shown_.height(); }
  PixelRect picture_rect() const { return picture_; }
  // How the picture reaches the window: "surface", "software" or "accelerated".
  const std::string& presenter_name() const;

 private:
  struct Presenter;
  struct Speaker;

  void pump_events();
  void push_key(std::string key);
  void present();
  void toggle_fullscreen();
  void grab_pointer();
  bool focused() const;
  void window_changed(bool reported);
  void trace(const std::string& what);
  static double time_of_day_now();

  SDL_Window* window_ = nullptr;
  std::unique_ptr<Presenter> presenter_;
  PresentationPolicy policy_;
  SharpScaler scaler_;
  PixelRect picture_;
  bool spanning_screen_ = false;  // full screen without a window manager
  PixelRect windowed_;            // the window's place before that
  bool full_redraw_ = true;
  ShownPicture shown_;
  double last_activity_ = 0;
  uint64_t activity_generation_ = 0;
  bool mouse_in_use_ = false;
  PointerMotion pointer_;
  std::unique_ptr<DesktopPointer> desktop_pointer_;  // none: the pointer's window places
  PointerMotion::Point window_corner_;               // where they count from
  unsigned clicked_buttons_ = 0;                     // pressed since the program last read the mouse
  std::deque<std::string> keys_;
  std::unique_ptr<Speaker> speaker_;
  std::string program_;
  FILE* trace_ = nullptr;    // frame log for the benchmark, when asked for
  long last_tick_ = -1;      // the clock's tick at the program's last read
  int same_tick_reads_ = 0;  // reads in a row that gave that tick
};

}  // namespace rt
