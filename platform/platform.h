// Everything a program needs: the number types, math:: and io::.
#pragma once

#include "platform/console.h"
#include "platform/math.h"
#include "platform/printf.h"
#include "platform/real.h"
#include "platform/stream.h"
