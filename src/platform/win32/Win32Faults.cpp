/*
 * Turns a structured exception's record and thread context into a zl::Error. Its text names the
 * fault, its address and module, and for access and in-page faults the address touched; its stack
 * is walked from the context. FaultName is the single table: a code it knows counts as a fault for
 * IsFault and gets its own wording. Any other code handed to FaultFailure is described as an
 * external exception by its hexadecimal value. The stack is walked only on x64 builds; other
 * processors get an empty stack.
 */
#include "platform/win32/Win32Faults.h"

#include <cstdio>
#include <string>

#include "platform/win32/Win32Diagnostics.h"

namespace platform::win32 {

namespace {

std::string Address(std::uintptr_t v) {
    char buf[32];
    // Always the full pointer width, 16 digits on a 64-bit build, so addresses line up in the log.
    std::snprintf(buf, sizeof buf, "%0*llX", static_cast<int>(sizeof(void*) * 2), static_cast<unsigned long long>(v));
    return buf;
}

const char* FaultName(DWORD code) {
    switch (code) {
        case EXCEPTION_ACCESS_VIOLATION: return "Access violation";
        case EXCEPTION_IN_PAGE_ERROR: return "In-page error";
        case EXCEPTION_ARRAY_BOUNDS_EXCEEDED: return "Array bounds exceeded";
        case EXCEPTION_DATATYPE_MISALIGNMENT: return "Misaligned data access";
        case EXCEPTION_FLT_DENORMAL_OPERAND: return "Floating point denormal operand";
        case EXCEPTION_FLT_DIVIDE_BY_ZERO: return "Floating point division by zero";
        case EXCEPTION_FLT_INEXACT_RESULT: return "Floating point inexact result";
        case EXCEPTION_FLT_INVALID_OPERATION: return "Invalid floating point operation";
        case EXCEPTION_FLT_OVERFLOW: return "Floating point overflow";
        case EXCEPTION_FLT_STACK_CHECK: return "Floating point stack check";
        case EXCEPTION_FLT_UNDERFLOW: return "Floating point underflow";
        case EXCEPTION_ILLEGAL_INSTRUCTION: return "Illegal instruction";
        case EXCEPTION_PRIV_INSTRUCTION: return "Privileged instruction";
        case EXCEPTION_INT_DIVIDE_BY_ZERO: return "Division by zero";
        case EXCEPTION_INT_OVERFLOW: return "Integer overflow";
        case EXCEPTION_STACK_OVERFLOW: return "Stack overflow";
        case EXCEPTION_NONCONTINUABLE_EXCEPTION: return "Non-continuable exception";
        case EXCEPTION_INVALID_DISPOSITION: return "Invalid exception disposition";
        case STATUS_HEAP_CORRUPTION: return "Heap corruption";
        case STATUS_STACK_BUFFER_OVERRUN: return "Stack buffer overrun";
        // Unlisted codes yield null, which makes IsFault false and sends FaultFailure to its
        // generic text.
        default: return nullptr;
    }
}

}  // namespace

bool IsFault(DWORD code) { return FaultName(code) != nullptr; }

zl::StackFrames StackOfContext(const CONTEXT& start) {
    zl::StackFrames frames;
#if defined(_M_X64) || defined(__x86_64__)
    // A copy, because RtlVirtualUnwind rewrites the context in place frame by frame.
    CONTEXT context = start;
    // The walk ends when the instruction pointer comes back as 0 or when kMaxStackFrames entries
    // are collected, so a damaged stack cannot keep it going without end.
    while (context.Rip != 0 && frames.size() < zl::kMaxStackFrames) {
        frames.push_back(static_cast<std::uintptr_t>(context.Rip));
        DWORD64 imageBase = 0;
        PRUNTIME_FUNCTION function = ::RtlLookupFunctionEntry(context.Rip, &imageBase, nullptr);
        if (function) {
            void* handlerData = nullptr;
            DWORD64 establisher = 0;
            ::RtlVirtualUnwind(UNW_FLAG_NHANDLER, imageBase, context.Rip, function, &context, &handlerData,
                               &establisher, nullptr);
        } else {
            // A leaf function keeps no unwind data: its return address is on top of the stack.
            if (context.Rsp == 0) break;
            // Popping the return address by hand does what the leaf's return would: Rip takes the
            // value at Rsp, and Rsp moves up 8 bytes.
            context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
            context.Rsp += sizeof(DWORD64);
        }
    }
#else
    (void)start;  // other processors: the fault's text still names the address
#endif
    return frames;
}

zl::Error FaultFailure(const EXCEPTION_RECORD& record, const CONTEXT& context) {
    const auto at = reinterpret_cast<std::uintptr_t>(record.ExceptionAddress);
    const char* name = FaultName(record.ExceptionCode);
    char code[16];
    // The code is always printed as eight hex digits, so an unknown code reads as "External
    // exception" followed by those digits.
    std::snprintf(code, sizeof code, "%08lX", static_cast<unsigned long>(record.ExceptionCode));
    std::string text = name ? std::string(name) : "External exception " + std::string(code);
    text += " at address " + Address(at);
    const std::string module = Win32Diagnostics::ModuleOf(at);
    if (!module.empty()) text += " in module '" + module + "'";
    // For these two faults the first parameter gives the kind of access and the second the address
    // touched; the count check keeps a short record from being read past its parameters.
    if ((record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION || record.ExceptionCode == EXCEPTION_IN_PAGE_ERROR) &&
        record.NumberParameters >= 2) {
        const ULONG_PTR kind = record.ExceptionInformation[0];
        // Only 1 (write) and 8 (execution) are named; every other kind, 0 included, is reported as
        // a read.
        text += std::string(". ") + (kind == 1 ? "Write" : kind == 8 ? "Execution" : "Read") + " of address " +
                Address(static_cast<std::uintptr_t>(record.ExceptionInformation[1]));
    }
    return zl::Error(text, StackOfContext(context));
}

}  // namespace platform::win32
