// Heap allocations of steady frames (nothing changes on the screen or in the scene), counted by
// this program's own operator new: the idle rooms and the launch menu with the pointer on the
// window. The goal is none.

#include <atomic>
#include <cstdlib>
#include <new>

#include "BenchRoom.h"

namespace {
std::atomic<uint64_t> GAllocations{0};

void* CountedAllocation(std::size_t Size, std::size_t Alignment) {
  GAllocations.fetch_add(1, std::memory_order_relaxed);
  if (Size == 0) Size = 1;
  void* Memory = Alignment > alignof(std::max_align_t)
                     ? std::aligned_alloc(Alignment, (Size + Alignment - 1) / Alignment * Alignment)
                     : std::malloc(Size);
  if (!Memory) throw std::bad_alloc();
  return Memory;
}
}  // namespace

void* operator new(std::size_t Size) {
  return CountedAllocation(Size, 0);
}
void* operator new[](std::size_t Size) {
  return CountedAllocation(Size, 0);
}
void* operator new(std::size_t Size, std::align_val_t Alignment) {
  return CountedAllocation(Size, std::size_t(Alignment));
}
void* operator new[](std::size_t Size, std::align_val_t Alignment) {
  return CountedAllocation(Size, std::size_t(Alignment));
}
void operator delete(void* Memory) noexcept {
  std::free(Memory);
}
void operator delete[](void* Memory) noexcept {
  std::free(Memory);
}
void operator delete(void* Memory, std::size_t) noexcept {
  std::free(Memory);
}
void operator delete[](void* Memory, std::size_t) noexcept {
  std::free(Memory);
}
void operator delete(void* Memory, std::align_val_t) noexcept {
  std::free(Memory);
}
void operator delete[](void* Memory, std::align_val_t) noexcept {
  std::free(Memory);
}
void operator delete(void* Memory, std::size_t, std::align_val_t) noexcept {
  std::free(Memory);
}
void operator delete[](void* Memory, std::size_t, std::align_val_t) noexcept {
  std::free(Memory);
}

namespace {

using namespace BenchRoom;

// The allocations of the frames after the warm-up, per frame, and how many frames allocated at
// all (a collection, every 600th frame, is measured apart and may fall among them).
void CountSteadyFrames(benchmark::State& State) {
  FEngine::Get().AdvanceSeconds(1.0f);
  uint64_t Total = 0;
  int64_t Frames = 0, FramesAllocating = 0;
  for (auto _ : State) {
    const uint64_t Before = GAllocations.load();
    FEngine::Get().Tick();
    const uint64_t Made = GAllocations.load() - Before;
    Total += Made;
    FramesAllocating += Made > 0;
    ++Frames;
  }
  State.counters["allocations_per_frame"] = double(Total) / double(std::max<int64_t>(Frames, 1));
  State.counters["frames_allocating"] = double(FramesAllocating);
}

void IdleRoomAllocations(benchmark::State& State, const char* Map) {
  if (!StartWalkingInRoom(Map)) return State.SkipWithError("the room did not start");
  CountSteadyFrames(State);
  Stop();
}
BENCHMARK_CAPTURE(IdleRoomAllocations, double_room, "navigazione01")->Iterations(599);
BENCHMARK_CAPTURE(IdleRoomAllocations, twin_room, "navigazione02")->Iterations(599);

void BM_LaunchMenuAllocations(benchmark::State& State) {
  if (!Start("")) return State.SkipWithError("the launch menu did not start");
  FEngine::Get().AdvanceSeconds(3.5f);
  FViewportInput::Get().MovePointerTo({1500, 300});
  CountSteadyFrames(State);
  Stop();
}
BENCHMARK(BM_LaunchMenuAllocations)->Iterations(599);

}  // namespace

BENCHMARK_MAIN();
