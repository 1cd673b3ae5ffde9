/*
 * Keeps a thread that sleeps until the running frame's limit is up and aborts the process if that
 * frame has not ended. The frame's state is shared under one mutex.
 */
#include "drive/frame_watch.h"

#include <fmt/format.h>

#include <cstdlib>

namespace zorvi {

// The header declares the thread last, so the mutex and flags it uses exist before it starts.
FrameWatch::FrameWatch(std::chrono::milliseconds limit) : limit_(limit), watcher_([this] { watch(); }) {}

FrameWatch::~FrameWatch() {
  {
    const std::scoped_lock lock(mutex_);
    // Set under the lock, so that the watcher cannot miss the wake-up between testing the flag and
    // falling asleep.
    stopping_ = true;
  }
  wake_.notify_one();
  watcher_.join();
}

// No wake-up is needed: an idle sleep of 20 s that began before the frame ends before the frame's
// own 20 s do.
void FrameWatch::begin(long frame, std::string_view room) {
  const std::scoped_lock lock(mutex_);
  running_ = true;
  frame_ = frame;
  room_ = room;
  started_ = Clock::now();
}

void FrameWatch::end() {
  const std::scoped_lock lock(mutex_);
  running_ = false;
}

void FrameWatch::watch() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (running_ && Clock::now() - started_ >= limit_) {
      fmt::print(stderr, "frame {} in room {} has not ended after {} s\n", frame_, room_,
                 std::chrono::duration<double>(limit_).count());
      std::abort();
    }
    // A frame that began meanwhile is looked at again once its own limit is up.
    wake_.wait_for(lock, running_ ? started_ + limit_ - Clock::now() : limit_);
  }
}

}  // namespace zorvi
