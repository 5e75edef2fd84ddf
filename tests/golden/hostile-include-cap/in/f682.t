#include "f683.t"
