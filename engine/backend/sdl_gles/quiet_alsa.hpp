#pragma once
// ALSA prints its own errors to the terminal (eight lines on a machine without a sound card)
// before SDL learns that there is no device. This sends them to the game's log instead.
namespace engine {

class Log;

// Call before SDL opens audio; null stops sending to a log that is going away (the messages are
// dropped then, never printed). Without ALSA on the machine it does nothing.
void SendAlsaErrorsTo(Log* log);

}  // namespace engine
