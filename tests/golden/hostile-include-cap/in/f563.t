#include "f564.t"
