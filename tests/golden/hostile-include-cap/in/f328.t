#include "f329.t"
