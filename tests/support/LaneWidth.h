#pragma once
// The side-by-side kernels the tests run the normal generators with: every one this processor
// runs, so that each is held to the same values.

#include "tlmath/Rand.h"

#include <string>
#include <vector>

inline std::vector<RandKernel> KernelsToTest()
{
    std::vector<RandKernel> kernels{RandKernel::FourLanes};
    if (WidestRandKernel() == RandKernel::EightLanes)
        kernels.push_back(RandKernel::EightLanes);
    return kernels;
}

// For the tests' messages.
inline std::string KernelName(RandKernel kernel)
{
    return kernel == RandKernel::EightLanes ? "8 lanes" : "4 lanes";
}
