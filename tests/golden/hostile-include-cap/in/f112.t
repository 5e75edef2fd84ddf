#include "f113.t"
