/* The public header compiles alone as C99, and leaves the packing as it found it. */
#pragma pack(2)
#include <qeldalvane.h>

struct After {
    char first;
    double second;
};
typedef char PackingIsRestored[sizeof(struct After) == 10 ? 1 : -1];
