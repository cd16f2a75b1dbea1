// What the screens of chromix share: the palette at one grey level, and the
// end of a step done with a button.
#pragma once

namespace colour {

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

}  // namespace colour
