#include "f831.t"
