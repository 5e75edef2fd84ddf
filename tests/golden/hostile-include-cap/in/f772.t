#include "f773.t"
