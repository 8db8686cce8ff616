/*
 * Supplies the default opponent names. They sit in a function-local static built on first use; the
 * constructor copies them, so changing one championship's list leaves the defaults and other
 * championships untouched.
 */
#include "game/championship/Championship.hpp"

namespace huck {

Championship::Championship() : OpponentTeamsNames(DefaultOpponentTeamsNames()) {}

const std::vector<std::string>& Championship::DefaultOpponentTeamsNames() {
    static const std::vector<std::string> names{
        "Sockeye",    "Pony",         "Warhawks",   "Eruption",     "Brute Squad",  "Revolver",
        "Revolution", "Riot",         "Ironside",   "Mixtape",      "Johnny Bravo", "Sub Zero",
        "Vortex",     "Ring of Fire", "Truck Stop", "Sober Rhinos", "Elements",     "Bankroll",
        "BUDA",       "ATLiens",      "Triforce",   "Gigolo",
    };
    return names;
}

}  // namespace huck
