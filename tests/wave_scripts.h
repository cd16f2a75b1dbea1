// Scripts for driving the rope and spring programs: every frame of a run
// reads one key, so keys typed ahead decide at which frame a pause comes.
#pragma once
#include <string>

namespace wave_scripts {

// Keys that each use up one frame's stop check and do nothing else.
inline std::string idle_keys(int frames) { return frames > 0 ? "type " + std::string(frames, 'x') + "\n" : ""; }

// Long enough for `frames` frames of `period` seconds, with a margin.
inline std::string wait_for_frames(int frames, double period) {
  return "wait " + std::to_string(frames * period + 0.5) + "\n";
}

// From the still page of a scene: pauses at frame `n` (from 1), takes
// `pause_shot` of the pause, resumes, and takes `frame_shot` while frame
// n + 1 is drawn on the hidden page: the page it shows holds frame n (the
// shot comes at the second poll after the resume: the frame wait's, then
// frame n + 1's stop check).
inline std::string shoot_frame(int n, double period, const std::string& pause_shot, const std::string& frame_shot,
                               char pause_key = 'a') {
  return "key Space\n" + idle_keys(n - 1) + "key " + pause_key + "\n" + wait_for_frames(n, period) + "shot " +
         pause_shot + "\ntext " + pause_shot + ".txt\nkey Space\nwait 0.002\nshot " + frame_shot + "\n";
}

}  // namespace wave_scripts
