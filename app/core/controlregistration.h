#pragma once

// Registers each control module shipped with the program, from the folder where the build put
// it (beside the executable) or where an install put it (../lib/tesmarin), unless it is already
// registered under that file's canonical path: a registration that is missing, names a file
// that is gone, or names any other file (another build's library) is replaced. A module found
// in neither folder is passed over.
void ensureControlsRegistered();
