#pragma once
// The game's process-wide statics live in the classes that own them. A real run sets them once,
// when the process starts; a tool that plays several matches in one process (the headless
// simulator, the tests) puts them back to their start values between matches with this.
namespace touchline {

void ResetProcessStatics();

}  // namespace touchline
