#include "f819.t"
