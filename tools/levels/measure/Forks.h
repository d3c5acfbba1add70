#pragma once

#include <functional>
#include <string>

namespace lumbrook::levels {

/// What a copy of this process has made of a job.
struct ForkResult {
    bool isOk = false;
    std::string text; // The job's answer, or why there is none.
};

/// Runs `work(0)` to `work(count - 1)`, each in a copy of this process and `atOnce` at a time, and hands their results
/// to `onDone` as they come. Nothing that a job does reaches this process, not even a crash. Only the calling thread is
/// copied, and an answer has to fit a pipe's buffer.
void runForked(int count, int atOnce, const std::function<std::string(int)>& work,
               const std::function<void(int, const ForkResult&)>& onDone);

} // namespace lumbrook::levels
