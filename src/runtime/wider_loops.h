#pragma once

// Processors that can do eight pixels at once get a copy of the loop that does. Clang clones no function template,
// so the attribute goes on the plain function that calls one, and the template must be inlined into each copy.
#if defined(__x86_64__) && defined(__ELF__)
#define WIDER_WHERE_IT_CAN __attribute__((target_clones("avx2", "default")))
#else
#define WIDER_WHERE_IT_CAN
#endif
