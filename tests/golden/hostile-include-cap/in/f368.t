#include "f369.t"
