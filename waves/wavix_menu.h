// What the propagation programs WAVIX1 to WAVIX7 share: their three-choice
// menu, whose third choice starts the series menu "wavix", and the framed
// prompt of their presentation pages.
#pragma once
#include <functional>
#include <string_view>

#include "toolkit/screens.h"

namespace waves::wavix {

constexpr float kGreen = 2;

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

}  // namespace waves::wavix
