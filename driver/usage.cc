/*
 * Holds the command's help and version texts as string literals and hands them out through two
 * functions. The pointers refer to static storage, so they stay valid for the whole process and
 * the caller must not free them. Nothing is printed here.
 */
#include "driver/usage.h"

namespace paldrune {

namespace {

// Ends in its own line feed, so it can be written out as it stands.
constexpr const char* kVersion = "paldrune 1.0\n";

// The adjacent literals join into one string, so each line needs its own \n. The options and exit
// statuses listed here are promises to users: change them together with the code that carries them
// out.
constexpr const char* kHelp =
    "Usage:  paldrune [OPTION]... GAME.T\n"
    "\n"
    "Checks the verbs of a TADS 2 game: reads GAME.T and every file that its\n"
    "#include directives name, and checks that\n"
    "  - every verb definition (verb = '...', doAction = '...',\n"
    "    ioAction(prep) = '...', action(actor)) is well formed;\n"
    "  - every call of an action's methods (verDoX, verIoX, doX, ioX) passes\n"
    "    the number of arguments that the action needs, or is a pass statement;\n"
    "  - no verb name (vocabulary word) is given to two verbs.\n"
    "\n"
    "Options:\n"
    "  -q, --quiet            no Verified lines for calls that are right\n"
    "  -f, --format=FORMAT    classic (the default) or gcc: FILE:LINE: error: TEXT lines\n"
    "  -I DIR, -IDIR          also look for included files below DIR (repeatable)\n"
    "  -o DIR                 write PALDRUNE.LST and PALDRUNE.ERR in DIR\n"
    "  --help                 print this help and exit\n"
    "  --version              print the version and exit\n"
    "  --                     end of options: the next word is GAME.T\n"
    "\n"
    "Progress, verified calls and errors go to standard output. The verb\n"
    "definitions are listed in PALDRUNE.LST and every error is recorded in\n"
    "PALDRUNE.ERR, both written in the working directory (or the -o folder) as\n"
    "DOS text files. Include names are taken relative to the working directory,\n"
    "then to each -I folder.\n"
    "\n"
    "Exit status: 0 no errors found; 2 errors found; 1 wrong command line,\n"
    "a file that cannot be opened, read or written, or a fatal error.\n";

}  // namespace

// Returns the same pointer on each call; no copy is made.
const char* helptext() { return kHelp; }
const char* versiontext() { return kVersion; }

}  // namespace paldrune
