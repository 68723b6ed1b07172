// Must not compile.
#include "platform/platform.h"

int main() { io::printf("%d\n", 0.5); }
