#include "f776.t"
