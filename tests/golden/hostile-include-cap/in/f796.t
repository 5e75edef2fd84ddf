#include "f797.t"
