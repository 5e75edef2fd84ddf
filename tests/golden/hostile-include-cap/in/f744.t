#include "f745.t"
