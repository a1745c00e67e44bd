#pragma once

#include <QtGlobal>

// Heap use of a stretch of the benchmark program, counted by wrapping the C library's
// allocation functions (Qt's containers allocate through them too) while a count runs; outside
// a count the wrappers only pass the calls on. glibc only; elsewhere every figure is 0.

struct HeapCount {
    qint64 peak; // the highest rise of heap in use above its level when the count started
    qint64 net;  // the rise at the end (negative when more was freed than allocated)
};

void StartHeapCount();
HeapCount StopHeapCount();
