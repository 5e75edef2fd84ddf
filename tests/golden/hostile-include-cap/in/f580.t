#include "f581.t"
