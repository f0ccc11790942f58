#pragma once
// How a background scene load's work keeps pace with the frames (see BackgroundLoad).
namespace engine {

enum class LoadPacing { Lockstep, Free, FrameThread };

}  // namespace engine
