#include "f579.t"
