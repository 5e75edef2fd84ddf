#include "f233.t"
