#include "f704.t"
