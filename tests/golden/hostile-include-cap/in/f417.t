#include "f418.t"
