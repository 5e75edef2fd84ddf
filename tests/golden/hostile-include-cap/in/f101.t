#include "f102.t"
