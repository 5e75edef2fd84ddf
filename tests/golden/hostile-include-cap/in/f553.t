#include "f554.t"
