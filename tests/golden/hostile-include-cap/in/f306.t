#include "f307.t"
