#pragma once

// Registers each control module shipped with the program whose registration is missing or
// names a file that is gone, from the folder where the build put it (beside the executable) or
// where an install put it (../lib/tesmarin). A module found in neither folder is passed over.
void ensureControlsRegistered();
