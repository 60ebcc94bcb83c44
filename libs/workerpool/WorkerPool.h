#pragma once

#include <chrono>
#include <functional>

namespace workerpool {

// Runs `job` on `width` threads at once, the calling thread being one of them, and returns when
// every copy has returned. The other copies run on threads of a process-wide pool that are kept
// for later calls and end after a few seconds without work, so a program that writes many
// devices now and then does not keep them. Every copy gets a thread of its own (none waits for
// another's job to end), so jobs that mostly wait for a device overlap their waits.
//
// `job` is meant to take work items until none is left: a copy that starts late, or never (no
// thread could be made), leaves its share to the others. It must not throw. The pool's threads
// have small stacks (256 KB).
void RunOnWorkers(const std::function<void()>& job, unsigned width);

// Threads of the pool, busy or idle.
unsigned PoolThreads();

// How long an idle thread waits for work before it ends (10 s unless set).
void SetIdleExit(std::chrono::milliseconds idle);

} // namespace workerpool
