// What the propagation programs WAVIX1 to WAVIX7 share: their three-choice
// menu, whose third choice starts the series menu "wavix", the framed
// prompt of their presentation pages, and the axes of their time graphs.
#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "toolkit/screens.h"
#include "wave_engine/wave_engine.h"

namespace waves::wavix {

constexpr float kGreen = 2, kLightRed = 12, kWhite = 15;

// The three menu lines, each label and its hint in one text.
struct MenuLabels {
  std::string_view presentation, simulation, leave;
};
constexpr MenuLabels kShortLabels{"Pour la présentation du logiciel:         Appuyez sur 1",
                                  "Pour lancer le logiciel:                  Appuyez sur 2",
                                  "Pour revenir au menu:                     Appuyez sur 3"};
constexpr MenuLabels kLongLabels{"Pour la présentation du logiciel:          Appuyez sur 1",
                                 "Pour lancer le logiciel:                   Appuyez sur 2",
                                 "Pour revenir au menu:                      Appuyez sur 3"};

// The menu, built again after the presentation and after a run; "3" starts
// "wavix" (with the whole screen made the viewport again first where
// `reset_viewport` is set).
void run_menu(std::function<void()> screen, const MenuLabels& labels, std::function<void()> presentation,
              std::function<void()> simulation, bool reset_viewport = false);

// "Appuyez sur une touche pour revenir au menu" inside two green outlines.
tk::Prompt presentation_prompt();

// The title inside two green outlines, `outer` being the outer one.
void outlined_title(const tk::Rect& outer, std::string_view title);

// The axes of the graphs of S and M: S's vertical axis at `s_axis_x`, the
// heads of the time axes drawn as two strokes back to `s_head_x` and
// `m_head_x`, the labels "yS", "yM", "t" and "Θ".
std::vector<wave::GraphLayout> graph_axes(float s_axis_x, float m_head_x);

// Each point of a rope strip from its row of the frame before (the entry
// `back` further) to its row now, and likewise a marker's circle.
void move_rope(const wave::MediumStrip& strip, const wave::DisplacementTable& y, float k, float back);
void move_marker(float x, float colour, const wave::DisplacementTable& y, float k, float back);

// The series' filled green band with its lines printed over it.
void green_band(const tk::Rect& band, std::initializer_list<tk::Text> lines);

}  // namespace waves::wavix
