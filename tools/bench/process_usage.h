#pragma once

// What this process has used so far.
namespace smithereens {

// Calls of operator new, on any thread and from any library. Linking this replaces the operator.
long AllocationCount();

// Of the calling thread.
double CpuSeconds();

// From an arbitrary moment.
double WallSeconds();

double ResidentMegabytes();
double PeakResidentMegabytes();

// The peak starts again from what is resident now.
void ForgetPeakResident();

}  // namespace smithereens
