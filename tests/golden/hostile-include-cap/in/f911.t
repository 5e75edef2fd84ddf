#include "f912.t"
