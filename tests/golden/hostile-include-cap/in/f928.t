#include "f929.t"
