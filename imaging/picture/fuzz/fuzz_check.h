// The check of a fuzz entry point's promises: a broken one says where, then
// stops the run as the fuzzer expects (a trap it records with the input).
#pragma once

#include <cstdio>

namespace fuzzing {

[[noreturn]] inline void broken(const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: a promise of the fuzz target is broken\n", file, line);
    __builtin_trap();
}

} // namespace fuzzing

#define FUZZ_CHECK(holds) ((holds) ? void() : ::fuzzing::broken(__FILE__, __LINE__))
