/* Preloaded into 32-bit Wine under user-mode QEMU, to make up for two things that QEMU does not do.
   It includes no header, so that it builds without a 32-bit C library for development. */

enum { ENOEXEC = 8 };
enum { SIGILL = 4, SIGTRAP = 5, SIGBUS = 7, SIGFPE = 8, SIGSEGV = 11 };
enum { SA_SIGINFO = 4, SI_KERNEL = 0x80, FPE_INTDIV = 1 };
enum { TRAP_DIVIDE = 0, TRAP_STEP = 1, TRAP_BREAK = 3, TRAP_OPCODE = 6 };
enum { TRAP_PROTECTION = 13, TRAP_PAGE = 14, TRAP_FLOAT = 16 };

/* Word positions of si_code in siginfo_t and of REG_TRAPNO in ucontext_t. */
enum { INFO_CODE = 2, CONTEXT_TRAP = 17 };

typedef void (*Handler)(int signal, int* info, int* context);

struct Action {
    Handler handler;
    unsigned mask[32];
    int flags;
    void* restorer;
};

extern char** environ;
extern char* getenv(const char* name);
extern int unsetenv(const char* name);
extern int execve(const char* path, char* const argv[], char* const envp[]);
extern int* __errno_location(void);
extern int __sigaction(int signal, const struct Action* action, struct Action* old);

/* Keeps this 32-bit library away from 64-bit children. */
__attribute__((constructor)) static void HideFromChildren(void) {
    unsetenv("LD_PRELOAD");
}

/* Wine starts a process by executing its 32-bit loader, which this kernel refuses. Go through QEMU again. */
int execv(const char* path, char* const argv[]) {
    const char* wrapper = getenv("WINE_QEMU_WRAPPER");
    execve(path, argv, environ);
    if (*__errno_location() == ENOEXEC && wrapper) {
        execve(wrapper, argv, environ);
    }
    return -1;
}

static Handler faultHandlers[SIGSEGV + 1];

static int TrapOf(int signal, int code) {
    switch (signal) {
        case SIGILL:
            return TRAP_OPCODE;
        case SIGTRAP:
            return code == SI_KERNEL ? TRAP_BREAK : TRAP_STEP;
        case SIGFPE:
            return code == FPE_INTDIV ? TRAP_DIVIDE : TRAP_FLOAT;
        default:
            return code == SI_KERNEL ? TRAP_PROTECTION : TRAP_PAGE;
    }
}

/* QEMU leaves the trap number at -1, and Wine then takes every fault, even a touch of the stack's guard
   page, for an illegal instruction. */
static void OnFault(int signal, int* info, int* context) {
    if (context[CONTEXT_TRAP] == -1) {
        context[CONTEXT_TRAP] = TrapOf(signal, info[INFO_CODE]);
    }
    faultHandlers[signal](signal, info, context);
}

int sigaction(int signal, const struct Action* action, struct Action* old) {
    const int isFault =
        signal == SIGILL || signal == SIGTRAP || signal == SIGBUS || signal == SIGFPE || signal == SIGSEGV;
    if (isFault && action && (action->flags & SA_SIGINFO)) {
        struct Action wrapped = *action;
        faultHandlers[signal] = action->handler;
        wrapped.handler = OnFault;
        return __sigaction(signal, &wrapped, old);
    }
    return __sigaction(signal, action, old);
}
