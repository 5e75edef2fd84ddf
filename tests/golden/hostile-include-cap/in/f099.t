#include "f100.t"
