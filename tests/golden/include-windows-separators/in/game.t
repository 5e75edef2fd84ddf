#include <advr.t>
#include <extra.t>
