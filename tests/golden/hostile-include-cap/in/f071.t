#include "f072.t"
