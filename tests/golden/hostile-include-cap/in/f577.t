#include "f578.t"
