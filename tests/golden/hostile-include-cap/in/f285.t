#include "f286.t"
