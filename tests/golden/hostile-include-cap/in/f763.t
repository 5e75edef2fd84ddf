#include "f764.t"
