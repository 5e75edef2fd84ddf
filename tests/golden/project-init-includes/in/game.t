#include <adv.t>
#include "STD.T"
#include "gone.t"
