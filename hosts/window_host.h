// The window host: the picture in a resizable desktop window at 4:3, the
// keyboard and mouse, and a square-wave speaker.
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "runtime/host.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace rt {

class WindowHost : public Host {
 public:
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
  void tone(double hz, double seconds, double ticks) override;
  void music(const std::string& text, const std::vector<Note>& notes) override;
  void beep() override;
  void console(const std::string& text) override;
  void program_started(const std::string& name) override;
  void program_ended(int) override { present(true); }
  void runtime_error(const std::string&) override {}

  // The last picture sent to the window, RGB at the display's size, pointer
  // included; and the size of the 4:3 area it is stretched to.
  const std::vector<uint8_t>& last_frame() const { return last_frame_; }
  int last_frame_width() const { return last_width_; }
  int last_frame_height() const { return last_height_; }
  void logical_size(int& width, int& height) const;

  // Shows the display now if it changed since it was last shown.
  void present(bool force = false);

 private:
  void pump_events();
  void toggle_fullscreen();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int texture_width_ = 0, texture_height_ = 0;
  uint64_t shown_generation_ = ~0ull;
  double last_present_ = -1;
  uint64_t idle_generation_ = 0;
  double last_activity_ = 0;
  bool mouse_in_use_ = false;
  unsigned clicked_buttons_ = 0;  // pressed since the program last read the mouse
  std::deque<std::string> keys_;
  std::vector<uint8_t> last_frame_;
  int last_width_ = 0, last_height_ = 0;
  struct Speaker;
  std::unique_ptr<Speaker> speaker_;
};

}  // namespace rt
