/* A game whose library is found below -I lib, and whose rooms file is
   named in another case on the disk. */
#include <adv.t>
#include <ROOMS.T>
