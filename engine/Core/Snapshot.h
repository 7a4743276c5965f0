#pragma once
// A copy of a list taken before walking it, so that what the walk calls may change the list.
// The copies reuse buffers kept per element type and nesting depth: a walk that runs every
// frame allocates nothing once its buffer has grown to the list's size.

#include <cstddef>
#include <deque>
#include <vector>

template <typename T>
class TSnapshot {
 public:
  explicit TSnapshot(const std::vector<T>& Source) : Buffer(Acquire()) {
    Buffer.assign(Source.begin(), Source.end());
  }
  ~TSnapshot() {
    Buffer.clear();
    --Depth();
  }
  TSnapshot(const TSnapshot&) = delete;
  TSnapshot& operator=(const TSnapshot&) = delete;

  auto begin() const { return Buffer.cbegin(); }
  auto end() const { return Buffer.cend(); }
  size_t size() const { return Buffer.size(); }

 private:
  // A deque keeps the buffers in place while deeper walks add theirs.
  static std::deque<std::vector<T>>& Buffers() {
    thread_local std::deque<std::vector<T>> Pool;
    return Pool;
  }
  static size_t& Depth() {
    thread_local size_t Level = 0;
    return Level;
  }
  static std::vector<T>& Acquire() {
    std::deque<std::vector<T>>& Pool = Buffers();
    if (Depth() == Pool.size()) Pool.emplace_back();
    return Pool[Depth()++];
  }

  std::vector<T>& Buffer;
};
