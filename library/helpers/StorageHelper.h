#pragma once

// The storage helpers, all in namespace OrvHelper::StorageHelper.
#include "StorageHelperCopy.h"
#include "StorageHelperLookup.h"
#include "StorageHelperReCreate.h"
#include "StorageHelperShell.h"
#include "StorageHelperSize.h"
#include "StorageHelperSizeText.h"
