/*
 * Runs jobs in forked children and reports their results in the parent. `runForked` starts
 * children up to the limit and otherwise waits for one to end; `answer` sends the child's text
 * down its own pipe, and `collect` reads it and judges the exit status. Results come in the order
 * in which children end, hence the index in `Job`.
 */
#include "measure/Forks.h"

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstring>

namespace lumbrook::levels {

namespace {

struct Job {
    int index = 0;
    int answerPipe = -1;
};

[[noreturn]] void answer(int pipe, const std::function<std::string()>& work) {
    ForkResult result;
    try {
        result = {true, work()};
    } catch (const std::exception& error) {
        result.text = error.what();
    }
    // The parent reads after the child has ended, so the answer must fit the pipe unread. Text
    // beyond PIPE_BUF is cut off.
    const bool isSent = write(pipe, result.text.data(), std::min<std::size_t>(result.text.size(), PIPE_BUF)) >= 0;
    // The copy must not take down what it shares with the original.
    _exit(result.isOk && isSent ? EXIT_SUCCESS : EXIT_FAILURE);
}

ForkResult collect(int pipe, int status) {
    std::string text(PIPE_BUF, '\0');
    text.resize(std::max<ssize_t>(0, read(pipe, text.data(), text.size())));
    close(pipe);
    if (WIFSIGNALED(status))
        return {false, strsignal(WTERMSIG(status))};
    return {WEXITSTATUS(status) == EXIT_SUCCESS, text};
}

int checked(int result) {
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), "cannot run a job");
    return result;
}

} // namespace

void runForked(int count, int atOnce, const std::function<std::string(int)>& work,
               const std::function<void(int, const ForkResult&)>& onDone) {
    std::map<pid_t, Job> running;
    for (int next = 0; next < count || !running.empty();) {
        // `atOnce` has to be at least 1, or there would be no child to wait for.
        if (next < count && std::ssize(running) < atOnce) {
            int ends[2];
            checked(pipe(ends));
            const pid_t child = checked(fork());
            if (child == 0)
                answer(ends[1], [&] { return work(next); });
            // Were this end left open here, `read` would wait forever for a child that died
            // without writing.
            close(ends[1]);
            running[child] = {next++, ends[0]};
        } else if (int status = 0; const auto job = running.extract(checked(wait(&status)))) {
            onDone(job.mapped().index, collect(job.mapped().answerPipe, status));
        }
    }
}

} // namespace lumbrook::levels
