#pragma once
// The front end's process-wide choices, which the match reads when it starts.
namespace touchline {

class Menu {
public:
    static inline int flag = -1;          // -1 title screen, 0 match-up, 1 formation page, 2 starting
    static inline int positon = 0;        // chosen formation, 0 to 7
    static inline int country = 0;        // home team, 0 to 3
    static inline int visit = 0;          // opponent, 0 to 3
    static inline float timerate = 0.0f;  // match length: the clock starts at 300 + trunc(timerate x 200)
    static inline float diff = 0.0f;      // difficulty: opponents run at 0.5 + 0.5 x diff
    static inline int showmessage = 0;    // 1 while the no-gold dialog is open
};

}  // namespace touchline
