#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace zorvi {

// Ends the process, naming the room and the frame, when a frame runs far longer than any real one, so that
// a frame that never ends fails what runs it instead of hanging. It does not measure speed.
class FrameWatch {
 public:
  explicit FrameWatch(std::chrono::milliseconds limit);
  FrameWatch(const FrameWatch&) = delete;
  FrameWatch& operator=(const FrameWatch&) = delete;
  ~FrameWatch();

  void begin(long frame, std::string_view room);
  void end();

 private:
  void watch();

  using Clock = std::chrono::steady_clock;
  std::chrono::milliseconds limit_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool running_ = false, stopping_ = false;
  long frame_ = 0;
  std::string room_;
  Clock::time_point started_;
  std::thread watcher_;
};

}  // namespace zorvi
