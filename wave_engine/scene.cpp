// The stop check, the frames of a scene and the loop of its passes.
#include "toolkit/frame_loop.h"
#include "wave_engine/wave_engine.h"

namespace wave {

// ---- The stop check ---------------------------------------------------------

StopCheck plain_stop_check(PlainPause p) {
  // The band is copied into the prompt, and p into the pause below, because the returned check is
  // used after this call has ended.
  const auto prompt = [band = p.band](const tk::Text& text) {
    if (band) band();
    tk::put_text(text);
  };
  StopCheck check;
  check.running = [prompt, text = p.running] { prompt(text); };
  check.pause = [prompt, p](const Frame& frame) {
    select_page(Page::Still);
    if (p.show) p.show(frame);
    prompt(p.resume);
    tk::wait_any_key();
    if (p.hide) p.hide(frame);
    prompt(p.running_again);
  };
  return check;
}

// ---- The scene and its passes ---------------------------------------------

int Passes::count() const {
  int n = 0;
  // Steps through K as run_passes does instead of dividing, so that both round alike: 900 down to
  // 150 by 10 counts 76. With first at or above last, the step must be above 0 or the loop does
  // not end.
  for (float k = first; k >= last; k -= step) ++n;
  return n;
}

// An entry shows at x = index − K − shift, so a K falling by 10 a pass moves the picture 10 pixels
// to the right, and a shift of −5 puts frame B halfway. K + x + shift must stay inside the table:
// K = 900 with x = 550 reads entry 1450.
float medium_value(const Scene& scene, const Frame& frame, float x) {
  if (scene.profile) return scene.profile(frame, x);
  return (*scene.table)(frame.k + x + frame.shift);
}

void show_start_screens(const Scene& scene) {
  draw_on_both_pages([&] {
    if (scene.static_picture) scene.static_picture();
    draw_graph_layout(scene.graphs);
  });
  select_page(Page::Still);
  if (scene.still_picture) scene.still_picture();
  tk::put_text(scene.still_prompt);
  tk::wait_any_key();
}

void draw_frame(const Scene& scene, const Frame& frame) {
  wipe_strip(scene.strip, frame);
  if (scene.before_medium) scene.before_medium(frame);
  if (scene.draw_medium) {
    scene.draw_medium(frame);
  } else {
    draw_medium(scene.strip, [&](float x) { return medium_value(scene, frame, x); });
  }
  if (scene.after_medium) scene.after_medium(frame);
  for (const auto& marker : scene.markers) {
    const auto& shift = frame.frame_b() ? marker.shift_b : marker.shift_a;
    // A marker with a shift for one frame only takes the medium's value under x in the other. A
    // shift reads the table even when the scene has a profile, so the table must then be set.
    const float value = shift ? (*scene.table)(frame.k + *shift) : medium_value(scene, frame, marker.x);
    draw_marker(scene.strip, marker.x, value, marker.colour);
  }
  if (!scene.samples.pairs.empty()) take_samples(scene.samples, scene.strip.kind, *scene.table, frame.k);
  if (scene.extra_samples) scene.extra_samples(frame.k);
}

RunEnd run_passes(const Scene& scene) {
  const Passes& p = scene.passes;
  const StopCheck& stop = scene.stop;
  // Frames A then B of each pass.
  float k = p.first;
  int pass = 0;
  bool on_b = false;
  // Built anew from k, pass and on_b at each use, so the callbacks below agree on the current
  // frame.
  const auto frame = [&] { return on_b ? Frame{Page::B, k, p.shift_b(), pass} : Frame{Page::A, k, 0, pass}; };
  const auto end = tk::run_frames({
      .pacing = scene.paced_period ? tk::FramePacing::FromFrameStart : tk::FramePacing::AfterPreviousWaitClockRead,
      .period = scene.paced_period ? static_cast<double>(*scene.paced_period) : scene.frame_period,
      .runs = [&] { return k >= p.last; },
      .before_start = [&] { select_page(frame().page); },
      .draw = [&] { draw_frame(scene, frame()); },
      .next =
          [&] {
            // K changes only after frame B, so both frames of a pass share it and the test on
            // p.last cannot part them.
            if (on_b) {
              k -= p.step;
              ++pass;
            }
            on_b = !on_b;
          },
      // Once a pass on the still page, or after the frames.
      .check = stop.before_frames ? tk::PauseCheck::BeforeStart : tk::PauseCheck::BeforeWait,
      .pause_form = stop.form,
      .checks =
          [&] {
            if (stop.before_frames) return !on_b;
            return !on_b || !p.check_b_from || k >= *p.check_b_from;
          },
      .before_check = stop.running,
      .on_pause =
          [&] {
            // A check made ahead of the pass belongs to neither frame, so the pause gets the still
            // page, shift 0 and the coming K.
            if (stop.pause) stop.pause(stop.before_frames ? Frame{Page::Still, k, 0, pass} : frame());
          },
  });
  return end == tk::FrameRunEnd::Left ? RunEnd::Left : RunEnd::Completed;
}

RunEnd run_scene(const Scene& scene) {
  show_start_screens(scene);
  return run_passes(scene);
}

}  // namespace wave
