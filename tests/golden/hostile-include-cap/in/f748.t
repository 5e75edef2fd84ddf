#include "f749.t"
