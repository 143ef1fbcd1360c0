#include "vr/VrSystemInfo.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace {

int askProcessor()
{
#if defined(__x86_64__) || defined(__i386__)
    // __get_cpuid first asks for the highest function; on a 32-bit build
    // that check toggles the ID flag of EFLAGS, so a processor without CPUID
    // answers 0 here too.
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d))
        return 0;
    return (d >> 23) & 1u ? 1 : 0;
#else
    return 0;
#endif
}

} // namespace

// Asked once: every surface asks when it is made, and CPUID is slow on a
// virtual machine (each one leaves the guest).
int hasMmx()
{
    static const int answer = askProcessor();
    return answer;
}
