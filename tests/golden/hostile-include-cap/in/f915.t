#include "f916.t"
