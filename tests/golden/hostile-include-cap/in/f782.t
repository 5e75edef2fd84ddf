#include "f783.t"
