#include "f808.t"
