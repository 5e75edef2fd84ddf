#include "f465.t"
