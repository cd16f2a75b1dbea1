// One run of chromix: everything the program keeps while it runs, made when
// it starts and gone when it ends, so that a second start in the same
// process starts afresh. The graphics library and the mouse driver are the
// bases the screens draw and poll with; the screens are its member functions,
// each defined in the file of its module.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>

#include "colour/f_souris.h"
#include "colour/graphics.h"
#include "colour/image_layout.h"
#include "colour/syn_gen_couleurs.h"
#include "colour/syn_gen_objets.h"

namespace colour {

class Chromix : gfx::Graphics, Souris {
 public:
  // The whole program: the opening screen, the presentation and its screens,
  // until "FIN".
  void run();

 private:
  // What the additive and subtractive screens do differently, for what they
  // share: the column of buttons, the fixed colours, the step of a level and
  // the polling loop.
  struct WorkScreen {
    char ascii;       // 'A' or 'S', as the picker and the diagram know the screen
    int buttons;      // in the right-hand column, left of "QUITTER"
    int highlight;    // the fill of a button pressed
    int arrow_inner;  // the arrows of the objects button, from its centre
    int arrow_outer;
    int diagram_view;  // the value of Num_fonc while the diagram is shown
    // Indices 8 to 15: the colours of the frame, the controls and the texts.
    int frame_and_control_levels[8][3];
    void (Chromix::*mixtures)();         // the seven mixtures' palette from the levels
    void (Chromix::*refresh_diagram)();  // the diagram's points after a change
    void (Chromix::*controls)();         // the areas below the work area, polled before the objects
    void (Chromix::*button_column)();    // a click on the column of buttons
  };
  static const WorkScreen kAdditive, kSubtractive;

  // The two halves of the presentation's background, read at the start.
  std::array<Image, 2> Ecran_pre{};

  // Entry k is colour index k + 1.
  std::array<C, 7> Couleur{};
  std::array<D, 7> Couleur_diag{};
  // Additive screen: the levels of the red, green and blue beams. Subtractive
  // screen: the transmission in percent, in its absorption band, of the filter
  // that absorbs red (cyan), green (magenta) and blue (yellow).
  std::array<int16_t, 3> Cou_add{};
  // The transmission in percent, in its pass band, of magenta, yellow, cyan.
  std::array<int16_t, 3> Cou_sous{};

  std::array<o, 3> Objet{};    // current centres
  std::array<o, 3> A_Objet{};  // the other set, for the gather and send-back
  // Each object's 201 x 155 box, holding the object in its bit on index 0.
  std::array<Image, 3> Objet_mem{};
  Image Sous_objet_mem;  // the background under the object being moved
  Image Archive_img;     // the picker's panel, as the screen keeps it

  // The view of a work screen: 0 the objects, then the screen's other views.
  int Num_fonc = 0;
  // The left edge of the right-hand column of buttons.
  int limite_QUITTER = 0;
  // The separators between the buttons of that column.
  std::array<int, 2> limite_bouton{};

  // What the screens share (syn_gen.cpp): the palette at one grey level, and
  // the end of a step done with a button.
  // Every colour index at the grey level X (0 to 63).
  void Palette_a(int X);
  // Polls until the left button is up.
  void Bouton_g_repos();
  // Ends a step that a held right button repeats: waits for the left button's
  // release, and while the right button is held keeps the repeat to a steady
  // pace, whatever the speed of the polling.
  void Fin_pas_repete();
  // The fill and drawing colours of a button: normal, highlighted or blanked.
  void button_style(int fill, int colour);
  // The opening screen, the presentation and its loop.
  void opening_palette();
  void presentation_palette(int last_index);
  void wait_for_right_button();
  void Aff_pre_MOLVER();
  void forme_presentation();
  void Aff_presentation();
  void show_opening_again();
  void presentation_loop();

  // The colours of the seven mixtures (indices 1 to 7), their chromaticity
  // coordinates and the chromaticity diagram shown by both work screens
  // (syn_gen_couleurs.cpp).
  void Calcul_palette_add();
  void Calcul_palette_sous();
  void Calc_coor_trichromatiques(int cou);
  void Aff_coor_trichromatiques(int cou);
  void Aff_Points_diagramme();
  // 'A' from the additive screen, anything else from the subtractive one.
  void Diagramme_col(char c);
  void Rafrai_diagramme_add();
  void Rafrai_diagramme_sous();
  void set_mixture(int k, int rouge, int vert, int bleu);
  void save_marker_background(D& d);
  void draw_axes();
  void draw_spectral_locus();
  void refresh_points(int text_colour);

  // The three movable objects of a work screen (syn_gen_objets.cpp): discs of
  // light or filters, each drawn in its own colour bit and combined with OR,
  // so that an overlap shows the index of its mixture.
  // 0 draws discs (additive screen), any other value rectangles.
  void Init_Objet(int o);
  // Moves object `cou` with the mouse until the next left click.
  void Bouge_Objet(int cou);
  // The picker: 'S' from the subtractive screen, anything else from the
  // additive one. Returns the object chosen.
  int Selec_Objet(char ascii);
  // With the left button down (as the last poll read it) gathers the objects on
  // the centre, otherwise exchanges the current and the other centres.
  void Ass_Dess_Objets();
  // The three object images put with OR at their centres.
  void put_back_objects();
  // A left click in the work area while the objects are shown: the object under
  // the pointer is moved, through the picker when the click falls on an overlap.
  void Clic_Objet(char ascii);
  void get_box(int x, int y, Image& image);
  void put_box(int x, int y, const Image& image, gfx::PutMode mode);
  void clear_box(const o& c);
  bool all_gathered() const;
  void prepare_picker(char ascii, int overlap);

  // What both work screens share (work_screen.cpp).
  // The screen's polling loop, from the click that entered it to "QUITTER".
  void run_work_screen(const WorkScreen& s);
  bool held() const;
  void clear_work_area();
  // The separators of the column of buttons, into limite_bouton.
  void divide_button_column(const WorkScreen& s);
  void draw_objects_button(const WorkScreen& s);
  void press_objects_button(const WorkScreen& s);
  // The icon of the objects button, centred on cx: a vertical double arrow and
  // two horizontal ones from `inner` to `outer` pixels on each side of it.
  void arrows_of_objects_button(int cx, int inner, int outer);
  void set_frame_and_control_levels(const WorkScreen& s);
  void refresh_diagram_if_shown(const WorkScreen& s);
  // After a step of a "-" or "+" box: the mixtures, the diagram, the pace of
  // the repeat, and the pointer freed.
  void end_of_step(const WorkScreen& s);

  // The additive synthesis screen (syn_add.cpp): three beams of light, red,
  // green and blue, with their potentiometers, the pair panel and the
  // chromaticity diagram; and the frame with its "QUITTER" cell that the
  // subtractive screen shares.
  void Synthese_add();
  // The frame and the "QUITTER" cell; sets limite_QUITTER.
  void Aff_contour();
  void Aff_bouton_ad_add();
  void Aff_bouton_diag_add();
  void Aff_potar_add(int cou);
  void IN_DE_faisceau(int cou, int s);
  // True when a left click falls in the "QUITTER" cell.
  bool clic_QUITTER() const;
  void set_beam_palette(int cou);
  void draw_additive_screen();
  bool step_beam(int k, int s);
  void additive_potentiometers();
  bool all_levels(bool (*test)(int)) const;
  void step_beams(std::initializer_list<int> beams, int s);
  void pair_panel();
  void additive_buttons();
  void additive_controls();

  // The subtractive synthesis screen (syn_sous.cpp): three filters, magenta,
  // yellow and cyan, in white light, each with the potentiometers of its pass
  // band and of its absorption band; its views are the filters, their
  // spectral curves and the chromaticity diagram.
  void Synthese_sous();
  void Aff_potar_sous(int ob);
  void Aff_bouton_ad_sous();
  void Aff_bouton_spectral();
  void Aff_bouton_diag_sous();
  void Trans_spectre();
  void Aff_car_spec_filtre(int f);
  int16_t& stop_of(int ob);
  int16_t& pass_of(int ob);
  void normal_buttons();
  void draw_subtractive_screen();
  void levels_changed();
  bool boxes(int k);
  void subtractive_potentiometers();
  void spectrum_button();
  void diagram_button();
  void subtractive_buttons();
  void subtractive_controls();
};

}  // namespace colour
