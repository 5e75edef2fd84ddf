#include "f735.t"
