#pragma once

#include <functional>

// Work cut into parts that do not touch each other, made at once on the
// threads of the program's pool.
namespace core {

// Runs make(part) for every part from 0 to parts - 1, part 0 on the calling
// thread, and returns when all are made. The pool's threads are started once
// and kept a while, not started anew for every call; a part no thread is free
// for is made on the calling thread.
void RunParts(int parts, const std::function<void(int part)> &make);

// The threads a call may use: the pool's, at least one.
int PartThreads();

} // namespace core
