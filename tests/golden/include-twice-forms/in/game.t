#INCLUDE <lib.t>
#  include "lib.t"
#include lib.t // again
