// The sine routine of series_sin_result and series_sin_result2.
#pragma once

#include "platform/real.h"

// What one evaluation yields.
class result {
public:
    int N = 0;   // the terms added, or the count that was asked for
    Double AbsT; // the library's sine minus res
    Double Rn;   // the first term not added
    Double res;  // the sum of the series

    result() = default;
    result(const result&) = default;
    result(int _N, Double _AbsT, Double _Rn, Double _res);

    result operator=(result x);
};

// With N = 0, adds terms while they exceed eps in magnitude. Otherwise adds N + 1 terms.
result MySin(Double x, Double eps, int N);
