#pragma once
// The game's process-wide statics live in the classes that own them. A real run sets them once,
// when the process starts; a tool that plays several matches in one process (the headless
// simulator, the tests) puts them back to their start values between matches with this.
//
// Each such class keeps its statics in a nested `Statics` whose member initialisers are the start
// values, and a `ResetStatics()` that assigns a fresh one; this reset calls each of those, so a
// class that gains statics adds one line here.
namespace touchline {

void ResetProcessStatics();

}  // namespace touchline
