#pragma once
// The national sides on offer, one row of this table each: the name shown under the flag, the
// flag's picture and the dimmed one on the row's second page, the store key that says it was
// bought, its price and its kit. The menu, the kits, the command line and the checks of a run
// all read it, so a side is added or repriced here alone.
#include <array>

namespace touchline::teams {

// The two rows of the match-up page: the home side, and the computer's.
enum Row : int { kHomeRow = 0, kOpponentRow = 1 };
inline constexpr int kPerRow = 4;
inline constexpr int kPrice = 200;

// Shirt, shorts and socks as 0xRRGGBB.
struct Kit {
    const char* path;
    int shirt;
    int shorts;
    int socks;
};

struct Team {
    const char* name;
    const char* flag;
    const char* placeholder;  // the same slot on the row's second page
    const char* key;          // where the store keeps that it was bought; null for a free side
    // Brazil and France are owned at exactly 1, the others at anything but 0.
    bool ownedOnlyAtOne;
    int price;
    Kit kit;
};

// [row][index]: the index is `Menu::country` in the home row and `Menu::visit` in the other.
inline constexpr std::array<std::array<Team, kPerRow>, 2> kTeams = {{
    {{
        {"Australia",
         "Aurstralia",
         "Peru",
         nullptr,
         false,
         0,
         {"Materials/aust", 0xF2C318, 0x0E6B3A, 0xF2C318}},
        {"Brazil",
         "Brizal",
         "Poland",
         "baxi",
         true,
         kPrice,
         {"Materials/baxi", 0xF7DC1E, 0x1D4FA8, 0xF4F4F4}},
        {"Argentina",
         "Argentina",
         "Portugal",
         "Argentina_lock",
         false,
         kPrice,
         {"Materials/agenting", 0x74B7EA, 0x1A1A2E, 0xF4F4F4}},
        {"England",
         "England",
         "Sweden",
         "England_lock",
         false,
         kPrice,
         {"Materials/england", 0xF4F4F4, 0x1B2A5C, 0xF4F4F4}},
    }},
    {{
        {"Germany", "Germany", "Korea", nullptr, false, 0, {"Materials/deguo", 0xEDEDED, 0x111111, 0x111111}},
        {"France",
         "France",
         "Iceland",
         "faguo",
         true,
         kPrice,
         {"Materials/france", 0x1C3F94, 0xF4F4F4, 0xD42A32}},
        {"Mexico",
         "Mexico",
         "Russia",
         "Mexico_lock",
         false,
         kPrice,
         {"Materials/moxi", 0x0B7A43, 0xF4F4F4, 0xC8102E}},
        {"Spain",
         "Spain",
         "Serbia",
         "Spain_lock",
         false,
         kPrice,
         {"Materials/sp", 0xC8102E, 0x0D2257, 0x0D2257}},
    }},
}};

// The side at `index` of `row`; null outside the table.
inline const Team* Find(Row row, int index) {
    if (index < 0 || index >= kPerRow) return nullptr;
    return &kTeams[row][static_cast<std::size_t>(index)];
}

// Whether a side is the player's, given what the store holds under its key.
inline bool Owned(const Team& team, int stored) {
    if (team.key == nullptr) return true;
    return team.ownedOnlyAtOne ? stored == 1 : stored != 0;
}

}  // namespace touchline::teams
