#pragma once

// Building, searching and editing flat and grouped lists. Every comparer argument may be left empty:
// an empty ordering is the default ordering of the element type, an empty equality its default
// equality (library/comparers/DefaultComparison.h). No operation catches an error; one that fails
// leaves the list changed up to that point. Every operation runs on the caller's thread.
#include "CollectionHelperMerge.h"
#include "CollectionHelperRemove.h"
#include "CollectionHelperSearch.h"
#include "CollectionHelperSorted.h"
