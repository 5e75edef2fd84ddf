#include "f605.t"
