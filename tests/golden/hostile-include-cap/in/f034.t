#include "f035.t"
