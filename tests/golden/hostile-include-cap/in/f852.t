#include "f853.t"
