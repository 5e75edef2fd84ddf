#include "f782.t"
