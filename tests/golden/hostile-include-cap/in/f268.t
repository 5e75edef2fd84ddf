#include "f269.t"
