#include "f384.t"
