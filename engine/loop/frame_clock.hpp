#pragma once
// The time source the frame pacer reads and waits on. The real one is the steady clock of the
// standard library; tests drive a fake one whose waits advance time without waiting.
namespace engine {

class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Seconds from an arbitrary start, never going back.
    virtual double Now() = 0;
    // Gives the processor away for about `seconds`; the OS may wake us late.
    virtual void Sleep(double seconds) = 0;
};

class SteadyFrameClock final : public FrameClock {
public:
    double Now() override;
    void Sleep(double seconds) override;
};

}  // namespace engine
