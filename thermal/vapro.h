// VAPRO's machines, each entered from the menu: it clears the screen itself,
// runs until the user leaves, and returns to the menu, which clears the
// screen for its lines (the diesel engine may end the program instead).
#pragma once

namespace thermal::vapro {

enum class SteamAdmission { Full, WithExpansion };
void run_steam_engine(SteamAdmission admission);
void run_turbine();
enum class FourStroke { Petrol, Diesel };
void run_four_stroke_engine(FourStroke engine);

}  // namespace thermal::vapro
