#include "f768.t"
