#include "f348.t"
