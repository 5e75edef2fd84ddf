#include "f284.t"
