// SPDX-FileCopyrightText: 2026 The randrange developers
// SPDX-License-Identifier: MIT
// The least a process can be: an entry point that makes the exit system call, with no C
// library to start.
extern "C" [[noreturn]] void _start()
{
#ifdef __x86_64__
	__asm__ volatile("mov $60, %eax\n\txor %edi, %edi\n\tsyscall");
#elif defined(__aarch64__)
	__asm__ volatile("mov x8, #93\n\tmov x0, #0\n\tsvc #0");
#else
// cppcheck-suppress preprocessorErrorDirective
#error "no exit system call written for this architecture"
#endif
	__builtin_unreachable();
}
