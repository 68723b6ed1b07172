// Lets a test call a program's own functions. Include this, then the program in a namespace:
//
//     namespace roots_combined {
//     #include "roots/roots_combined.cpp"
//     }
//
// Its main is then an ordinary function, and programs with like names can share one test file.
// Every header that such a program includes must come here first, to stay out of the namespace.
#pragma once

#include "platform/platform.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>
