#include "f676.t"
