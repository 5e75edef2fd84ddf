#include <std.t>
#include <extra.t>
